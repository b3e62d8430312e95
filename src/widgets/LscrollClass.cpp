/*
 * A strip control used three ways, chosen by mode in setup. Mode 0 is an image scroll bar, mode 1
 * a 0-127 range bar moved as a block, and mode 2 a drag strip, optionally split into segments.
 * Mouse and wheel input ends in moveTo, step or one of the mode-2 drag helpers. These change value
 * (mode 1 changes low and high instead) and send a change message, with eventCode telling the
 * owner whether the gesture is still going on. setup must run first, since the press and drag
 * arithmetic uses the area sizes it stores. iScrollClass is a fixed-size, inverted variant that
 * shares the cap, track and thumb drawing.
 */
#include "widgets/LscrollClass.h"

#include "widgets/EmbeddedImages.h"

namespace
{
    // The three images both bar classes draw. They are fetched each time an instance is built,
    // which happens once per setup call.
    struct ScrollImages
    {
        juce::Image upper { getEmbeddedImage ("scroll_cap_top.png") };
        juce::Image lower { getEmbeddedImage ("scroll_cap_bottom.png") };
        juce::Image thumb { getEmbeddedImage ("scroll_thumb_v.png") };
    };

    // The track with its outline and the thumb, as the two scroll bars draw it.
    void paintTrack (juce::Graphics& g, juce::Rectangle<float> track, const juce::Image& thumb, float thumbY)
    {
        g.setColour (juce::Colour (0x55555555));
        g.fillRect (track);
        g.setColour (juce::Colour (0xff000000));
        g.drawRect (track, 1.0f);
        g.setOpacity (1.0f);
        // The thumb spans the track's width and keeps its image height, with its top thumbY pixels
        // below the track's top.
        g.drawImage (thumb, juce::Rectangle<float> (track.getX(), track.getY() + thumbY, track.getWidth(), (float) thumb.getHeight()));
    }
}

LscrollClass::LscrollClass()
{
    // Both paint routines start with fillAll, so the whole bar is covered and it can be marked
    // opaque.
    setOpaque (true);
}

LscrollClass::~LscrollClass() = default;

void LscrollClass::setup (int x, int y, int w, int h, int newMode, bool isHorizontal)
{
    mode = newMode;
    horizontal = isHorizontal;
    // These are the sizes given here, not the current bounds. Press and drag arithmetic uses them,
    // so a later setBounds alone does not change how drags map to values.
    areaX = (float) x;
    areaY = (float) y;
    areaW = (float) w;
    areaH = (float) h;
    setBounds (x, y, w, h);

    // Only mode 0 needs the images. Mode 1 fixes the range to 0-127 and sets its colours. Mode 2
    // keeps the member defaults.
    if (mode == 0)
    {
        const ScrollImages images;
        upperEnd = images.upper;
        lowerEnd = images.lower;
        thumb = images.thumb;
    }
    else if (mode == 1)
    {
        minimum = 0;
        maximum = 127;
        backgroundColour = juce::Colour (0xff000000);
        frameColour = juce::Colour (0x88555555);
        rangeColour = juce::Colour (0x55cccccc);
    }
}

void LscrollClass::moveTo (int newValue, bool withRepaint)
{
    // minimum is not applied here. With maximum 100, 130 becomes 100, and a negative maximum pins
    // the value to 0. An unchanged value returns before any repaint or message.
    const auto limited = juce::jlimit (0, juce::jmax (0, maximum), newValue);

    if (limited == value)
        return;

    value = limited;

    // A mode-2 strip without a thumb looks the same at any value, so only the message goes out.
    if (withRepaint && (mode != 2 || thumbShown))
        repaint();

    sendChangeMessage();
}

void LscrollClass::step (int delta)
{
    moveTo (value + delta, true);
}

float LscrollClass::trackPixelsPerStep() const
{
    if (maximum <= 0)
        return 0.0f;

    // The track length left for the thumb's top, spread over maximum steps. With areaH 300, thumb
    // 42, caps 16 and maximum 100 this is 226 / 100 = 2.26 pixels per step.
    const auto perStep = (areaH - (float) thumbSize - 2.0f * (float) capSize) / (float) maximum;
    return perStep > 0.0f ? perStep : 0.0f;
}

