/*
 * Keeps a wheel value clamped to minimum..maximum, together with the film-strip frame that shows
 * it. User gestures go through applyUserValue, which broadcasts a change; setValue only repaints.
 * A drag is measured from the y and value captured at mouse-down, so it depends only on total
 * travel.
 */
#include "performance/WheelCnt.h"

#include "widgets/EmbeddedImages.h"

WheelCnt::WheelCnt (int initialValue, bool springsBack)
    : springBack (springsBack)
{
    setOpaque (true);
    storeValue (clampToRange (initialValue));
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

WheelCnt::~WheelCnt() = default;

int WheelCnt::clampToRange (int v) const
{
    return juce::jlimit ((int) minimum, (int) maximum, v);
}

void WheelCnt::storeValue (int v)
{
    value = (float) v;
    // The frame is v x 34 / 127 truncated: 0 gives 0, 64 gives 17, and 127 gives 34, the last of
    // 35 frames.
    frame = (int) ((float) v * frameScale);
}

void WheelCnt::setValue (int newValue)
{
    const auto v = clampToRange (newValue);

    // An unchanged value returns early, with no repaint.
    if ((float) v == value)
        return;

    storeValue (v);
    repaint();
}

void WheelCnt::applyUserValue (int v)
{
    v = clampToRange (v);

    if ((float) v == value)
        return;

    storeValue (v);
    sendChangeMessage();
    repaint();
}

void WheelCnt::mouseDown (const juce::MouseEvent& event)
{
    dragStartY = event.y;
    valueAtDragStart = (int) value;
}

void WheelCnt::mouseDrag (const juce::MouseEvent& event)
{
    // Upward travel raises the value: pressed at y 100 on value 64 and dragged to y 80, it becomes
    // 84.
    applyUserValue (valueAtDragStart + dragStartY - event.y);
}

void WheelCnt::mouseUp (const juce::MouseEvent&)
{
    // Goes through applyUserValue, so a message is sent only if the wheel had moved away from 64.
    if (springBack)
        applyUserValue (centreValue);
}

void WheelCnt::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // One unit per wheel event, whatever the size of the delta.
    if (wheel.deltaY > 0.0f)
        applyUserValue ((int) value + 1);
    else if (wheel.deltaY < 0.0f)
        applyUserValue ((int) value - 1);
}

void WheelCnt::paint (juce::Graphics& g)
{
    // Taken at the first paint: 2.4 MB that the first screen, which shows no
    // wheel, does without.
    if (! filmStrip.isValid())
        filmStrip = getEmbeddedImage ("wheel_strip.png");

    g.fillAll (juce::Colour (0xff0e0d0d));
    // Frame n starts at x 1 + 68 n in the strip. Frame 17 starts at 1157, and its 65 x 260 cell is
    // scaled into 44 x 200.
    g.drawImage (filmStrip, 0, 0, drawingWidth, drawingHeight,
                 1 + framePitch * frame, 0, frameWidth, frameHeight);
}
