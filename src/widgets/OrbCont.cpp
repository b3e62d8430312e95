/*
 * Draws and drives one parameter control whose integer type, set by setup, picks both its painting
 * routine and its mouse behaviour. setup stores the geometry and range, loads the type's images
 * into the first slots of images, and derives the drag scale and the cap row. The owner then fills
 * the public fields and calls setValueAndText. Mouse handlers never change value themselves: they
 * work out a wanted value, clamp it and hand it to report, which packs it into one event code for
 * every listener. The shown value, fader row and knob frame change only through setValueAndText,
 * which also repaints.
 */
#include "widgets/OrbCont.h"

#include "widgets/ControlPainting.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/OrbResor.h"

namespace
{
    // The type codes placed in each reported event: valueRequest comes from drags and the wheel,
    // toggled from lamp and switch presses, and stepped from boxes and faces that advance on
    // release.
    enum EventType { valueRequest = 1, mouseEntered = 2, mouseLeft = 3, boxReleased = 4, toggled = 6, stepped = 7 };

    // An FX-chain slot's value well: its text size and width, never scaled.
    constexpr float wellFontSize = 9.0f;
    // Equal to the 54-px source width of the value-well image that paintValueWell draws.
    constexpr int wellWidth = 54;

    // The images each control type loads into its first slots.
    juce::StringArray imageNamesFor (int type)
    {
        // Types not listed get no images here, so their slots keep whatever the owner or an
        // earlier setup put there; type 10 is finished by loadImagesFor after this list.
        switch (type)
        {
            case 0: case 8:   return { "res_box_200x22.png", "res_box_end.png", "res_label_113x17.png" };
            case 1: case 101: return { "btn_led_off.png", "btn_led_on.png" };
            case 13:          return { "btn20_off.png", "btn20_on.png" };
            case 200:         return { "ctl_face_m.png", "ctl_face_s.png", "ctl_face_m_pressed.png", "ctl_face_s_pressed.png" };
            case 201:         return { "ctl_face_blank.png", "ctl_face_p.png", "ctl_face_blank_pressed.png" };
            case 202:         return { "ctl_value_well.png" };
            case 203:         return { "ctl_step_face_a.png", "ctl_step_face_b.png" };
            default:          return {};
        }
    }

    // How far a drawbar is pulled out for its value.
    double drawbarLift (int maximum, int value)
    {
        // Returns the drawbar image's y offset in pixels, negative to draw it higher. A 0-127 bar
        // is linear: value 0 gives -3, 100 gives -75, 127 about -94.4. A 0-8 bar reads the table,
        // so 1 gives -14 and 8 gives -91. Any other range or value, including 0 on a 0-8 bar,
        // stays at -3.
        static constexpr int liftOf8[] { -14, -25, -36, -46, -55, -67, -78, -91 };

        if (maximum == 127)
            return -((double) value * 0.72 + 3.0);

        if (maximum == 8 && value >= 1 && value <= 8)
            return liftOf8[value - 1];

        return -3.0;
    }
}

OrbCont::OrbCont (const OrbResor& imageSetToUse)
    : imageSet (imageSetToUse)
{
}

OrbCont::~OrbCont() = default;

