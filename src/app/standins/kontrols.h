#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ZephynAudioProcessor;

// Stand-in for the controllers page until the performance panels land: it
// records what the main component shows on it.
class kontrols : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    explicit kontrols (ZephynAudioProcessor* owner) : processor (owner) {}

    void showValue (int row, int value)            { lastValue = { row, value }; }
    void showModWheel (int channel, int value)     { lastModWheel = { channel, value }; }
    void showPitchBend (int channel, int value)    { lastPitchBend = { channel, value }; }
    void refreshAllValues()                        { ++refreshCount; }

    ZephynAudioProcessor* processor;
    std::pair<int, int> lastValue { -1, -1 }, lastModWheel { -1, -1 }, lastPitchBend { -1, -1 };
    int refreshCount = 0;
    juce::Rectangle<int> savedBounds;
};
