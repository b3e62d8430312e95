/*
 * Implements the behaviour shared by all lanes. The values array holds each step's value, and
 * drawnValues holds what that step's column last showed, so refreshStep repaints a column only
 * when the two differ. A press picks a step and records its value. Each drag then sets that step
 * from the pointer's offset and sends it through the model. paint renders each visible step into
 * one reusable column image and copies it into place, with subclasses supplying the marks and
 * number text.
 */
#include "arp_editor/ArpSeqLane.h"

#include "model/MidiCntrState.h"

namespace
{
    // For this source value, step edits use the setup-zone address form.
    constexpr int setupZoneTarget = 13;
    // Height of the number strip at the foot of every column; the drag scale leaves it out of the
    // lane height.
    constexpr int stripHeight = 20;
    // A sideways drag changes the value by one for every 4 pixels.
    constexpr int pixelsPerSidewaysUnit = 4;

    juce::Font arialOf (float height)
    {
        return juce::Font ("Arial", height, juce::Font::plain);
    }
}

ArpSeqLane::ArpSeqLane (MidiCntrState* modelToUse, const Kind& laneKind)
    : model (modelToUse), kind (laneKind)
{
    // Both arrays start as 64 zero steps, so early reads and compares need no growth.
    values.insertMultiple (0, 0, initialSteps);
    drawnValues.insertMultiple (0, 0, initialSteps);
    setOpaque (true);
}

ArpSeqLane::~ArpSeqLane() = default;

void ArpSeqLane::takeFreshColumnImage()
{
    // paint draws nothing until this image exists, so it must be called once the lane has its
    // size.
    columnImage = juce::Image (juce::Image::ARGB, columnWidth, juce::jmax (1, getHeight()), true);
}

void ArpSeqLane::setStepCount (int count)
{
    stepCount = count;
    repaint();
}

void ArpSeqLane::loadSteps (const juce::Array<int>& newValues)
{
    for (int i = 0; i < newValues.size(); ++i)
    {
        const auto v = clampToRange (newValues[i]);

        // An unchanged value is skipped. Past the array's end juce::Array reads 0, so a zero there
        // adds no element.
        if (v == values[i])
            continue;

        while (values.size() <= i)
            values.add (0);

        values.set (i, v);
    }

    // Values beyond the new count are kept but never painted; the whole-lane repaint shows the
    // loaded ones.
    setStepCount (newValues.size());
}

//==============================================================================
void ArpSeqLane::mouseDown (const juce::MouseEvent& event)
{
    dragging = false;

    if (collapsed)
    {
        // A collapsed lane starts no drag; the owner expands it on this message.
        sendChangeMessage();
        return;
    }

    pressX = event.x;
    pressY = event.y;
    // The column comes from integer division, so x = 120 gives step 2. A press right of the last
    // step starts no drag.
    const auto column = pressX / columnWidth;

    if (column >= stepCount)
        return;

    // A press at x = -54 or further left gives a negative column, which is held at 0.
    currentStep = juce::jmax (column, 0);
    startValue = values[currentStep];
    refreshStep (currentStep);
    dragging = true;
}

void ArpSeqLane::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging)
        return;

    // S pixels per unit of the range over the lane's height; a lane without
    // height or range does not move vertically.
    const auto span = kind.maxValue - kind.minValue;
    // Example for a note lane 274 high: 254 pixels over a span of 254 gives 1 pixel a unit, so 4
    // pixels a unit with unitsPerDrag.
    const auto pixelsPerUnit = span > 0 ? (float) (getHeight() - stripHeight) / (float) span : 0.0f;
    const auto verticalPixels = (float) kind.unitsPerDrag * pixelsPerUnit;
    // On that lane, 40 pixels up gives +10, and 8 pixels right gives sideways -2, adding 2 more.
    // The sum is added to the press value, truncated toward zero, then clamped.
    const auto vertical = verticalPixels > 0.0f ? (float) (pressY - event.y) / verticalPixels : 0.0f;
    const auto sideways = (pressX - event.x) / pixelsPerSidewaysUnit;
    const auto v = clampToRange ((int) (vertical - (float) sideways + (float) startValue));

    if (v != values[currentStep])
    {
        while (values.size() <= currentStep)
            values.add (0);

        values.set (currentStep, v);
        refreshStep (currentStep);
    }

    sendStep();
}

