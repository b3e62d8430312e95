/*
 * Implements one parameter control whose look and behaviour depend on a numeric controlType: value
 * boxes, lamps, knobs, a fader, a slider and face buttons. setup stores the bounds, chooses
 * colours and embedded images for the type, then calls setRange, which sets the drag and pixel
 * scaling; recompute turns the value into a knob frame or a cap or thumb position. Mouse and wheel
 * input change the value through changeValueAndSend, which queues an event code, sends a change
 * message and sends the value to the model. paint draws by type at the current scale.
 */
#include "widgets/TesCont.h"

#include "model/MidiCntrState.h"
#include "params/ParameterValueText.h"
#include "widgets/ControlPainting.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/OrbResor.h"

namespace
{
    // Each name fills the images slot of the same index; an empty name leaves that slot an invalid
    // image, and types not listed load no images.
    juce::StringArray imageNamesFor (int type, int lampVariant)
    {
        switch (type)
        {
            case 0: case 50: case 55:
                return { "ctl_valuebox_mid.png", "ctl_valuebox_left.png", "ctl_valuebox_right.png" };
            case 8: case 54:
                return { "res_box_200x22.png", "res_box_end.png", "res_label_113x17.png" };
            case 1: case 101:
                // Lamp variants 0 to 4 also get a lit picture; any other variant gets only the
                // unlit one.
                if (lampVariant >= 0 && lampVariant <= 4)
                    return { "btn_led_off.png", "btn_led_on.png" };
                return { "btn_led_off.png" };
            case 40:
                return { "", "ctl_slider_thumb.png" };
            case 51: case 52:
                return { "ctl_ab_face.png", "ctl_ab_face_lit.png" };
            case 203:
                return { "ctl_step_face_a.png", "ctl_step_face_b.png" };
            default:
                return {};
        }
    }

    // The linked second message names the other half of a pair for these d
    // values of address part c 3.
    bool hasLinkedPartner (int c, int d, int e)
    {
        // Only for c 3 and e 0, with one of these d values, is the linked second send made with e
        // 1.
        static constexpr int pairedD[] { 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16 };
        return c == 3 && e == 0 && std::find (std::begin (pairedD), std::end (pairedD), d) != std::end (pairedD);
    }

    juce::Colour valueColourOfType50 (int range)
    {
        // Example: a range of 3 gives the lighter 0xffeeeeee, a range of 4 the darker 0xffdadada.
        return juce::Colour (range < 4 ? 0xffeeeeee : 0xffdadada);
    }
}

TesCont::TesCont (MidiCntrState* modelToUse, const OrbResor& imagesToUse)
    : model (modelToUse), imageSet (imagesToUse)
{
}

TesCont::~TesCont()
{
    // Stopping the timer here means no callback can reach a control that is being destroyed.
    stopTimer();
}

void TesCont::timerCallback()
{
    // The timer fires only once, because each callback stops it.
    stopTimer();
}

//==============================================================================
void TesCont::setup (int x, int y, int w, int h, int newControlType)
{
    // The float bounds feed every paint calculation; intX and intY only place the component.
    boundsX = (float) x;
    boundsY = (float) y;
    boundsW = (float) w;
    boundsH = (float) h;
    intX = x;
    intY = y;
    controlType = newControlType;

    // Both colours are reset before the per-type choice, so calling setup again for another type
    // does not keep the old type's colours.
    labelColour = juce::Colour (0xddffffff);
    valueColour = juce::Colour (0xffffffff);

    switch (controlType)
    {
        case 0: case 54: case 55: valueColour = juce::Colour (0xfffcfcfc); break;
        case 50: valueColour = valueColourOfType50 (range()); break;
        case 8: valueColour = juce::Colour (0xffdadada); break;
        case 1: labelJustification = juce::Justification (1); break;
        case 53:
            valueColour = juce::Colour (0xffdddddd);
            valueJustification = juce::Justification (33);
            valueFontSize = 12.0f;
            break;
        case 203:
            labelColour = juce::Colour (0xff555555);
            valueColour = juce::Colour (0xff6e6e6e);
            break;
        default: break;
    }

    // Reads lampVariant as it is at this call, so the variant has to be set before setup.
    const auto names = imageNamesFor (controlType, lampVariant);

    for (int i = 0; i < names.size(); ++i)
        images[i] = names[i].isEmpty() ? juce::Image() : getEmbeddedImage (names[i]);

    // Reapplies the stored range, so the per-type scaling matches the new type.
    setRange (minimum, maximum);

    if (controlType == 40)
        sliderOffset = (int) (boundsW - 150.0f);

    setBounds (intX, intY, w, h);
}

