#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TesCont;

// One row of the layer copy dialog's list: the layer's number, name, level
// and key range, read from a stored program record and only shown. A press
// chooses the row (a change message).
class ButtonLayerSm : public juce::Component,
                      public juce::ChangeListener,
                      public juce::ChangeBroadcaster
{
public:
    enum Position { keyMap1, level, keyZoneLow, keyZoneHigh, controlCount };

    static constexpr int width = 554, height = 32;

    ButtonLayerSm (MidiCntrState* model, int layerIndex);
    ~ButtonLayerSm() override;

    // Shows layer layerIndex of a stored program record.
    void loadFromRecord (const juce::MemoryBlock& record);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    TesCont* control (int position) const { return controls[position]; }

    const int layerIndex;
    juce::String layerName;

private:
    MidiCntrState* model;
    juce::OwnedArray<TesCont> controls;
    juce::Image keyStrip, nameField;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLayerSm)
};
