#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TesCont;

// What the editor's two 944 x 106 bands share: their controls, the channel
// they show, the queue of value-entry requests for the page with the control
// that asked last, and the textured background with the band's title.
class ProgramBand : public juce::Component,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster
{
public:
    static constexpr int width = 944, height = 106;

    ~ProgramBand() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    TesCont* control (int position) const { return controls[position]; }
    int getControlCount() const noexcept  { return controls.size(); }

    int channel = 0;
    int requestingControl = 0;
    juce::Array<EventCode> events;

protected:
    ProgramBand (MidiCntrState* model, const juce::String& title, int titleX);

    // The position of the control that sent, or -1.
    int positionOf (juce::ChangeBroadcaster* source) const;
    // Binds every control to the channel.
    void bindToChannel (int channel);
    // Passes the control's first value-entry request up and empties its queue.
    void forwardRequest (int position);

    MidiCntrState* model;
    juce::OwnedArray<TesCont> controls;

private:
    juce::String title;
    int titleX;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramBand)
};
