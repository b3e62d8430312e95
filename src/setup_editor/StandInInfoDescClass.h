#pragma once

// STAND-IN until the info and description panel lands: the members the setup
// editor calls, nothing more. Replace this file with the real class.

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

class InfoDescClass : public juce::Component
{
public:
    InfoDescClass (int /*objectType*/, bool /*storedObject*/, bool /*multiLine*/, MidiCntrState*) {}
    void paint (juce::Graphics& g) override { g.fillAll (backgroundColour); }
    void setInfoData (const juce::MemoryBlock&) {}

    juce::Colour backgroundColour;
};