//==============================================================================
void LscrollClass::mouseDown (const juce::MouseEvent& event)
{
    dragging = false;

    // Segmented strips return before pressPoint is recorded. A two-segment strip (maximum 1)
    // toggles on the press: 0 becomes 1, anything else becomes minimum. Wider strips wait for the
    // drag.
    if (segmented == segmentedStrip)
    {
        if (maximum == 1)
        {
            value = value == 0 ? 1 : minimum;
            announceStripChange();
        }
        else
        {
            dragging = true;
        }

        return;
    }

    pressPoint = event.position;

    switch (mode)
    {
        case 2:
            // high holds the value at the press, and dragStrip measures from it.
            high = value;
            dragging = true;
            break;
        case 1:
            // value holds the span's top at the press, and dragModeOne offsets from it.
            value = high;
            dragging = true;
            break;
        case 0:
            pressModeZero (event.position.y);
            break;
        default:
            break;
    }
}

void LscrollClass::pressModeZero (float y)
{
    // The thumb's top, truncated to a pixel. With value 50 and 2.26 pixels per step this is
    // int(113 + 16) = 129.
    const auto thumbY = (float) (int) ((float) value * trackPixelsPerStep() + (float) capSize);
    eventCode = changing;

    // The bar's width serves as the length of each arrow end. Both arrows page by pageStep, as the
    // track does. With areaW 16 and areaH 300, a press at y 150 lies on a thumb spanning 129-171
    // and starts a drag; y 200 pages down.
    if (y < areaW)
        step (-pageStep);
    else if (y > areaH - areaW)
        step (pageStep);
    else if (y < thumbY)
        step (-pageStep);
    else if (y <= thumbY + (float) thumbSize)
        dragging = true;
    else
        step (pageStep);
}

void LscrollClass::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging)
        return;

    eventCode = changing;
    const auto at = event.position;

    if (mode == 0)
    {
        if (const auto perStep = trackPixelsPerStep(); perStep > 0.0f)
            moveTo ((int) ((at.y - (float) (thumbSize / 2) - (float) capSize) / perStep), true);
    }
    else if (mode == 1)
        dragModeOne (at.y);
    else if (mode == 2 && segmented == segmentedStrip && horizontal)
        dragSegments (at.x);
    else if (mode == 2)
        dragStrip (at);
}

void LscrollClass::dragModeOne (float y)
{
    if (maximum <= 0)
        return;

    // The span keeps its width while it moves. Dragging up raises it. With areaH 254 and maximum
    // 127 there are 2 pixels per step, so a span of 80-100 dragged down 20 px becomes 70-90.
    const auto perStep = areaH / (float) maximum;
    const auto target = value - (int) ((y - pressPoint.y) / perStep);

    if (target == high)
        return;

    const auto span = high - low;
    // The top is kept at least span high, so low never goes below 0.
    high = juce::jlimit (span, juce::jmax (span, maximum), target);
    low = high - span;
    sendChangeMessage();
}

// The segment under x, in whole pixels: x / (width / (maximum + 1)).
void LscrollClass::dragSegments (float x)
{
    // Each segment is a whole number of pixels. A 200-pixel strip with maximum 3 has 50-pixel
    // segments, so x 120 is segment 2.
    const auto segmentWidth = getWidth() / (maximum + 1);

    // A strip narrower than its segment count has 0-pixel segments and ignores the drag.
    if (maximum < 0 || segmentWidth <= 0)
        return;

    const auto segment = juce::jlimit (0, juce::jmax (0, maximum), (int) x / segmentWidth);

    // high remembers the last segment visited, so moving within one segment does nothing. value
    // may differ from the segment because it is raised to minimum.
    if (segment == high)
        return;

    if (segment != value)
    {
        value = juce::jmax (segment, minimum);
        announceStripChange();
    }

    high = segment;
}

