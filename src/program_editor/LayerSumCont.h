#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ButtonLayerClass;
class LscrollClass;
class MidiCntrState;

// The program editor's list of layer rows, seven in view at a time, with a
// scroll bar beside them once there are more. It passes the rows' value-entry
// requests up with the row and control that asked.
class LayerSumCont : public juce::Component,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 32, rowsInView = 7;
    static constexpr int width = 1000, height = 400;

    explicit LayerSumCont (MidiCntrState* model);
    ~LayerSumCont() override;

    // Shows the layers of the channel's program: a row per layer (none for a
    // count below 1, all 32 above 32), back at the top of the list.
    void loadChannel (int channel);

    // The program's layer count as the list shows it: 0-32.
    static int shownLayerCount (const juce::MemoryBlock& program);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    ButtonLayerClass* row (int index) const { return rows[index]; }
    LscrollClass* getScrollBar() const noexcept { return scrollBar; }

    int scrollOffset = 0;
    int requestingControl = 0, requestingRow = 0;
    juce::Array<EventCode> events;

private:
    void placeRows();

    MidiCntrState* model;
    LscrollClass* scrollBar = nullptr;
    juce::Array<ButtonLayerClass*> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSumCont)
};