void TesCont::setDragStep (float pixelsPerStep)
{
    dragStep = pixelsPerStep;
}

void TesCont::setFaceImage (const juce::Image& face)
{
    faceImage = face;
    repaint();
}

void TesCont::setRange (int newMinimum, int newMaximum)
{
    minimum = newMinimum;
    maximum = newMaximum;

    // Example: with a maximum of 3, a drag of 30 pixels moves two steps.
    if (maximum < 15)
        dragStep = 15.0f; // never set back: a control that once had a small range keeps the slow drag

    const auto r = (float) range();

    switch (controlType)
    {
        case 3:
            knobFrame = 0;
            // A knob keeps the whole range in valuePerPixel, which recompute passes to
            // ControlPainting::knobFrame together with the minimum.
            valuePerPixel = r;
            break;
        case 4:
            grabOffset = 14;
            // The fader spreads its range over 132 pixels and starts with the cap at the bottom: a
            // range of 127 gives about 0.962 a pixel and a position of 133. A range of zero puts
            // it at 1.
            valuePerPixel = r / 132.0f;
            position = valuePerPixel == 0.0f ? 1 : (int) (r / valuePerPixel + 1.0f);
            break;
        case 9:
            knobFrame = 2;
            break;
        case 40:
            grabOffset = 41;
            // The slider spreads its range over 109 pixels, with the thumb starting at column 10.
            valuePerPixel = r / 109.0f;
            position = 10;
            break;
        case 50:
            labelColour = juce::Colour (0xddffffff);
            valueColour = valueColourOfType50 (range());
            break;
        default:
            break;
    }

    // Pages set the range again when they reload a value; a value that is
    // already shown would otherwise keep the knob or cap at its start.
    if (value >= minimum && value <= maximum)
        recompute();
}

// The knob frame, the fader's cap row or the slider's thumb column of the
// current value. A control without a range keeps its cap at the top and its
// thumb at the start.
void TesCont::recompute()
{
    switch (controlType)
    {
        case 3:
            knobFrame = ControlPainting::knobFrame (value, minimum, valuePerPixel);
            break;
        case 4:
            // The cap position counts down from the top: the maximum gives 1, and the minimum
            // gives 133 for the 132-pixel travel.
            position = valuePerPixel == 0.0f ? 1 : (int) ((float) (maximum - value) / valuePerPixel + 1.0f);
            break;
        case 40:
            // The thumb column counts from 10: with a range of 109, a value 54 above the minimum
            // gives 64.
            position = valuePerPixel == 0.0f ? 10 : (int) ((float) (value - minimum) / valuePerPixel + 10.0f);
            break;
        default:
            break;
    }

    repaint();
}

//==============================================================================
bool TesCont::showValue (int newValue)
{
    // The value is clamped first, so an out-of-range request that clamps to the value already
    // shown counts as no change.
    const auto clamped = clampToRange (newValue);

    // False means nothing changed, and callers such as changeValueAndSend then send nothing.
    if (clamped == value)
        return false;

    value = clamped;
    recompute();
    return true;
}

void TesCont::setValue (int newValue)
{
    showValue (newValue);
}

