#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The arpeggiator preset grid: one row per arpeggiator object of the bank
// (id, name and kind), drawn into an off-screen canvas, with a scroll bar of
// its own (thumb drag, auto-repeat while held, wheel). A press on a row
// queues event 7 with the row's id, a double click event 13 (done); the
// frame drains the queue after each change message.
class ArpPGrid : public juce::Component,
                 public juce::Timer,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    static constexpr int choiceEvent = 7, doneEvent = 13;
    static constexpr int popupInColumnsEvent = 91, popupElsewhereEvent = 88;
    static constexpr int repeatMilliseconds = 200;

    explicit ArpPGrid (MidiCntrState* model);
    ~ArpPGrid() override;

    // Reads the rows from the arpeggiator bank; they do not follow later changes.
    void loadRows();

    juce::String getRowNumberText (int row) const;
    // The kind text of a record: "CLASSIC", "STEP. SEQ: " and its step count, or empty.
    juce::String getKindText (int id) const;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override;
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    int getVisibleRows() const noexcept { return rowHeight > 0 ? height / rowHeight : 0; }
    int getMaxFirst() const noexcept    { return rowCount - getVisibleRows(); }
    int getThumbY() const noexcept      { return thumbY; }

    juce::Array<EventCode> events;
    int listWidth = 330;
    int selectedRow = -1;
    int rowCount = 0;
    int columnCount = 2;
    juce::Array<int> ids;
    int selectedId = 1;
    int firstRow = 0;
    int scrollTarget = 0;
    int repeatDirection = 0;   // 1 up, 0 down
    int thumbHeight = 43;
    int scrollBarWidth = 36;
    int rowHeight = 34;
    juce::Array<int> columnWidths { 40, 160, 120, 0 };

private:
    void scrollToTarget (int target);
    void queueEvent (int type);
    void selectRowAt (int y);
    void startRepeat (int direction);
    int listSpan() const noexcept;
    void paintRow (juce::Graphics& g, int r);
    void paintScrollBar (juce::Graphics& g);

    MidiCntrState* model;
    int width = 0, height = 0;
    juce::Colour rowColour { 0x00000000 }, selectedRowColour { 0x22606060 };
    juce::Colour idColour { 0xffaaaaaa }, nameColour { 0xffcccccc }, kindColour { 0xffff8000 };
    juce::Colour selectedIdColour { 0xffeeeeee }, selectedNameColour { 0xffffffff }, selectedKindColour { 0xffff8000 };
    float rowsPerPixel = 0.0f;
    int lastTarget = 0;
    int thumbY = 0;
    int idFontSize = 14, nameFontSize = 15, kindFontSize = 12;
    bool listDragging = false, thumbDragging = false;
    juce::Image backgroundImage, thumbImage, canvas;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpPGrid)
};
