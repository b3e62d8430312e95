#pragma once

#include "setup_editor/ZoneKeyClass.h"

#include "widgets/TesCont.h"
#include "widgets/courtain.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class ObjMultiClass;

// The 16-row zone table of a setup: per zone its program, its key range as
// two notes and as a strip over a small keyboard, dimmed when the zone is not
// active. In edit mode the controls edit the current setup and send their own
// changes; in selection mode a press on a row only selects it. Either way the
// table's change message means a row was selected.
class ZonesArray : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 16;

    ZonesArray (MidiCntrState* model, bool selectionMode);
    ~ZonesArray() override;

    // Hides and shows again every row's program, key controls and strip.
    void showAllRows();

    // Shows the zones of the given setup; nothing is sent.
    void loadSetup (ObjMultiClass& setup);

    int getZoneCount() const noexcept { return zoneCount; }
    bool isSelectionMode() const noexcept { return selectionMode; }

    TesCont& getProgram (int row) { return *programs[row]; }
    TesCont& getKeyLow (int row) { return *keyLows[row]; }
    TesCont& getKeyHigh (int row) { return *keyHighs[row]; }
    TesCont& getStatus (int row) { return *statuses[row]; }
    ZoneKeyClass& getKeyStrip (int row) { return *keyStrips[row]; }
    courtain& getOverlay (int row) { return *overlays[row]; }

    void mouseDown (const juce::MouseEvent&) override {}
    void resized() override {}
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // The row the user selected, -1 for none; the owner may reset it.
    int selectedRow = -1;

private:
    void buildRow (int row);
    void setRowShown (int row, bool shown);
    void placeOverlay (int row);
    void selectRow (int row, bool withRepaint);
    void keyControlChanged (int row, bool lowMoved);
    void keyStripMoved (int row);

    MidiCntrState* model;
    juce::OwnedArray<TesCont> programs;
    int zoneCount = 1;
    const bool selectionMode;
    juce::OwnedArray<courtain> overlays;
    juce::OwnedArray<TesCont> keyLows, keyHighs, statuses;
    juce::OwnedArray<ZoneKeyClass> keyStrips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZonesArray)
};