//==============================================================================
void OrbCont::setup (int newParameterNumber, const juce::String& newLabel, int x, int y, int w, int h,
                     int newMinimum, int newMaximum, int newControlType)
{
    parameterNumber = newParameterNumber;
    label = newLabel;
    intW = w;
    intH = h;
    boundsX = (float) x;
    boundsY = (float) y;
    boundsW = (float) w;
    boundsH = (float) h;
    minimum = newMinimum;
    maximum = newMaximum;
    // One below the range, so until the owner's first setValueAndText no clamped request can equal
    // it and requestIfChanged always reports. From here stepWrapped yields minimum, and a type-13
    // press asks for minimum.
    value = minimum - 1;
    faderX = 0;
    labelPresent = label.isNotEmpty();
    intX = x;
    intY = y;

    // The colours follow the type the control had before this call.
    labelColour = juce::Colour (0xddffffff);
    valueColour = juce::Colour (0xffffffff);

    if (controlType == 0)
        valueColour = juce::Colour (0xfffcfcfc);
    else if (controlType == 203)
    {
        labelColour = juce::Colour (0xff555555);
        valueColour = juce::Colour (0xff6e6e6e);
    }
    else if (controlType == 8)
        valueColour = juce::Colour (0xffdadada);

    // The bounds take the unscaled x, y, w and h; the painting routines multiply by scale inside
    // them.
    setBounds (intX, intY, intW, intH);

    controlType = newControlType;
    // Runs after controlType is replaced, so the images follow the new type.
    loadImagesFor (controlType);

    const auto range = (float) (maximum - minimum);

    // valuePerPixel turns pixels into value units for the faders: a 0-127 type-4 fader gets
    // 127/133 ≈ 0.955, type 10 gets 127/137 ≈ 0.927, a drawbar 127/109 ≈ 1.165. A type-3 knob
    // keeps the whole range there for ControlPainting::knobFrame. Type 9 keeps frame 2, because
    // setValueAndText recomputes frames only for type 3.
    switch (controlType)
    {
        case 3:
            knobFrame = 0;
            valuePerPixel = range;
            break;
        case 4: case 10:
            grabOffset = 13;
            valuePerPixel = range / (controlType == 4 ? 133.0f : 137.0f); // the faders' travel in pixels
            // Before any value arrives, the cap sits at the minimum's row, the bottom of its
            // travel.
            position = faderPositionFor (minimum);
            break;
        case 9:
            knobFrame = 2;
            break;
        case 77:
            grabOffset = 41;
            valuePerPixel = range / 109.0f;
            break;
        default:
            break;
    }
}

void OrbCont::loadImagesFor (int type)
{
    const auto names = imageNamesFor (type);

    // Only the first names.size() slots are overwritten; the rest keep their images.
    for (int i = 0; i < names.size(); ++i)
        images[i] = getEmbeddedImage (names[i]);

    // Type 10 has no entry in imageNamesFor, so slot 0 stays as the owner set it and only slot 1
    // becomes the cap.
    if (type == 10)
        images[1] = getEmbeddedImage ("ctl_fader_cap.png");
}

// The cap's row: 1 at the maximum. A fader without a range keeps its cap at the top.
int OrbCont::faderPositionFor (int v) const noexcept
{
    // Guards the division when maximum equals minimum.
    if (valuePerPixel == 0.0f)
        return 1;

    // Example for a 0-127 type-4 fader at 0.955 per pixel: 127 gives row 1, 64 gives (int) (63 /
    // 0.955 + 1) = 66, and 0 gives 134.
    return (int) ((float) (maximum - v) / valuePerPixel + 1.0f);
}

void OrbCont::setValueAndText (int newValue, const juce::String& text)
{
    // With maximum below minimum, clampToRange pins every value to minimum.
    value = clampToRange (newValue);

    // Only types 3, 4 and 10 derive drawing state from the value; the others read value directly
    // while painting.
    if (controlType == 4 || controlType == 10)
        position = faderPositionFor (value);
    else if (controlType == 3)
        knobFrame = ControlPainting::knobFrame (value, minimum, valuePerPixel);

    valueText = text;
    repaint();
}

void OrbCont::captureBackground (const juce::Image& ownerImage)
{
    // A control with no size yet is skipped and stays non-opaque, so a later call after layout
    // still takes effect.
    if (getWidth() < 1 || getHeight() < 1)
        return;

    backgroundCaptured = true;
    // Opaque, because from now on paint first fills the control with the copied image.
    setOpaque (true);
    background = ControlPainting::copyOwnerBackground (*this, ownerImage);
}

