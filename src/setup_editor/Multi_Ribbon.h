#pragma once

#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// One sector row of the RIBBON page: how the sector behaves as a controller
// (configuration, spring, centre, from the setup's common data) and what it
// controls (the sector's controller entry of the first zone). The row builds
// and paints; its page listens to the controls.
class Multi_Ribbon : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Control
    {
        configuration = 0,
        spring,
        center,
        destination,
        scaleControl,
        add,
        curve,
        entry,
        exitValue,
        controlTotal
    };

    Multi_Ribbon (MidiCntrState* model, const juce::String& title, int sector);
    ~Multi_Ribbon() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    int getSector() const noexcept { return sector; }

    juce::OwnedArray<TesCont> controls;

private:
    MidiCntrState* model;
    juce::String title;
    int sector;
    float scale = 1.0f;
    int left = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Ribbon)
};
