#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TesCont;

// One of the sixteen pads of the pad panel: up to eight notes, each with its
// own velocity while the velocity mode is "Per Note". Each control sends its
// own edits; the pad passes value-entry requests up.
class Pad_Cntrol : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster
{
public:
    static constexpr int notesPerPad = 8;
    static constexpr int width = 218, height = 276;

    Pad_Cntrol (MidiCntrState* model, int padNumber);
    ~Pad_Cntrol() override;

    // Binds the controls to the channel and shows this pad's notes and
    // velocities from the channel's pad settings (nothing is sent).
    void loadPad (int channel);

    // Velocities show only in "Per Note" mode (below 0).
    void setVelocityMode (int velocityMode);

    // A control's label written left of it: left-justified in the box that
    // starts offset pixels left of the control and dy above it.
    static void drawControlLabel (const TesCont& control, juce::Graphics& g, int dy, int offset);

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    TesCont* control (int position) const { return controls[position]; }

    int requestingPosition = 0;
    juce::Array<EventCode> events;
    float titleScale = 1.0f;
    const int padNumber;

private:
    juce::Image renderPicture() const;

    MidiCntrState* model;
    juce::OwnedArray<TesCont> controls;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Pad_Cntrol)
};