void LscrollClass::dragStrip (juce::Point<float> at)
{
    if (maximum <= 0)
        return;

    const auto startValue = high;
    const auto before = value;
    const auto below = horizontal ? at.x < 0.0f : at.y < 0.0f;

    // A pointer past the start edge steps down by one on every drag event, so holding it there
    // keeps moving the value.
    if (below)
        value = juce::jmax (minimum, value - 1);
    else if (horizontal)
        value = juce::jlimit (minimum, juce::jmax (minimum, maximum), startValue - ((int) pressPoint.x - (int) at.x) / maximum);
    else
        value = juce::jlimit (minimum, juce::jmax (minimum, maximum),
                              startValue - (int) ((pressPoint.y - at.y) / (areaH / (float) maximum)));

    if (value != before)
        announceStripChange();
}

void LscrollClass::announceStripChange()
{
    if (thumbShown)
        repaint();

    sendChangeMessage();
}

juce::Range<int> LscrollClass::getThumbSpan() const
{
    const auto length = horizontal ? getWidth() : getHeight();

    // With nothing to scroll, the thumb fills the whole strip.
    if (maximum <= 0)
        return { 0, length };

    const auto place = juce::jlimit (0, maximum, value);

    if (segmented == segmentedStrip)
    {
        // A length of 200 with maximum 3 and value 2 gives a segment starting at 100, 50 long.
        const auto segmentLength = length / (maximum + 1);
        return juce::Range<int>::withStartAndLength (segmentLength * place, segmentLength);
    }

    const auto travel = juce::jmax (0, length - thumbSize);
    // The thumb's top travels length - thumbSize. With length 300, thumb 42, maximum 100 and value
    // 50 it starts at 258 * 50 / 100 = 129.
    return juce::Range<int>::withStartAndLength (travel * place / maximum, juce::jmin (thumbSize, length));
}

void LscrollClass::mouseUp (const juce::MouseEvent&)
{
    dragging = false;

    if (segmented == segmentedStrip)
        return;

    // The release is reported even when nothing changed, so the owner can act once at the end of
    // the gesture. Segmented strips report their changes only.
    eventCode = releasedCode;
    sendChangeMessage();
}

void LscrollClass::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    turnWheel (wheel.deltaY);
}

bool LscrollClass::takeOwnersWheel (const juce::MouseWheelDetails& wheel)
{
    if (! isVisible())
        return false;

    turnWheel (wheel.deltaY);
    // True tells the owner the wheel was used here.
    return true;
}

void LscrollClass::turnWheel (float deltaY)
{
    eventCode = changing;

    // Only the sign of the wheel counts: each event moves wheelStep. A purely horizontal wheel
    // moves nothing, but eventCode is still set.
    if (deltaY > 0.0f)
        step (wheelStep);
    else if (deltaY < 0.0f)
        step (-wheelStep);
}

//==============================================================================
void LscrollClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    if (mode == 2)
    {
        g.setColour (juce::Colour (0x22000000));
        g.fillRoundedRectangle (0.0f, 0.0f, w, h, 10.0f);
        g.setColour (juce::Colour (0xff000000));
        g.drawRoundedRectangle (0.0f, 0.0f, w, h, 10.0f, 1.0f);

        if (thumbShown)
            paintStripThumb (g);
    }
    else if (mode == 0)
    {
        const auto cap = (float) capSize;
        g.drawImage (upperEnd, juce::Rectangle<float> (0.0f, 0.0f, w, cap));
        g.drawImage (lowerEnd, juce::Rectangle<float> (0.0f, h - cap, w, cap));

        const auto trackLength = h - 2.0f * cap;
        // Thumb top along the track between the caps. Unlike trackPixelsPerStep, this uses the
        // current height.
        const auto thumbY = maximum > 0 ? (trackLength - (float) thumbSize) / (float) maximum * (float) value : 0.0f;
        paintTrack (g, { 0.0f, cap, 16.0f, trackLength }, thumb, thumbY);
    }
    else if (mode == 1)
    {
        g.setColour (backgroundColour);
        g.fillRect (0.0f, 0.0f, w, h);
        g.setColour (frameColour);
        g.drawRect (0.0f, 0.0f, w, h, 2.0f);

        // Fixed 127 scale with maximum at the top. With h 254, maximum 127 and a span of 80-100,
        // the filled band runs from 54 to 94.
        const auto top = (float) (maximum - high) * h / 127.0f;
        const auto bottom = (float) (maximum - low) * h / 127.0f;
        g.setColour (rangeColour);
        g.fillRect (0.0f, top, w, bottom - top);
    }
}

