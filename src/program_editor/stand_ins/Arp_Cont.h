#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class OrbBut;
class TesCont;

// TEMPORARY: stands in for the arpeggiator control panel until the
// arpeggiator editor is built. Only what the program editor reaches is here:
// its EXIT button, its forwarded value-entry words with the index of the
// control that asked, its controls and the loading of the arpeggiator data.
class Arp_Cont : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    explicit Arp_Cont (MidiCntrState* model);
    ~Arp_Cont() override;

    void loadArpData (const juce::MemoryBlock& data);

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Array<EventCode> forwardedEvents;
    int clickedIndex = 0;
    OrbBut* exitButton = nullptr;
    juce::Array<TesCont*> controls;

private:
    MidiCntrState* model;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Arp_Cont)
};
