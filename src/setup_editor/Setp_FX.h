#pragma once

#include "setup_editor/SetupPageControls.h"
#include "widgets/EventCode.h"
#include "widgets/LscrollClass.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The MULTI FX page of the setup editor: per MIDI channel its FX allocation
// and its sends to AUX 1 and AUX 2, eight channels at a time, and for each AUX
// section its chain, override, modulation and output. The controls send their
// own edits; the page shows the setup's common data and passes value-entry
// requests up through its own queue.
class Setp_FX : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int channelTotal = 16, channelsPerHalf = 8;

    // Indices in controls.
    enum Control
    {
        allocationRow = 0,
        aux1SendRow = 16,
        aux1Override = 32,
        aux1Chain,
        aux1Modulation,
        aux1Output,
        aux2SendRow = 36,
        aux2Override = 52,
        aux2Chain,
        aux2Modulation,
        aux2Output,
        controlTotal
    };

    explicit Setp_FX (MidiCntrState* model);
    ~Setp_FX() override;

    // Puts the channels of the half (0: 1-8, 1: 9-16) in the eight columns and
    // parks the others; visibility stays as it is.
    void showChannelHalf (int half);
    // Reloads the AUX sections, then the channels the setup has.
    void refresh();

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    TesCont& channelControl (int rowStart, int channel) { return *controls[rowStart + channel]; }

    juce::Array<EventCode> events;
    int clickedIndex = 0;
    juce::OwnedArray<TesCont> controls;
    int channelHalf = 0;
    std::unique_ptr<LscrollClass> halfSelector;

private:
    void addChannelRow (const SetupPageControls::ControlEntry& firstChannel);
    void addAuxSection (int y, bool second);
    void showChannelsOfSetup();
    int zoneCountOfSetup() const;

    MidiCntrState* model;
    float fontScale = 1.0f;
    int layoutOriginX = 50, layoutOriginY = 30;
    int columnSpacing = 98;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_FX)
};