//==============================================================================
void OrbCont::report (int type, int eventValue)
{
    // number and channel share one field as number × 16 + channel, so number 3 with channel 2
    // gives 50. Every registered listener gets the same code with this control as the source.
    const auto event = ControlPainting::makeEventCode (type, parameterNumber, number * 16 + channel, eventValue);
    listeners.call ([this, event] (OrbContListener& l) { l.controlChanged (this, event); });
}

void OrbCont::request (int wanted, int type)
{
    // Reports even when the clamped value equals the shown one, so a toggle or a step always
    // produces an event.
    requestedValue = clampToRange (wanted);
    report (type, requestedValue);
}

void OrbCont::requestIfChanged (int wanted)
{
    // Compares with the shown value, not the last request. Until the owner answers with
    // setValueAndText, each drag or wheel event that wants the same value reports again.
    requestedValue = clampToRange (wanted);

    if (requestedValue != value)
        report (valueRequest, requestedValue);
}

void OrbCont::mouseEnter (const juce::MouseEvent&)
{
    // Hover reports go out only when the owner set hoverEvents, and they carry 0 as their value.
    if (hoverEvents)
        report (mouseEntered, 0);
}

void OrbCont::mouseExit (const juce::MouseEvent&)
{
    if (hoverEvents)
        report (mouseLeft, 0);
}

void OrbCont::mouseDown (const juce::MouseEvent& event)
{
    // The press point is the origin that knobDrag measures from.
    mouseDownY = event.getPosition().y;
    mouseDownX = event.getPosition().x;

    switch (controlType)
    {
        // Types 0 and 8 arm only when the press lands below 10 × scale, under the label row; the
        // release then decides.
        case 0:
            pressed = isInLowerPart (mouseDownY, 10.0f);
            break;
        case 8:
            pressed = isInLowerPart (mouseDownY, 10.0f);
            repaint();
            break;
        // Lamps flip on the press itself: from 0 they ask for 1, from any other value for 0.
        case 1: case 101:
            request (value == 0 ? 1 : 0, toggled);
            pressed = true;
            repaint();
            break;
        // Type 5 toggles the same way, but paint has no case for it, so nothing repaints.
        case 5:
            request (value == 0 ? 1 : 0, toggled);
            break;
        // Alternates between the range ends: at minimum it asks for maximum, otherwise for
        // minimum, so a value in between goes to minimum.
        case 13:
            request (value == minimum ? maximum : minimum, toggled);
            pressed = true;
            repaint();
            break;
        // Drags are measured from the value held at the press.
        case 3: case 9:
            dragging = true;
            dragStartValue = value;
            break;
        case 4: case 10: case 77:
            dragging = true;
            dragStartValue = value;
            repaint();
            break;
        // Faces only arm here; they step on release.
        case 200: case 201: case 203:
            pressed = true;
            repaint();
            break;
        default:
            break;
    }
}

void OrbCont::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging)
        return;

    if (controlType == 3)
        knobDrag (event.getPosition());
    else if (controlType == 4 || controlType == 10 || controlType == 77)
        faderDrag (event.getPosition());
}

void OrbCont::knobDrag (juce::Point<int> at)
{
    // Moving up or right raises the value, and truncation ignores partial steps. When maximum is
    // above 14, each dragStep (2) pixels is one step on each axis: from 50, 10 px up and 4 px
    // right asks for 50 + 5 + 2 = 57. Smaller maxima need 15 px per step, so 30 px up asks for two
    // more.
    const auto dy = (float) (at.y - mouseDownY);
    const auto dx = (float) (at.x - mouseDownX);

    if (maximum > 14)
        requestIfChanged (dragStartValue - (int) (dy / dragStep) - (int) (-dx / dragStep));
    else
        requestIfChanged (dragStartValue + (int) (-dy / 15.0f) + (int) (dx / 15.0f));
}

