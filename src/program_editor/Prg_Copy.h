#pragma once

#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class LayerSumSm;
class LscrollClass;
class MidiCntrState;
class ObjProgramEditClass;
class OrbBut;
class OrbGrid;

// The full-window dialog that copies one layer of a stored program into a
// layer of a channel's edit buffer: the user picks a program in the list,
// its layers appear as small rows, and each press on a row copies that
// layer at once into the buffer and to the instrument. EXIT reports
// 13 << 48 to the owner.
class Prg_Copy : public juce::Component,
                 public juce::ChangeListener,
                 public orbbutListener,
                 public juce::ChangeBroadcaster
{
public:
    static constexpr int exitId = 1111, cancelId = 1113;
    static constexpr int closedEvent = 13;
    static constexpr int height = 768;

    Prg_Copy (MidiCntrState* model, int channel, int targetLayer, int mode);
    ~Prg_Copy() override;

    // Lists the stored programs and covers a window of the given width.
    void show (int width);

    juce::String headerText() const;
    // "Copy to <program> Layer <n> From:" over the list.
    juce::String titleText() const;
    inline static const juce::Rectangle<int> titleArea { 40, 47, 400, 20 };

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    // The scroll range the rows of a program of count layers need.
    static int scrollMaximumFor (int count);

    MidiCntrState* model;
    const int targetLayer;
    const int channel;
    const int mode;
    juce::OwnedArray<OrbBut> buttons;
    std::unique_ptr<OrbGrid> grid;
    std::unique_ptr<LayerSumSm> layerList;
    std::unique_ptr<LscrollClass> scrollBar;
    bool visible = false;
    juce::Array<EventCode> events;
    juce::String sourceName;
    int sourceId = -1;
    bool layerListShown = false;
    std::unique_ptr<ObjProgramEditClass> sourceProgram;
    std::unique_ptr<juce::Label> header;
    juce::Rectangle<int> gridBounds;

private:
    void takeGridEvents();
    void pickSource (int id);
    void showSourceLayers (const juce::MemoryBlock& record);
    void copyChosenLayer();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Prg_Copy)
};
