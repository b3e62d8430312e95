/*
 * Stores and draws one channel's controller values for a miniature cell. setValue filters slots
 * through isListedSlot, keeps the byte in values and repaints only the rectangle that slotArea
 * computes. paint redraws every drawbar mark, knob frame, lamp and wheel marker from that same
 * array, with vertical marker positions taken from markerY. A press only broadcasts a change; what
 * it selects is up to the listener.
 */
#include "performance/ChannelCntrClass.h"

#include "app/ZephynAudioProcessor.h"
#include "widgets/EmbeddedImages.h"

namespace
{
    constexpr int columns = 9;
    constexpr float drawbarBottom = 104.0f, drawbarTop = 50.0f, drawbarTravel = 54.0f;
    constexpr float pitchTrackX = 32.0f, modulationTrackX = 60.0f;
    constexpr float wheelTop = 62.0f, wheelBottom = 122.0f, wheelTravel = 60.0f;

    // Accepts slots 0-12, 20-28 and 30-38. Slots 9 and 10 pass, but slotArea gives them no area,
    // so they are stored without any repaint.
    bool isListedSlot (int slot) noexcept
    {
        return juce::isPositiveAndBelow (slot, 13)
            || juce::isPositiveAndBelow (slot - 20, columns)
            || juce::isPositiveAndBelow (slot - 30, columns);
    }
}

ChannelCntrClass::ChannelCntrClass (ZephynAudioProcessor* processor, int cellChannel)
    : channel (cellChannel),
      panel (processor->model.orbResor.pageThumbnail),
      knobStrip (processor->model.orbResor.knobSmall),
      drawbarMarker (processor->model.orbResor.dot),
      wheelMarker (getEmbeddedImage ("wheel_marker.png"))
{
    // Pitch bend rests at 64, so a fresh cell draws its wheel marker at the centre instead of at
    // the bottom.
    values[pitchSlot] = 64;
    setOpaque (true);
}

ChannelCntrClass::~ChannelCntrClass() = default;

int ChannelCntrClass::getValue (int slot) const noexcept
{
    // Slots outside 0-99 read as 0 rather than indexing past the array.
    return juce::isPositiveAndBelow (slot, 100) ? values[slot] : 0;
}

int ChannelCntrClass::knobFrame (int value) noexcept
{
    // Maps 0-127 onto frames 0-63: 64 gives 31 and 127 gives 62, so the cap at 63 only matters for
    // larger inputs.
    return juce::jmin ((int) (0.496 * value), 63);
}

void ChannelCntrClass::setValue (int slot, int value)
{
    if (! isListedSlot (slot))
        return;

    // For example, 300 is stored as 44 and 200 as -56.
    values[slot] = (juce::int8) (juce::uint8) (value & 0xff);

    const auto area = slotArea (slot);

    if (! area.isEmpty())
        repaint (area);
}

juce::Rectangle<int> ChannelCntrClass::slotArea (int slot) const
{
    const float s = scale;
    int left = 0, top = 0, right = 0, bottom = 0;

    if (juce::isPositiveAndBelow (slot, columns))
    {
        const int x = columnX (slot);
        left = x;
        top = (int) (drawbarTop * s);
        right = x + (int) (14.0f * s + 4.0f);
        bottom = (int) (drawbarBottom * s) + (int) (drawbarTop * s);
    }
    else if (slot == pitchSlot || slot == modulationSlot)
    {
        const float trackX = slot == pitchSlot ? pitchTrackX : modulationTrackX;
        left = (int) (trackX * s);
        top = (int) (wheelTop * s);
        right = left + (int) (16.0f * s);
        bottom = top + 40;
    }
    else if (juce::isPositiveAndBelow (slot - firstKnobSlot, columns))
    {
        const int x = columnX (slot - firstKnobSlot);
        left = x - 2; top = 0; right = x + 20; bottom = 22;
    }
    else if (juce::isPositiveAndBelow (slot - firstSwitchSlot, columns))
    {
        const int x = columnX (slot - firstSwitchSlot);
        left = x - 2; top = 62; right = x + 12; bottom = 76;
    }

    // Clipping to the cell means that a slot lying wholly outside it, or of zero size, returns an
    // empty rectangle, and setValue then skips the repaint.
    left = juce::jmax (0, left);
    top = juce::jmax (0, top);
    right = juce::jmin (getWidth(), right);
    bottom = juce::jmin (getHeight(), bottom);

    return right > left && bottom > top ? juce::Rectangle<int> (left, top, right - left, bottom - top)
                                        : juce::Rectangle<int>();
}

void ChannelCntrClass::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

int ChannelCntrClass::markerY (float top, float travel, int value) const noexcept
{
    // Value 0 puts the marker at top, and 127 moves it up by travel: at scale 1 a drawbar mark
    // goes from 104 to 50, and a wheel marker from 122 to 62.
    return (int) (top * scale - travel * scale * (float) value / 127.0f);
}

void ChannelCntrClass::paint (juce::Graphics& g)
{
    const float s = scale;

    g.setColour (juce::Colours::black);
    g.drawImage (panel, 0, 0, 240, 79, 0, 0, 240, 79);

    g.setColour (juce::Colour (0xffaaaaaa));
    g.setFont (juce::Font ("Arial", 24.0f * s, juce::Font::plain));
    g.drawText (juce::String (channel + 1), (int) (12.0f * s), (int) (20.0f * s), 20, (int) (16.0f * s),
                juce::Justification::left, false);

    for (int k = 0; k < columns; ++k)
    {
        const int x = columnX (k);

        g.setColour (juce::Colours::black);
        g.drawImage (drawbarMarker, x, markerY (drawbarBottom, drawbarTravel, values[k]), 6, 15, 0, 0, 6, 15);

        const int frame = knobFrame (values[firstKnobSlot + k]);
        // Takes the chosen frame from a strip of 25-pixel frames and shrinks it to 12 x 12.
        g.drawImage (knobStrip, x - 3, 6, 12, 12, 25 * frame, 0, 25, 25);

        // A switch lamp is lit for any value of 1 or more.
        g.setColour (juce::Colour (values[firstSwitchSlot + k] >= 1 ? 0xff00ffff : 0xffeeeeee));
        g.fillRect (x - 1, 63, 7, 1);
    }

    paintWheel (g, pitchTrackX, values[pitchSlot]);
    paintWheel (g, modulationTrackX, values[modulationSlot]);
}

void ChannelCntrClass::paintWheel (juce::Graphics& g, float trackX, int value)
{
    const float s = scale;
    g.setColour (juce::Colour (0xff777777));
    g.fillRect (trackX * s, wheelTop * s, 6.0f, 36.0f);

    g.setColour (juce::Colours::black);
    g.drawImage (wheelMarker, (int) (trackX * s), markerY (wheelBottom, wheelTravel, value),
                 (int) (13.0f * s), (int) (17.0f * s), 0, 0, 13, 17);
}
