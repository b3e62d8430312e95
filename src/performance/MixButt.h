#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class NameSlot;
class ZephynAudioProcessor;

// The mixer's header bar, 944 x 88: the channel labels "Chn. 1" to "Chn. 16"
// with the keyboard channel's label highlighted, above the 16 program slots.
// The labels take no clicks; only the slots do.
class MixButt : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    explicit MixButt (ZephynAudioProcessor* processor);
    ~MixButt() override;

    // Reads the keyboard channel each time: a new channel shows at the next repaint.
    void paint (juce::Graphics& g) override;

    ZephynAudioProcessor* processor;
    juce::OwnedArray<NameSlot> slots;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixButt)
};