void OrbCont::faderDrag (juce::Point<int> at)
{
    // Absolute, not relative to the press: the pointer row minus half of grabOffset maps down from
    // maximum. For a 0-127 type-4 fader (grabOffset 13, half 6), row 6 asks for 127, and row 72
    // asks for 127 - (int) (0.955 × 66) = 64.
    auto wanted = maximum - (int) (valuePerPixel * (float) (at.y - grabOffset / 2));

    if (controlType == 4 && labelPresent)
        wanted = (int) ((float) wanted + 14.0f * scale);

    requestIfChanged (wanted);
}

void OrbCont::mouseUp (const juce::MouseEvent& event)
{
    const auto y = event.getPosition().y;

    switch (controlType)
    {
        // Type 0 does not step: after an armed press, a release below 13 × scale reports its
        // current value with boxReleased.
        case 0:
            if (pressed && isInLowerPart (y, 13.0f))
                report (boxReleased, value);
            break;
        // Type 8 steps and wraps: with range 0-3, value 3 asks for 0.
        case 8:
            if (pressed && isInLowerPart (y, 13.0f))
                request (stepWrapped(), stepped);
            break;
        // Faces step on any release after a press on them, wherever the pointer ends.
        case 200: case 201: case 203:
            if (pressed)
                request (stepWrapped(), stepped);
            break;
        default:
            break;
    }

    // Cleared for every type, so the next paint shows the resting look.
    dragging = false;
    pressed = false;
    repaint();
}

void OrbCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // One step per wheel event, whatever its size; a purely horizontal scroll (deltaY 0) does
    // nothing.
    if (wheel.deltaY > 0.0f)
        requestIfChanged (value + 1);
    else if (wheel.deltaY < 0.0f)
        requestIfChanged (value - 1);
}

//==============================================================================
void OrbCont::paintShadowAndFrame (const OrbResor& capImages, juce::Graphics& g, int x, int y,
                                   int pressedOffset, int style, float capScale)
{
    // The shadow moves 1 px right while pressed. Its x is unscaled, while its y and size follow
    // capScale.
    g.setColour (juce::Colour (0x33000000));
    g.fillRoundedRectangle ((float) (x + pressedOffset + 1), (float) (y + 2) * capScale, 34.0f * capScale, 15.0f * capScale, 5.0f * capScale);

    g.setColour (juce::Colours::black);

    // The cap sheet's cells start 100 px apart: style 0 reads from x 200, style 1 from 100, style
    // 2 from 0. Each cell is 86 × 44, drawn at about 33 × 17 when capScale is 1 (430/13 and
    // 218/13). Other styles get only the shadow.
    if (style >= 0 && style <= 2)
        g.drawImage (capImages.faderCaps, x, (int) ((float) y * capScale),
                     (int) (capScale * 430.0f / 13.0f), (int) (capScale * 218.0f / 13.0f),
                     200 - 100 * style, 0, 86, 44);
}

void OrbCont::paintFaderScale (juce::Graphics& g, float top)
{
    ControlPainting::paintFaderTicks (g, juce::Colour (0xffbbbbbb), 36.0f, top - 16.0f);
}

void OrbCont::drawCentred (juce::Graphics& g, const juce::String& text, juce::Colour colour, float size,
                           int x, int y, int w, int h, juce::Justification justification)
{
    g.setColour (colour);
    ControlPainting::drawText (g, text, { x, y, w, h }, size, juce::Font::plain, justification);
}

void OrbCont::paint (juce::Graphics& g)
{
    // The owner's image goes first, under the transparent parts of the now opaque control; an
    // empty clip skips the copy.
    if (backgroundCaptured && ! g.getClipBounds().isEmpty())
        g.drawImageAt (background, 0, 0);

    switch (controlType)
    {
        // Unknown types paint only the captured background.
        case 0: case 8: paintSwitchBox (g); break;
        case 1:         paintLamp (g, false); break;
        case 101:       paintLamp (g, true); break;
        case 3:         paintKnob (g); break;
        case 4:         paintFader (g); break;
        case 10:        paintImageFader (g); break;
        case 13:        paintImageButton (g); break;
        case 77:        paintDrawbar (g); break;
        case 200: case 201: paintFace (g); break;
        case 202:       paintValueWell (g); break;
        case 203:       paintStepFace (g); break;
        default:        break;
    }
}

