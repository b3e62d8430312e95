#pragma once

#include "model/ProgramEntryTable.h"
#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LscrollClass;
class MidiCntrState;
class OrbBut;
class TesCont;
class vptGrid;

// The "Virtual Parameter Table" page of one channel's program: the table of
// its entries, a scroll bar and EXIT. A click on an entry's controller
// number or value opens value entry through a hidden control, which sends
// the new value to the instrument itself; the page writes it into the edit
// buffer. EXIT and value-entry requests go up to the owner as event words.
class VinfoPclass : public juce::Component,
                    public juce::ChangeListener,
                    public orbbutListener,
                    public juce::ChangeBroadcaster
{
public:
    enum ButtonPosition
    {
        editPosition,
        writePosition,
        exitPosition
    };
    enum ButtonId
    {
        editId = 968,
        writeId = 969,
        exitId = 1111
    };
    static constexpr int closeWord = 13;
    static constexpr int designWidth = 950, designTop = 80;
    // The group codes of the entry control: which entry byte it edits.
    static constexpr int valueGroup = 1, controllerGroup = 2;

    explicit VinfoPclass (MidiCntrState* model);
    ~VinfoPclass() override;

    // Shows the page for a channel over the area below the app bar of a
    // window of the given size.
    void showForChannel (int channel, int windowWidth, int windowHeight);
    // Hides the page and parks it off-screen.
    void park();

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    MidiCntrState* model;
    juce::Array<EventCode> events;
    int channel = 0;
    bool shown = false;
    juce::Rectangle<int> savedBounds;
    TesCont* entryControl = nullptr;
    LscrollClass* scrollBar = nullptr;
    juce::Array<OrbBut*> buttons;
    OrbBut* lastButton = nullptr;
    int xOffset = 0, yOffset = 0, layoutWidth = 0;
    float scale = 1.0f;
    vptGrid* grid = nullptr;

private:
    juce::Image backdrop;
    juce::Rectangle<int> backdropGridBounds;

    juce::Image renderBackdrop() const;
    void handleGridWords();
    void askForEntry (int row, int column);
    void handleEntryControl();
    void shareEntryChange (int row, ProgramEntryTable::EntryByte byte);
    void followScrollBar();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VinfoPclass)
};
