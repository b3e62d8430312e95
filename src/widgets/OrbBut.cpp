/*
 * A button with four looks, chosen by style. There is an image face with an LED, a flat drawn
 * face, a two-image selectable face, and a wrapper around a juce::TextButton that draws the
 * caption over it. mouseDown marks the button pressed and reports the press to its orbbutListener
 * objects, except for the wrapper, which reports on its inner button's click. mouseUp clears the
 * pressed look. setArea gives the size that painting and drawShadow read, so it must be called
 * before either is useful. The owner calls drawShadow on its own graphics.
 */
#include "widgets/OrbBut.h"

#include "widgets/EmbeddedImages.h"

namespace
{
    int storedStyle (int style)
    {
        // The alias becomes the flat style, so every later test against flatStyle covers both.
        return style == OrbBut::flatAliasStyle ? OrbBut::flatStyle : style;
    }

    juce::Font captionFont (float size)
    {
        return juce::Font ("Arial", size, juce::Font::plain);
    }

    constexpr juce::uint32 flatFaceColour = 0xff292929;
    constexpr juce::uint32 pressedInnerOutline = 0xff363636;
    constexpr juce::uint32 flatShadowColour = 0x55000000;
    constexpr juce::uint32 imageShadowColour = 0x6c000000;
    // 0x66 / 255, that is 0.4 opacity for the unlit LED.
    constexpr float ledOffOpacity = (float) 0x66 / 255.0f;
}

OrbBut::OrbBut (const juce::String& caption, int id, int requestedStyle, bool withoutPressedLook,
                int heightOfFace, float sizeOfFont)
    : buttonId (id),
      faceHeight (heightOfFace),
      text (caption),
      style (storedStyle (requestedStyle)),
      fontSize (sizeOfFont),
      noPressedLook (withoutPressedLook)
{
    // Only image-style buttons draw an LED, but ledOn also switches the flat and selectable looks
    // to their lit colours.
    hasLed = style == imageStyle;

    if (style == imageStyle)
    {
        body = getEmbeddedImage ("btn6_body.png");
        cap = getEmbeddedImage ("btn6_cap.png");
        bodyPressed = getEmbeddedImage ("btn6_body_pressed.png");
        capPressed = getEmbeddedImage ("btn6_cap_pressed.png");
        ledOff = getEmbeddedImage ("btn_led_off.png");
        ledLit = getEmbeddedImage ("btn_led_on.png");
    }
    else if (style == selectableStyle)
    {
        faceOff = getEmbeddedImage ("btn20_off.png");
        faceOn = getEmbeddedImage ("btn20_on.png");
    }
    else if (style == textButtonStyle)
    {
        // The inner button has no text of its own. paintOverChildren draws the caption above it.
        // Connected edges square off its left and right sides.
        innerButton = std::make_unique<juce::TextButton> (juce::String());
        addAndMakeVisible (*innerButton);
        innerButton->setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
        innerButton->addListener (this);
        innerButton->setColour (juce::TextButton::buttonColourId, juce::Colour (0xff5a6163));
        innerButton->setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff000000));
    }
}

OrbBut::~OrbBut()
{
    // Removed here, while the inner button still exists, because members are destroyed after this
    // body.
    if (innerButton != nullptr)
        innerButton->removeListener (this);
}

void OrbBut::setArea (int x, int y, int w, int h)
{
    area = { x, y, w, h };

    if (innerButton != nullptr)
        innerButton->setBounds (0, -5, w, h + 3);

    setBounds (x, y, w, h);
}

void OrbBut::setLed (bool on)
{
    ledOn = on;
    repaint();
}

void OrbBut::addListener (orbbutListener* listener)
{
    listeners.add (listener);
}

void OrbBut::drawShadow (juce::Graphics& g, int offsetX, int offsetY) const
{
    // Hidden buttons cast no shadow. The shadow uses area, which is in the owner's coordinates,
    // plus the owner's offset.
    if (! isVisible())
        return;

    const int x = area.getX() + offsetX + 1;

    if (style == flatStyle || style == selectableStyle)
    {
        g.setColour (juce::Colour (flatShadowColour));
        // Flat faces get a shadow 3 px taller than the face, centred as the face is.
        g.fillRoundedRectangle ((float) x, (float) (area.getY() + offsetY + (area.getHeight() - faceHeight) / 2),
                                (float) (area.getWidth() - 1), (float) (faceHeight + 3), 3.0f);
    }
    else if (style == imageStyle || style == textButtonStyle)
    {
        g.setColour (juce::Colour (imageShadowColour));
        // Image and text buttons get a 21-pixel band starting 19 px above the bottom, so it
        // reaches 2 px below the button.
        g.fillRoundedRectangle ((float) x, (float) (area.getY() + offsetY + area.getHeight() - 19),
                                (float) (area.getWidth() + 1), 21.0f, 3.0f);
    }
}