void OrbCont::paintSwitchBox (juce::Graphics& g)
{
    const auto s = scale;
    const auto top = (int) (16.0f * s);
    // Three images share the box row: the 200-wide body, its end piece placed at intW - 14, and a
    // third image stretched to the full width. The label takes the top 12 × scale and the value
    // text sits in the box.
    g.drawImage (images[0], 0, top, (int) (200.0f * s), (int) (16.0f * s), 0, 0, 200, 18);
    g.drawImage (images[1], (int) (s * (float) (intW - 14)), top, (int) (14.0f * s), (int) (16.0f * s), 0, 0, 14, 18);
    g.drawImage (images[2], 0, top, (int) (s * (float) intW), (int) (18.0f * s), 0, 0, 100, 18);
    drawCentred (g, label, labelColour, 12.0f * s, 0, 0, (int) ((float) intW * s), (int) (12.0f * s));
    drawCentred (g, valueText, valueColour, 12.0f * s, 0, top, (int) ((float) intW * s), (int) (16.0f * s));
}

void OrbCont::paintLamp (juce::Graphics& g, bool labelBelow)
{
    const auto s = scale;
    // drawImage uses the current colour's opacity, so an unlit lamp is faint (0x66) and a lit one
    // nearly solid (0xe6). Any non-zero value counts as lit and picks image 1.
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) (value == 0 ? 0x66 : 0xe6)));
    const auto& lamp = images[value != 0 ? 1 : 0];
    const auto x = (int) (s * (float) (intW - 19) / 2.0f);

    // Type 101 puts the lamp at the top with its label from 10 × scale below; a width of 18 or
    // less draws the lamp that wide. Type 1 centres the lamp vertically and puts a left-justified
    // label 36 × scale to the right.
    if (labelBelow)
    {
        const auto lampWidth = intW <= 18 ? intW : (int) (19.0f * s);
        g.drawImage (lamp, x, 0, lampWidth, (int) (12.0f * s), 0, 0, 19, 12);

        if (labelPresent)
            drawCentred (g, label, labelColour, 12.0f * s, 0, (int) (10.0f * s), (int) ((float) intW * s), (int) (16.0f * s));
        return;
    }

    g.drawImage (lamp, x, (int) (s * (float) (intH - 12) / 2.0f), (int) (19.0f * s), (int) (12.0f * s), 0, 0, 19, 12);

    if (labelPresent)
        drawCentred (g, label, labelColour, 12.0f * s, (int) (36.0f * s), 0, (int) ((float) intW * s),
                     (int) ((float) intH * s), juce::Justification::left);
}

void OrbCont::paintKnob (juce::Graphics& g)
{
    const auto s = scale;
    const auto x0 = (int) (s * (float) (intW / 2 - 27));
    const auto width = (int) ((float) intW * s);

    if (labelPresent)
    {
        // The knob's square starts below the label's box, so that no part of
        // the label lies under it.
        ControlPainting::paintKnob (g, imageSet, x0, s, (int) (24.0f * s), (int) (14.0f * s), knobFrame);
        drawCentred (g, label, labelColour, 12.0f * s, 0, 0, width, (int) (14.0f * s));
        drawCentred (g, valueText, valueColour, 11.0f * s, 0, (int) (64.0f * s), width, (int) (14.0f * s));
    }
    else
    {
        // Without a label, the knob moves up to 4 × scale and the value text to 42 × scale.
        ControlPainting::paintKnob (g, imageSet, x0, s, (int) (4.0f * s), (int) (14.0f - 20.0f * s), knobFrame);
        drawCentred (g, valueText, valueColour, 11.0f * s, 0, (int) (42.0f * s), width, (int) (14.0f * s));
    }
}

