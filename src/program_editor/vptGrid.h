#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
struct ProgramVptData;

// The rows of the virtual parameter table: one per entry of a channel
// program's virtual parameter list, with its id, name, sub-system, assigned
// control and entry value. A press selects a cell; on a row with content,
// the control-number and value columns ask the page for value entry (the
// word 6 and a change message). Dragging past an edge and the wheel scroll
// by one row.
class vptGrid : public juce::Component, public juce::Timer, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCapacity = 39;
    static constexpr int rowHeight = 36;
    static constexpr int columnCount = 7;
    static constexpr int contentWidth = 775;
    static constexpr int thumbHeight = 43;
    static constexpr EventCode entryRequestWord = 6;

    explicit vptGrid (MidiCntrState* model);
    ~vptGrid() override;

    // The text of a cell of a channel's program; empty past the rows with
    // content or for a column above 5.
    juce::String cellText (int channel, int row, int column) const;
    // The number an editable cell shows: the entry value in column 5, the
    // assigned control's number in column 4; 0 past the rows with content.
    int cellNumber (int channel, int row, int column) const;

    // The rows with content: the program's entries, at most rowCapacity.
    int rowCount() const;
    int visibleRows() const noexcept { return getHeight() / rowHeight; }
    int lastFirstRow() const noexcept { return juce::jmax (0, rowCapacity - visibleRows()); }
    // Moves the first shown row, kept within 0 .. lastFirstRow().
    void setFirstRow (int row);

    void paint (juce::Graphics& g) override;
    void resized() override;

    // The picture under the rows, at 0xe6 over whatever lies beneath the grid.
    // An owner whose backdrop never changes beneath the grid draws this into
    // that backdrop once and says so, which spares a blend over the whole grid
    // on every paint; the pixels come out the same.
    void paintBackground (juce::Graphics& g) const;
    void setBackgroundDrawnByOwner (bool drawnByOwner) noexcept { backgroundDrawnByOwner = drawnByOwner; }
    bool isBackgroundDrawnByOwner() const noexcept { return backgroundDrawnByOwner; }
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void timerCallback() override { stopTimer(); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState* model;
    juce::Array<int> columnWidths;
    juce::Array<int> columnX;
    juce::Array<int> justification;
    int selectedRow = -1;
    int selectedColumn = 0;
    juce::Array<EventCode> events;
    int channel = 0;
    int firstRow = 0;
    int scrollPos = 0;
    int pressY = 0, pressX = 0;
    bool pressed = false;
    int lastScroll = 0;
    float thumbRatio = 0.0f;

private:
    int columnAt (int x) const;
    // The channel program's entries when the row has content, else nullptr.
    const ProgramVptData* entriesWithRow (int channel, int row) const;
    void paintRow (juce::Graphics& g, int k);

    juce::Image background, thumb, scrollTrack, divider;
    bool backgroundDrawnByOwner = false;
    juce::Font textFont{"Arial", 15.0f, juce::Font::bold};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (vptGrid)
};
