#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Stand-in for the MIDI setup page until the link's setup pages land: the
// port lists, choices and status label the main component fills.
class MIDI_Setup : public juce::Component
{
public:
    void fillPortLists (const juce::StringArray& inputs, const juce::StringArray& outputs)
    {
        inputNames = inputs;
        outputNames = outputs;
    }

    juce::StringArray inputNames, outputNames;
    int selectedInput = 0, selectedOutput = 0, selectedThird = 0;
    bool inputLamp = false, outputLamp = false;
    juce::String statusText;
};