void OrbCont::paintFader (juce::Graphics& g)
{
    const auto s = scale;
    // With a label, the track starts at 18 × scale, and the ticks and the cap move down 14.
    const auto top = labelPresent ? 18.0f * s : 4.0f * s;
    paintFaderScale (g, labelPresent ? 14.0f * s : 0.0f);

    const juce::Rectangle<float> track ((float) faderX + 15.0f * s, top, 4.0f * s, 140.0f * s);
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (track, 3.0f * s);
    g.setColour (juce::Colour (0xff434242));
    g.drawRoundedRectangle (track, 3.0f * s, s);

    // position is the row from faderPositionFor. Dragging shifts the shadow 1 px, and capIndex
    // picks the cap cell or none.
    paintShadowAndFrame (imageSet, g, faderX, position + (labelPresent ? 14 : 0), dragging ? 1 : 0, capIndex, s);

    if (labelPresent)
        drawCentred (g, label, labelColour, 12.0f * s, 0, 0, (int) ((float) intW * s), (int) (12.0f * s));

    drawCentred (g, valueText, valueColour, 11.0f * s, 0, (int) (s * (float) (intH - 14)),
                 (int) (s * (float) (intW - 6)), (int) (12.0f * s));
}

void OrbCont::paintImageFader (juce::Graphics& g)
{
    const auto s = scale;
    // The 28-wide track is centred in intW and then moved 7 right. The cap shifts 1 px right while
    // dragged, and both drop 12 with a label.
    const auto x = (int) (s * (float) ((intW - 28) / 2 + 7));
    const auto capX = x + (dragging ? 1 : 0);
    const auto trackY = labelPresent ? (int) (12.0f * s) : 0;
    const auto capY = (int) (s * (float) (position + (labelPresent ? 12 : 0)));

    g.setColour (juce::Colours::black);
    g.drawImage (images[0], x, trackY, (int) (28.0f * s), (int) (154.0f * s), 0, 0, 28, 154);
    g.drawImage (images[1], capX, capY, (int) (19.0f * s), (int) (41.0f * s), 0, 0, 19, 41);

    const auto width = (int) ((float) intW * s);

    if (labelPresent)
    {
        drawCentred (g, label, labelColour, 12.0f * s, (int) (2.0f * s), 0, width, (int) (12.0f * s));
        drawCentred (g, valueText, valueColour, 11.0f * s, (int) (2.0f * s), (int) (170.0f * s), width, (int) (12.0f * s));
    }
    else
    {
        drawCentred (g, valueText, valueColour, 11.0f, (int) (2.0f * s), (int) (158.0f * s), width, (int) (12.0f * s));
    }
}

void OrbCont::paintImageButton (juce::Graphics& g)
{
    // This type works in unscaled pixels except for the label size: the face is at most 50 wide,
    // centred, with its top 28 px above the bottom.
    const auto W = getWidth();

    if (label.isNotEmpty())
        drawCentred (g, label, labelColour, 12.0f * scale, 0, 0, (int) boundsW, 14);

    const auto y0 = (int) (boundsH - 28.0f);
    const auto bw = juce::jmin (W, 50);
    const auto x = (int) ((W - bw) / 2);
    const auto& face = images[value >= 1 ? 1 : 0];

    g.setColour (juce::Colours::black);
    // The face image is twice the drawn size: the body reads (bw - 4) × 2 source pixels, and the
    // right end reads source x 184-200 into 8 px. At width 60 the face is 50 wide at x 5, with the
    // end at x 47.
    g.drawImage (face, x, y0, bw - 4, 25, 0, 0, (bw - 4) * 2, 50);
    g.drawImage (face, x + bw - 8, y0, 8, 25, 184, 0, 16, 50);

    if (caption.isNotEmpty())
        drawCentred (g, caption, juce::Colours::white, 12.0f, 0, y0, (int) boundsW, 30);
}

