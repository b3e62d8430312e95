#pragma once

#include "widgets/EventCode.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The COMMON page of the setup editor: the AUX FX and TW7 channels, what the
// pads control and the setup's clock. The controls send their own edits; the
// page shows what the current setup holds, hides the tempo while the clock is
// external and passes value-entry requests up through its own queue.
class Setp_Common : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Control
    {
        auxFxChannel = 0,
        tw7Channel,
        tempo,
        clockSource,
        fraction,
        padsControl,
        controlTotal
    };

    explicit Setp_Common (MidiCntrState* model);
    ~Setp_Common() override;

    // Reloads every control from the current setup and shows the tempo
    // controls for the internal clock.
    void refresh();

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    bool isTempoShown() const noexcept { return tempoShown; }

    juce::Array<EventCode> events;
    int clickedIndex = 0;
    juce::OwnedArray<TesCont> controls;

private:
    void showTempoControls (bool shouldShow);
    juce::Rectangle<int> clockArea() const;

    MidiCntrState* model;
    bool tempoShown = false;
    float fontScale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Common)
};
