#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class ArpPGrid;

// The dark backdrop behind the preset grid while the user picks a preset:
// it covers the whole editor and centres the grid (16 rows). A press on the
// backdrop itself sends a change message, on which the editor closes it.
class APC_Container : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    static constexpr int gridWidth = 360;
    static constexpr int visibleRows = 16;

    explicit APC_Container (MidiCntrState* model);
    ~APC_Container() override;

    // Creates the grid over the arpeggiator bank as the container's child.
    ArpPGrid& createGrid();
    ArpPGrid* getGrid() const noexcept { return grid.get(); }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    int rowHeight = 34;

private:
    MidiCntrState* model;
    std::unique_ptr<ArpPGrid> grid;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (APC_Container)
};