void OrbCont::paintDrawbar (juce::Graphics& g)
{
    const auto s = scale;
    const auto W = getWidth();
    const auto X = s * (float) ((W - 32) / 2);
    const auto Xi = (int) X;
    // The bar and its two shadows move with the lift, while the three shading bands drawn last
    // stay fixed at the top.
    const auto D = drawbarLift (maximum, value);
    const auto d = (float) D;

    g.setColour (juce::Colour (0x44000000));
    g.fillRect ((float) (Xi + 5), d + 101.0f, 32.0f * s, 54.0f * s);
    g.fillRect ((float) (Xi + 26), d, 8.0f * s, 100.0f * s);
    g.setColour (juce::Colours::black);
    g.drawImage (images[0], (int) X, (int) D, (int) (32.0f * s), (int) (151.0f * s), 0, 0, 32, 151);
    drawCentred (g, valueText, valueColour, 11.0f * s, 0, (int) (150.0f * s), (int) ((float) W * s), (int) (12.0f * s));

    g.setColour (juce::Colour (0x44000000));
    g.fillRect ((float) Xi, 0.0f, 32.0f * s, 7.0f * s);
    g.setColour (juce::Colour (0x33000000));
    g.fillRect ((float) Xi, 7.0f, 32.0f * s, 2.0f * s);
    g.setColour (juce::Colour (0x22000000));
    g.fillRect ((float) Xi, 9.0f, 32.0f * s, s);
}

void OrbCont::paintFace (juce::Graphics& g)
{
    int face = 0;

    // Type 200 has four images: lit or not, plus 2 when pressed. Type 201 has three, and a press
    // shows image 2 whatever the value.
    if (controlType == 200)
        face = (value == 0 ? 0 : 1) + (pressed ? 2 : 0);
    else
        face = pressed ? 2 : (value == 0 ? 0 : 1);

    g.setColour (juce::Colours::black);
    g.drawImage (images[face], 0, 0, (int) (17.0f * scale), (int) (11.0f * scale), 0, 0, 17, 11);
}

void OrbCont::paintValueWell (juce::Graphics& g)
{
    const auto s = scale;
    const auto y = (int) (s * (float) (intH - 13));
    g.setColour (juce::Colours::black);
    g.drawImage (images[0], (int) (s * (float) (intW - 54) / 2.0f), y, (int) (54.0f * s), (int) (13.0f * s), 0, 0, 54, 13);
    drawCentred (g, label, labelColour, 12.0f * s, 0, 0, (int) ((float) intW * s), (int) (12.0f * s));
    drawCentred (g, getWellText(), valueColour, wellFontSize, 0, y, wellWidth, 13);
}

juce::String OrbCont::getWellText() const
{
    // Measured against wellWidth at wellFontSize, the same width and size that paintValueWell
    // draws with.
    return ControlPainting::fitOnWords (valueText, juce::Font ("Arial", wellFontSize, juce::Font::plain),
                                        (float) wellWidth);
}

void OrbCont::paintStepFace (juce::Graphics& g)
{
    const auto s = scale;
    // Pressed, the face swaps to image 1 and labelColour, with larger text at the top. Unpressed,
    // the text sits one scale unit lower in valueColour. A value outside valueTexts shows no text.
    const auto colour = pressed ? labelColour : valueColour;
    g.setColour (colour);
    g.drawImage (images[pressed ? 1 : 0], 0, 0, (int) (34.0f * s), (int) (11.0f * s), 0, 0, 34, 11);

    const auto text = juce::isPositiveAndBelow (value, valueTexts.size()) ? valueTexts[value] : juce::String();
    drawCentred (g, text, colour, pressed ? 10.0f * s : 9.0f * s, 0, pressed ? 0 : (int) s,
                 (int) (34.0f * s), (int) (11.0f * s));
}
