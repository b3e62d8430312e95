#pragma once

#include "widgets/NoticeBox.h"
#include "widgets/OrbBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class ProgBar;

// The panel from which the user receives objects from the instrument (mode
// 2012) or starts to transmit them (2013): one button per kind of object and
// EXIT. A kind button opens the transfer progress dialog over the panel,
// modal; 200 ms after that dialog's CANCEL (pressed, or pressed for it when
// the transfer ends or times out) the panel closes it again; a receive that
// timed out then says "No answer from the instrument." in a message box over
// the panel, so that it is not taken for success. EXIT asks the
// owner, by change message with exitCode 1111, to close the panel.
class RecTrn : public juce::Component,
               public orbbutListener,
               public juce::ChangeBroadcaster,
               public juce::Timer
{
public:
    static constexpr int exitButtonId = 1111;
    static constexpr int closeDelayMs = 200;

    explicit RecTrn (MidiCntrState* model);
    ~RecTrn() override;

    void paint (juce::Graphics& g) override;
    void buttonClicked (OrbBut* button, int buttonId) override;
    // Closes the progress dialog and gives the panel back to the user.
    void timerCallback() override;

    MidiCntrState* model;
    int mode = 0;
    OrbBut* exitButton = nullptr;
    ProgBar* progress = nullptr;
    juce::OwnedArray<OrbBut> buttons;
    int exitCode = 0;
    NoticeBox notice;

    static constexpr const char* noAnswerText = "No answer from the instrument.";

private:
    void openProgress (int objectType);
    void closeProgress();

    bool receiveGotNoAnswer = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecTrn)
};