void OrbBut::mouseDown (const juce::MouseEvent&)
{
    // Without the pressed look the press still repaints and is still reported.
    if (! noPressedLook)
        pressed = true;

    repaint();

    // A style-140 button reports through its inner button's click only.
    if (style != textButtonStyle)
        reportPress();
}

void OrbBut::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
}

void OrbBut::buttonClicked (juce::Button* button)
{
    if (button != nullptr && button == innerButton.get())
        reportPress();
}

void OrbBut::reportPress()
{
    // A listener may delete this button: nothing of it is touched afterwards.
    auto* self = this;
    const int id = buttonId;
    listeners.call ([self, id] (orbbutListener& l) { l.buttonClicked (self, id); });
}

void OrbBut::paint (juce::Graphics& g)
{
    switch (style)
    {
        case imageStyle:       paintImageStyle (g); break;
        case flatStyle:        paintFlatStyle (g); break;
        case selectableStyle:  paintSelectableStyle (g); break;
        // The text style paints nothing here: its inner button draws itself and the caption comes
        // later.
        default:               break;
    }
}

void OrbBut::paintOverChildren (juce::Graphics& g)
{
    if (style == textButtonStyle)
        drawCaption (g, textColour, getLocalBounds());
}

void OrbBut::paintImageStyle (juce::Graphics& g) const
{
    const int w = area.getWidth();
    const int h = area.getHeight();

    g.setOpacity (1.0f);
    // The double-resolution body is drawn at half size, at a fixed 100 px wide along the bottom 20
    // px. The 5-pixel cap closes the right end.
    g.drawImage (pressed ? bodyPressed : body, 0, h - 20, 100, 20, 0, 0, 200, 40);
    g.drawImage (pressed ? capPressed : cap, w - 5, h - 20, 5, 20, 0, 0, 10, 40);

    // Buttons lower than 34 px carry the caption on their face. Taller ones put it in a 14-pixel
    // band at the top.
    const auto band = h < 34 ? juce::Rectangle<int> (0, h - 20, w, 20)
                             : juce::Rectangle<int> (0, 0, w, 14);
    drawCaption (g, textColour, band);

    if (! hasLed)
        return;

    if (ledOn)
    {
        g.setOpacity (1.0f);
        // The lit LED is drawn larger (12 x 8) than the unlit one (9 x 6). Opacity is reset after
        // the unlit one so later drawing is unaffected.
        g.drawImage (ledLit, w - 16, h - 14, 12, 8, 0, 0, 19, 12);
    }
    else
    {
        g.setOpacity (ledOffOpacity);
        g.drawImage (ledOff, w - 13, h - 13, 9, 6, 0, 0, 19, 12);
        g.setOpacity (1.0f);
    }
}

void OrbBut::paintFlatStyle (juce::Graphics& g) const
{
    const int w = area.getWidth();
    const juce::Rectangle<int> face (2, (area.getHeight() - faceHeight) / 2, w - 4, faceHeight);
    const auto faceF = face.toFloat();

    g.setColour (juce::Colour (flatFaceColour));
    g.fillRoundedRectangle (faceF, 2.0f);

    juce::Colour outline (0xff7e7e7e), captionColour (0xffc8c8c8);

    if (ledOn)
    {
        // Lit buttons get a blue outline and caption, with a lighter blue outline while also
        // pressed.
        outline = juce::Colour (pressed ? 0xff0096d7 : 0xff0063e8);
        captionColour = juce::Colour (0xff71adff);
    }

    g.setColour (outline);
    g.drawRoundedRectangle (faceF, 2.0f, 2.0f);

    if (pressed)
    {
        g.setColour (juce::Colour (pressedInnerOutline));
        g.drawRoundedRectangle (faceF, 1.0f, 1.0f);
    }

    drawCaption (g, captionColour, { 0, face.getY(), w, faceHeight });
}

void OrbBut::paintSelectableStyle (juce::Graphics& g) const
{
    const int w = area.getWidth();
    // A 25-pixel face, centred, that sinks 1 px while pressed.
    const int y0 = (area.getHeight() - 25) / 2 + (pressed ? 1 : 0);
    const auto& face = ledOn ? faceOn : faceOff;

    g.setOpacity (1.0f);
    // The face is drawn in two parts from the double-resolution image. The body comes from its
    // left 2 * (w - 4) columns, and the right 8 px from source columns 184 to 199, so the rounded
    // end stays unstretched.
    g.drawImage (face, 0, y0, w - 4, 25, 0, 0, 2 * (w - 4), 50);
    g.drawImage (face, w - 8, y0, 8, 25, 184, 0, 16, 50);

    drawCaption (g, textColour, { 0, y0, w, 30 });
}

void OrbBut::drawCaption (juce::Graphics& g, juce::Colour colour, juce::Rectangle<int> band) const
{
    // An empty caption draws nothing. Longer captions are cut at the band rather than shortened
    // with an ellipsis.
    if (text.isEmpty())
        return;

    g.setColour (colour);
    g.setFont (captionFont (fontSize));
    g.drawText (text, band, juce::Justification::centred, false);
}