void TesCont::setValueAndNotify (int newValue, bool shouldQueueEvent, bool send)
{
    // Unlike changeValueAndSend, this notifies and sends even when the value did not change.
    setValue (newValue);

    if (shouldQueueEvent)
    {
        queueEvent (valueChangedEvent);
        sendChangeMessage();
    }

    if (send)
        sendValue();
}

void TesCont::changeValueAndSend (int newValue)
{
    if (! showValue (newValue))
        return;

    queueEvent (valueChangedEvent);
    sendChangeMessage();
    sendValue();
}

void TesCont::stepValueWrapping()
{
    // A value outside the range is left as it is; at the maximum it wraps to the minimum, so a
    // range of 0 to 2 steps 0, 1, 2, 0.
    if (value >= minimum && value <= maximum)
        changeValueAndSend (value == maximum ? minimum : value + 1);

    repaint();
}

void TesCont::queueEvent (int type)
{
    // Value events carry the value and fold the group into the channel, 16 channels a group:
    // channel 3 of group 2 gives 35. Other events carry 0 and the plain channel.
    if (type == valueChangedEvent)
        events.add (ControlPainting::makeEventCode (type, fieldCode, channel + 16 * groupCode, value));
    else
        events.add (ControlPainting::makeEventCode (type, fieldCode, channel, 0));
}

void TesCont::postClickEvent()
{
    queueEvent (listRequestEvent);
    sendChangeMessage();
}

void TesCont::sendValue()
{
    // With no address (addressA 0) or no model, nothing is sent.
    if (addressA == 0 || model == nullptr)
        return;

    // Only the low byte of each address part is sent.
    const auto c = addressC & 0xff;
    const auto d = addressD & 0xff;
    const auto e = addressE & 0xff;

    if (allParts)
    {
        // allParts sends the same value once for each b from 0 to 15 in place of addressB, and
        // skips the linked send.
        for (int b = 0; b < 16; ++b)
            model->sendEditParameter (bitFieldSelector, addressA, channel, b, c, d, e, value);
        return;
    }

    model->sendEditParameter (bitFieldSelector, addressA, channel, addressB, c, d, e, value);

    // The linked send repeats the message, using e 1 for the pairs that hasLinkedPartner names and
    // the same e otherwise.
    if (linkedSecondSend)
        model->sendEditParameter (bitFieldSelector, addressA, channel, addressB, c, d,
                                  hasLinkedPartner (c, d, e) ? 1 : e, value);
}

void TesCont::captureBackground (const juce::Image& ownerImage)
{
    backgroundCaptured = true;
    // Once captured, the control is marked opaque and paint draws the copied background first, so
    // it fills its own bounds.
    setOpaque (true);
    background = ControlPainting::copyOwnerBackground (*this, ownerImage);
}

//==============================================================================
void TesCont::startDrag()
{
    dragging = true;
    // A drag is measured from the value at the press, not from the previous drag step.
    dragStartValue = value;
}

void TesCont::mouseDown (const juce::MouseEvent& event)
{
    mouseDownY = event.getPosition().y;
    mouseDownX = event.getPosition().x;

    // A click-only control only tells its listeners; mouseDrag and mouseUp ignore it as well.
    if (clickOnly)
    {
        sendChangeMessage();
        return;
    }

    switch (controlType)
    {
        case 0: case 53: case 54: case 55:
            // With range() below 4, each click steps the value; a wider range queues
            // listRequestEvent instead.
            if (range() < 4)
                stepValueWrapping();
            else
                postClickEvent();
            break;
        case 50:
            if (range() < 4)
                stepValueWrapping();
            else
            {
                startDrag();
                repaint();
            }
            break;
        case 1: case 5: case 8: case 13: case 51: case 52: case 101: case 203:
            stepValueWrapping();
            break;
        case 3: case 9:
            startDrag();
            break;
        case 4:
            startDrag();
            repaint();
            break;
        case 40:
            // mouseDownX is kept relative to the start of the slider area.
            mouseDownX -= sliderOffset;
            startDrag();
            repaint();
            break;
        default:
            break;
    }
}

