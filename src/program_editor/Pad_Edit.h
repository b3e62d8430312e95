#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LscrollClass;
class MidiCntrState;
class OrbBut;
class Pad_Cntrol;
class TesCont;

// The pad panel that the program editor opens over itself: what the
// instrument's sixteen pads do, the channel and program they play, the
// velocity and single-pad modes, and the sixteen pads four to a row with a
// scroll bar. Controls send their own edits; the panel shows and hides its
// parts by mode and passes value-entry requests up. Its EXIT button is for
// its owner to listen to.
class Pad_Edit : public juce::Component,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    enum Position { padsControl, padsChannel, padsProgram, velocityMode, singlePadMode, controlCount };

    static constexpr int padCount = 16;
    static constexpr int noteChordsMode = 2;
    static constexpr int firstPadPosition = 1000;

    explicit Pad_Edit (MidiCntrState* model);
    ~Pad_Edit() override;

    // Shows the pad settings of the channel's program and binds every control to that channel.
    void loadChannel (int channel);

    void updateModeVisibility (bool repaintTop);
    void applyVelocityMode();
    void layoutPads (int scrollPosition);

    // The control that the requesting position names: a panel control below
    // 1000, else control (p - 1000) % 100 of pad (p - 1000) / 100.
    TesCont* controlAt (int requestingPosition) const;

    void paint (juce::Graphics& g) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    TesCont* control (int position) const  { return controls[position]; }
    Pad_Cntrol* pad (int number) const     { return pads[number]; }
    LscrollClass* getScrollBar() const     { return scrollBar; }

    OrbBut* exitButton = nullptr;
    int requestingPosition = 0;
    juce::Array<EventCode> events;
    static constexpr int rowPositions[4] { 110, 392, 674, 956 };

private:
    juce::Image renderBand() const;
    bool playsNotes() const;
    void showPadsProgramByChannel();
    void handleControl (int position);
    void handlePad (Pad_Cntrol& pad);

    MidiCntrState* model;
    juce::OwnedArray<TesCont> controls;
    juce::OwnedArray<Pad_Cntrol> pads;
    LscrollClass* scrollBar = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Pad_Edit)
};
