#pragma once

#include "app/standins/WheelCnt.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// Stand-in for the on-screen keyboard panel until the performance panels land:
// the two wheels, the octave strip's broadcaster and the reported drag code.
class KeyBrd : public juce::Component,
               public juce::ChangeBroadcaster
{
public:
    explicit KeyBrd (MidiCntrState* owningModel) : model (owningModel) {}

    // The strip above the keys that picks the octave.
    struct OctaveStrip : public juce::Component,
                         public juce::ChangeBroadcaster
    {
        int firstNote = 36;
        int octave = 3;
    };

    void showChannelLabel()
    {
        setAlwaysOnTop (false);
        setAlwaysOnTop (true);
        setVisible (true);
    }

    void paint (juce::Graphics& g) override   { g.fillAll (juce::Colour (0xff17191c)); }

    MidiCntrState* model;
    OctaveStrip octaveStrip;
    WheelCnt modulationWheel { 0, false };
    WheelCnt pitchWheel { 64, true };
    int reportCode = 0;   // 124 opened, 125 dragging, 126 released
};
