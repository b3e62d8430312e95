#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ButtonLayerSm;
class MidiCntrState;

// The layer list of the layer copy dialog: 32 small rows 40 pixels apart.
// A press on a row makes it the chosen one, highlights it and tells the
// owner (a change message); loading a program clears the highlight.
class LayerSumSm : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 32, rowStep = 40;

    explicit LayerSumSm (MidiCntrState* model);
    ~LayerSumSm() override;

    // Row i at (0, 40 i - scrollPosition).
    void placeRows (int scrollPosition);

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    int layerCount = 0;
    bool loaded = false;
    int chosenLayer = 0;
    juce::Array<ButtonLayerSm*> rows;

private:
    MidiCntrState* model;
    juce::OwnedArray<ButtonLayerSm> ownedRows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSumSm)
};
