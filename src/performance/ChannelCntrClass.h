#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ZephynAudioProcessor;

// A 240 x 79 miniature of one channel's controllers on the controllers page:
// the channel number, nine drawbar marks, nine small knobs, nine lamps and
// the pitch-bend and modulation positions. The page feeds it values by slot;
// a press on it sends a change message, by which the page selects the channel.
class ChannelCntrClass : public juce::Component,
                         public juce::ChangeBroadcaster
{
public:
    ChannelCntrClass (ZephynAudioProcessor* processor, int channel);
    ~ChannelCntrClass() override;

    // Slots: 0-8 drawbars, 11 pitch bend (64 centre), 12 modulation, 20-28
    // knobs, 30-38 switches. Keeps the low 8 bits as a signed byte and
    // repaints only the slot's area; other slots from 13 up are ignored.
    void setValue (int slot, int value);
    int getValue (int slot) const noexcept;

    // The cell area that a slot's value covers, clipped to the cell.
    juce::Rectangle<int> slotArea (int slot) const;

    static int columnX (int k) noexcept  { return 47 + 15 * k; }

    // Knob film-strip frame of a value.
    static int knobFrame (int value) noexcept;

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    const int channel;
    float scale = 1.0f;

    static constexpr int pitchSlot = 11, modulationSlot = 12, firstKnobSlot = 20, firstSwitchSlot = 30;

private:
    void paintWheel (juce::Graphics& g, float trackX, int value);
    int markerY (float top, float travel, int value) const noexcept;

    juce::int8 values[100] {};
    juce::Image panel, knobStrip, drawbarMarker, wheelMarker;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelCntrClass)
};