void LscrollClass::paintStripThumb (juce::Graphics& g)
{
    const auto span = getThumbSpan();
    const auto start = (float) span.getStart(), length = (float) span.getLength();
    constexpr float inset = 4.0f;
    // The thumb is inset 4 px across the strip and 1 px more on all sides.
    const auto across = (float) (horizontal ? getHeight() : getWidth()) - 2.0f * inset;
    const auto thumbArea = horizontal ? juce::Rectangle<float> (start, inset, length, across)
                                      : juce::Rectangle<float> (inset, start, across, length);

    g.setColour (juce::Colour (0x66cccccc));
    g.fillRoundedRectangle (thumbArea.reduced (1.0f), 6.0f);
    g.setColour (juce::Colour (0xff000000));
    g.drawRoundedRectangle (thumbArea.reduced (1.0f), 6.0f, 1.0f);
}

//==============================================================================
iScrollClass::iScrollClass() = default;
iScrollClass::~iScrollClass() = default;

void iScrollClass::setup (int x)
{
    // The bar always sits at y 60 with the fixed 80 x 480 size. Only x is chosen.
    setBounds (x, 60, barWidth, barHeight);
    const ScrollImages images;
    upperEnd = images.upper;
    lowerEnd = images.lower;
    thumb = images.thumb;
}

void iScrollClass::mouseDrag (const juce::MouseEvent& event)
{
    if (maximum <= 0)
        return;

    const auto perStep = (float) (barHeight - thumbSize - 2 * capSize) / (float) maximum;
    // Inverted so that the top is maximum, with the pointer at the thumb's centre. With maximum
    // 100 there are 406 / 100 = 4.06 px per step, so y 240 gives 100 - (240 - 37) / 4.06 = 50.
    const auto target = maximum - (int) ((event.position.y - (float) (thumbSize / 2) - (float) capSize) / perStep);
    const auto limited = juce::jlimit (0, maximum, target);

    if (limited == value)
        return;

    value = limited;
    repaint();
    sendChangeMessage();
}

int iScrollClass::getThumbY() const
{
    const auto trackLength = barHeight - 2 * capSize;
    // maximum puts the thumb at the top (0). With maximum 100 and value 25 the top is 4.06 * 75 =
    // 304 px into the 448-pixel track.
    return maximum > 0 ? (int) ((float) (trackLength - thumbSize) / (float) maximum * (float) (maximum - value)) : 0;
}

void iScrollClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    const auto w = (float) getWidth();
    const auto cap = (float) capSize;
    g.drawImage (upperEnd, juce::Rectangle<float> (0.0f, 0.0f, w, cap));
    g.drawImage (lowerEnd, juce::Rectangle<float> (0.0f, (float) barHeight - cap, w, cap));

    // The 16-pixel track is stretched to the bar's width.
    const auto trackLength = (float) (barHeight - 2 * capSize);
    // The track is drawn at 16 px into a cleared image, then stretched to the bar's full width,
    // thumb included.
    juce::Image track (juce::Image::ARGB, 16, (int) trackLength, true);
    {
        juce::Graphics tg (track);
        paintTrack (tg, { 0.0f, 0.0f, 16.0f, trackLength }, thumb, (float) getThumbY());
    }
    g.drawImage (track, juce::Rectangle<float> (0.0f, cap, w, trackLength));
}