void ArpSeqLane::sendStep() const
{
    if (model == nullptr)
        return;

    // Only the low 8 bits of the step go into the address.
    const auto step = currentStep & 0xff;
    const auto v = values[currentStep];

    // The two targets order the address differently; both end with step, lane code and value.
    if (model->arpSource == setupZoneTarget)
        model->sendEditParameter (0, 5, 0, model->arpChannel, 5, step, kind.laneCode, v);
    else
        model->sendEditParameter (0, model->arpSource, model->arpChannel, 0, 6, step, kind.laneCode, v);
}

void ArpSeqLane::refreshStep (int step)
{
    const auto v = values[step];
    const auto known = step >= 0 && step < drawnValues.size();

    // A step beyond drawnValues counts as drawn 0, so only a nonzero value repaints it.
    if ((known && drawnValues[step] != v) || (! known && v != 0))
    {
        const auto x1 = juce::jmax (columnWidth * step, 0);
        // The column is clipped to the lane's width; a column off the lane repaints nothing.
        const auto x2 = juce::jmin (getWidth(), columnWidth * step + columnWidth);

        if (x2 > x1 && getHeight() != 0)
            repaint (x1, 0, x2 - x1, getHeight());
    }

    // A negative step is never recorded.
    if (step < 0)
        return;

    while (drawnValues.size() <= step)
        drawnValues.add (0);

    drawnValues.set (step, v);
}

//==============================================================================
int ArpSeqLane::topOf (int v, int h) const noexcept
{
    const auto span = kind.maxValue - kind.minValue;
    // The maximum maps to 0 and the minimum to the full value area. Example: a duration lane 490
    // high has an area of 449, and v = 50 gives 224.
    return span > 0 ? (int) ((float) (kind.maxValue - v) * (float) valueArea (h) / (float) span) : 0;
}

void ArpSeqLane::paint (juce::Graphics& g)
{
    if (! isVisible() || ! columnImage.isValid())
        return;

    // Only the columns under the clip: the pixels are the same as drawing all.
    const auto clip = g.getClipBounds();
    // Example: a clip from x 100 to 220 draws columns 1 to 4. Columns past the step count are
    // never drawn.
    const auto first = juce::jmax (0, clip.getX() / columnWidth);
    const auto last = juce::jmin (stepCount - 1, (clip.getRight() - 1) / columnWidth);
    const auto h = getHeight();

    for (int i = first; i <= last; ++i)
    {
        {
            // The scope closes this Graphics on the image before the image is copied out.
            juce::Graphics column (columnImage);
            drawColumn (column, h, values[i]);
        }

        g.drawImageAt (columnImage, columnWidth * i, 0);
    }
}

void ArpSeqLane::drawColumn (juce::Graphics& g, int h, int v) const
{
    g.setColour (juce::Colour (0xff000000));
    g.fillRect (0, 0, columnWidth, h);
    g.setColour (juce::Colour (0xff414141));
    g.drawRect (0, 0, columnWidth, h, 1);

    // A collapsed column shows only its standing mark and number.
    if (! collapsed)
        drawValueMark (g, h, v);

    drawStandingMark (g, h, v);

    g.setColour (juce::Colour (0xff404040));
    g.fillRect (1, h - stripHeight, 52, stripHeight);
    g.setColour (juce::Colour (0xff8c8c8c));
    g.drawRect (1, h - stripHeight, 52, stripHeight, 1);

    g.setColour (juce::Colour (0xfff5f5f5));
    g.setFont (arialOf (kind.numberFontSize));
    g.drawText (numberText (v), 0, h - stripHeight, columnWidth, stripHeight, juce::Justification::centred, true);
}
