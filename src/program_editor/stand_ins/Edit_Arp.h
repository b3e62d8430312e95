#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class Arp_Cont;
class MidiCntrState;

// TEMPORARY: stands in for the arpeggiator editor frame until the arpeggiator
// editor is built: a frame that owns its control panel.
class Edit_Arp : public juce::Component,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    explicit Edit_Arp (MidiCntrState* model);
    ~Edit_Arp() override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState* model;
    Arp_Cont* panel = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Edit_Arp)
};