void TesCont::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging || clickOnly)
        return;

    const auto at = event.getPosition();

    switch (controlType)
    {
        case 3: case 50:
            // Moving up and moving right both raise the value, each truncated separately: dragStep
            // 15, 30 pixels up and 15 right from 10 gives 10 + 2 + 1 = 13.
            changeValueAndSend (dragStartValue - (int) ((float) (at.y - mouseDownY) / dragStep)
                                               - (int) ((float) -(at.x - mouseDownX) / dragStep));
            break;
        case 4:
            // Maps the pointer's y, less the scaled 20-pixel top and half the grab offset, to a
            // value counted down from the maximum: at scale 1 and a range of 0 to 127, y 27 gives
            // 127 and y 159 gives 0.
            changeValueAndSend (maximum - (int) (valuePerPixel * (float) ((int) ((float) at.y - 20.0f * scale) - grabOffset / 2)));
            break;
        case 40:
            // Maps x, less the slider offset and half the 41-pixel grab, onto the range: with
            // offset 60 and a range of 0 to 109, x 80 gives 0 and x 189 gives 109.
            changeValueAndSend ((int) ((float) (at.x - sliderOffset - grabOffset / 2) * valuePerPixel + (float) minimum));
            break;
        default:
            break;
    }
}

void TesCont::mouseUp (const juce::MouseEvent&)
{
    if (clickOnly)
        return;

    // Ending the drag and repainting removes the pressed offset from the fader cap and the slider
    // thumb.
    dragging = false;
    repaint();
}

void TesCont::mouseDoubleClick (const juce::MouseEvent&)
{
    // A double-click queues the list request whatever the type, even on a click-only control.
    postClickEvent();
}

void TesCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // One step per wheel event, whatever the size of the delta; a purely horizontal wheel does
    // nothing.
    if (wheel.deltaY > 0.0f)
        changeValueAndSend (value + 1);
    else if (wheel.deltaY < 0.0f)
        changeValueAndSend (value - 1);
}

//==============================================================================
juce::String TesCont::getValueText() const
{
    juce::String text;

    // Without a model, the value text stays empty.
    if (model != nullptr)
        formatParameterValue (text, model->store, displayKind, value);

    return text;
}

void TesCont::drawValueText (juce::Graphics& g, int y)
{
    g.setColour (valueColour);
    ControlPainting::drawText (g, getValueText(), { 0, y, (int) (boundsW * scale), (int) (14.0f * scale) },
                               valueFontSize * scale, valueFontStyle, valueJustification);
}

void TesCont::drawLabel (juce::Graphics& g, int x, int y)
{
    if (labelHidden)
        return;

    g.setColour (labelColour);
    ControlPainting::drawText (g, label, { x, y, (int) (boundsW * scale), (int) (14.0f * scale) },
                               labelFontSize * scale, juce::Font::plain, labelJustification);
}

void TesCont::drawValueBox (juce::Graphics& g, int top)
{
    const auto s = scale;
    g.setColour (juce::Colours::black);
    // The middle picture is stretched across the whole width, and the 10-pixel end pieces are then
    // drawn over both ends.
    g.drawImage (images[0], 0, top, (int) (boundsW * s), (int) (24.0f * s), 0, 0, 10, 24);
    g.drawImage (images[1], 0, top, (int) (10.0f * s), (int) (24.0f * s), 0, 0, 10, 24);
    g.drawImage (images[2], (int) ((boundsW - 10.0f) * s), top, (int) (10.0f * s), (int) (24.0f * s), 0, 0, 10, 24);
    drawValueText (g, (int) ((float) top + 4.0f * s));
    drawLabel (g, 0, 0);
}

