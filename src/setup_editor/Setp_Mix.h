#pragma once

#include "widgets/EventCode.h"
#include "widgets/LscrollClass.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class MidiCntrState;

// The MIX page of the setup editor: status, program, volume, pan and
// transpose of every zone, four zones at a time in columns, a strip picking
// the group of four. Every edit is sent by its control and written into the
// zone's data; a muted zone shows only its status. The editor reloads the
// controls when zone data arrives.
class Setp_Mix : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    // The row codes that clickedRow reports.
    enum Row
    {
        statusRow = 0,
        programRow = 1,
        volumeRow = 2,
        panRow = 3,
        transposeRow = 4
    };
    static constexpr int zoneTotal = 16, zonesPerPage = 4;

    explicit Setp_Mix (MidiCntrState* model);
    ~Setp_Mix() override;

    // Shows zones 4 page to 4 page + 3 in the columns and parks the others.
    void showZonePage (int page);
    juce::Image renderBackground (int width, int height);
    // Re-arranges the columns when the source is a Status control.
    void statusChanged (juce::ChangeBroadcaster* source);

    void paint (juce::Graphics& g) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    juce::Array<EventCode> events;
    int clickedRow = 0, clickedZone = 0;
    juce::OwnedArray<TesCont> statusControls, volumeControls, panControls, programControls, transposeControls;
    int currentPage = 0;
    std::unique_ptr<LscrollClass> pageSelector;
    juce::Rectangle<int> area;

private:
    struct RowOfControls
    {
        juce::OwnedArray<TesCont>& controls;
        int code;
    };
    // In the order the page looks for an edited control.
    std::array<RowOfControls, 5> rowsInSearchOrder();

    void createZoneControls (int zone);
    void handleControlMessage (TesCont& control, int rowCode, int zone);
    void placeColumn (int zone, int columnX);
    void parkZone (int zone);

    MidiCntrState* model;
    float fontScale = 1.0f;
    int columnOriginX = 30;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Mix)
};
