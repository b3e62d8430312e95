#pragma once

#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class ObjMultiClass;
class OrbBut;
class OrbGrid;
class ZonesArray;

// The full-window dialog that copies one zone of a stored setup into a zone
// of the current setup: the user picks a setup in the list, its zones appear
// in the zone table, and each press on a zone copies it at once into the
// target zone and to the instrument. The target buttons choose the target;
// EXIT queues a close word (type 13) for the owner.
class Stp_Copy : public juce::Component,
                 public orbbutListener,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    static constexpr int exitId = 1111, cancelId = 1113;
    static constexpr int closedEvent = 13;
    static constexpr int height = 768;
    static constexpr int targetCount = 16;
    static constexpr int tableX = 342, tableY = 74, tableWidth = 594;
    const juce::Rectangle<int> gridDesign{0, 0, 274, 680};
    const juce::Rectangle<int> titleBand{60, 10, 400, 14};

    Stp_Copy (MidiCntrState* model, int targetZone);
    ~Stp_Copy() override;

    // The source's name, the selected row's zone number and program; empty
    // without a selected row.
    juce::String zoneText() const;
    // "Copy to <current setup> Zone <target> From:".
    juce::String titleText() const;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    int targetZone;
    MidiCntrState* model;
    juce::OwnedArray<OrbBut> actionButtons; // EXIT, CANCEL
    bool shown = false;                     // set by the owner; nothing is painted before
    std::unique_ptr<OrbGrid> grid;
    juce::Array<EventCode> events;
    juce::OwnedArray<OrbBut> targetButtons; // "1" to "16"
    std::unique_ptr<ZonesArray> zoneTable;
    juce::String sourceName;
    int sourceId = -1;
    bool zonesShown = false;
    std::unique_ptr<ObjMultiClass> sourceSetup;
    std::unique_ptr<juce::Label> status;
    juce::Rectangle<int> gridFrame; // set by the owner with the grid's bounds

private:
    void buildActionButtons();
    void buildGrid();
    void buildStatusLine();
    void buildTargetButtons();

    void takeGridEvents();
    void chooseSource (int id);
    void copySelectedZone();
    void selectTarget (int zone);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Stp_Copy)
};