void TesCont::paint (juce::Graphics& g)
{
    // The captured background goes down first, so every picture below is drawn over it.
    if (backgroundCaptured && ! g.getClipBounds().isEmpty())
        g.drawImageAt (background, 0, 0);

    const auto s = scale;
    // With a label, the control's picture starts 16 scaled pixels down, below the label; a hidden
    // label moves it up to the top.
    const auto top = labelHidden ? 0 : (int) (16.0f * s);

    switch (controlType)
    {
        case 0: case 50: case 55:
            drawValueBox (g, top);
            break;
        case 54:
            g.setColour (juce::Colours::black);
            // A face set by setFaceImage replaces the box picture and is drawn at its own scaled
            // size.
            if (faceImage.isValid())
                g.drawImage (faceImage, 0, top, (int) ((float) faceImage.getWidth() * s), (int) ((float) faceImage.getHeight() * s),
                             0, 0, faceImage.getWidth(), faceImage.getHeight());
            else
                g.drawImage (images[0], 0, top, (int) (180.0f * s), (int) (24.0f * s), 0, 0, 180, 24);
            drawValueText (g, (int) ((float) top + 5.0f * s));
            drawLabel (g, 0, 0);
            break;
        case 8:
            g.setColour (juce::Colours::black);
            g.drawImage (images[0], 0, top, (int) (200.0f * s), (int) (22.0f * s), 0, 0, 200, 22);
            g.drawImage (images[1], (int) ((boundsW - 14.0f) * s), top, (int) (14.0f * s), (int) (22.0f * s), 0, 0, 14, 22);
            g.drawImage (images[2], 0, top, (int) (boundsW * s), (int) (18.0f * s), 0, 0, 100, 22);
            drawValueText (g, (int) ((float) top + 4.0f * s));
            drawLabel (g, 0, 0);
            break;
        case 1: case 101:
            paintLamp (g, top);
            break;
        case 3:
            // The knob is centred on a 54-pixel width: a control 100 wide puts it at x 23.
            ControlPainting::paintKnob (g, imageSet, (int) ((boundsW - 54.0f) / 2.0f), s,
                                        (int) (20.0f * s), (int) (30.0f - 20.0f * s), knobFrame);
            drawValueText (g, (int) (65.0f * s));
            drawLabel (g, 0, 0);
            break;
        case 4:
            paintFader (g);
            break;
        case 40:
            paintSlider (g);
            break;
        case 51:
            paintFaceButton (g, "A", "B", juce::Justification::centred);
            break;
        case 52:
            paintFaceButton (g, "PRE", "POST", valueJustification);
            break;
        case 53:
            drawValueText (g, (int) (4.0f * s + (float) (int) (4.0f * s)));
            break;
        default:
            break;
    }
}

void TesCont::paintLamp (juce::Graphics& g, int top)
{
    const auto s = scale;
    // Value 0 shows the unlit picture and any other value the lit one; the colour's alpha sets the
    // drawing opacity, 0x66 when off and 0xe6 when on.
    const auto& lamp = images[value != 0 ? 1 : 0];
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) (value == 0 ? 0x66 : 0xe6)));

    // Both states use the unlit picture's size as the source rectangle.
    const auto sourceW = images[0].getWidth();
    const auto sourceH = images[0].getHeight();

    if (controlType == 1)
    {
        // Type 1 puts the lamp at the left, centred vertically, with the label 30 pixels to its
        // right.
        g.drawImage (lamp, 0, (int) ((boundsH - 16.0f) / 2.0f * s), (int) (24.0f * s), (int) (16.0f * s), 0, 0, sourceW, sourceH);
        drawLabel (g, (int) (30.0f * s), (int) ((boundsH - 14.0f) / 2.0f * s));
        return;
    }

    const auto y = labelHidden ? (int) ((boundsH - 4.0f) * s) : top;
    g.drawImage (lamp, (int) ((boundsW - 24.0f) / 2.0f * s), y, (int) (24.0f * s), (int) (16.0f * s), 0, 0, sourceW, sourceH);
    drawLabel (g, 0, 0);
}

