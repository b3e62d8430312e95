#pragma once

// STAND-IN until the arpeggiator and step-sequencer editor lands: the members
// the setup editor calls, nothing more. Replace this file with the real classes.

#include "widgets/EventCode.h"
#include "widgets/OrbBut.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

class Arp_Cont : public juce::Component, public juce::ChangeBroadcaster
{
public:
    Arp_Cont()
        : exitButton ("EXIT", 1111, OrbBut::flatAliasStyle, false, 20, 12.0f)
    {
        exitButton.setArea (906, 603, 60, 36);
        addAndMakeVisible (exitButton);
    }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff191919)); }
    void loadArpData (const juce::MemoryBlock&) {}

    OrbBut exitButton;
    juce::Array<EventCode> events;
    int clickedIndex = 0;
    juce::OwnedArray<TesCont> controls;
};

class Edit_Arp : public juce::Component
{
public:
    explicit Edit_Arp (MidiCntrState*) { addAndMakeVisible (arpCont); }

    Arp_Cont arpCont;
    int contentX = 0, contentTop = 0, contentWidth = 0, contentHeight = 0;
};