void TesCont::paintFader (juce::Graphics& g)
{
    const auto s = scale;
    // The 36-pixel cap is centred across the width; the 4-pixel track sits 16 pixels into it and
    // runs from y 20 for 140 pixels.
    const auto x0 = (int) ((boundsW - 36.0f) / 2.0f * s);
    const juce::Rectangle<float> track ((float) x0 + 16.0f * s, 20.0f * s, 4.0f * s, 140.0f * s);

    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (track, 3.0f * s);
    g.setColour (juce::Colour (0xff434242));
    g.drawRoundedRectangle (track, 3.0f * s, s);

    ControlPainting::paintFaderTicks (g, juce::Colour (0xff999999), (float) (x0 + 36), 0.0f);

    // The cap follows position plus 18; its shadow is drawn 2 pixels below it and shifts one pixel
    // right while dragging.
    const auto yc = (int) ((float) (position + 18) * s);
    g.setColour (juce::Colour (0x33000000));
    g.fillRoundedRectangle ((float) (x0 + 1 + (dragging ? 1 : 0)), (float) yc * s + 2.0f * s, 34.0f * s, 15.0f * s, 5.0f * s);
    g.setColour (juce::Colours::black);
    // The source rectangle at 200,0, 86 by 44, takes one cap from the faderCaps sheet and draws it
    // at 430/13 by 220/13, about 33 by 17 at scale 1.
    g.drawImage (imageSet.faderCaps, x0, (int) ((float) yc * s), (int) (s * 430.0f / 13.0f), (int) (s * 220.0f / 13.0f),
                 200, 0, 86, 44);

    drawValueText (g, (int) (170.0f * s));
    drawLabel (g, 0, 0);
}

void TesCont::paintSlider (juce::Graphics& g)
{
    const auto s = scale;
    g.setColour (juce::Colours::black);
    g.drawImage (images[0], (int) ((float) sliderOffset * s), (int) (16.0f * s), (int) (154.0f * s), (int) (18.0f * s), 0, 0, 154, 18);

    const auto thumbX = (int) ((float) (int) ((float) (sliderOffset + position) * s) * s);
    // While dragging, the thumb is drawn one pixel lower, as if pressed.
    const auto thumbY = dragging ? (int) (16.0f * s + 1.0f) : (int) (16.0f * s);
    g.drawImage (images[1], thumbX, thumbY, (int) (28.0f * s), (int) (13.0f * s), 0, 0, 41, 19);

    g.setColour (valueColour);
    ControlPainting::drawText (g, getValueText(), { 0, 18, (int) ((float) sliderOffset * s), (int) (14.0f * s) },
                               12.0f * s, juce::Font::plain, valueJustification);
    drawLabel (g, 0, 0);
}

void TesCont::paintFaceButton (juce::Graphics& g, const juce::String& offText, const juce::String& onText,
                               juce::Justification justification)
{
    const auto s = scale;
    const auto faceW = (int) (34.0f * s);
    const auto faceH = (int) (11.0f * s);
    // A highlighted face uses the lit picture and moves its text one pixel right and one down.
    const auto offset = highlighted ? 1 : 0;

    g.setColour (juce::Colours::black);
    g.drawImage (images[highlighted ? 1 : 0], 0, 0, faceW, faceH, 0, 0, 34, 11);
    g.setColour (juce::Colour (highlighted ? 0xffc5c5c5 : 0xffebebeb));
    // Value 0 shows the off text and any other value the on text, for example A or B on type 51.
    ControlPainting::drawText (g, value != 0 ? onText : offText, { offset, offset, faceW, faceH },
                               10.0f * s, juce::Font::plain, justification);
}
