#pragma once

#include "model/ObjBankData.h"
#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

// What every list grid shares: the rows of one bank (object ids chosen by a
// content kind and filter), the selection, the scroll position with its
// 30-pixel scroll bar, the mouse and wheel handling and the event words.
// Subclasses draw the rows (paint) and may list ids from elsewhere
// (listIds) or report a double click their own way (reportDoubleClick).
//
// How an owner uses a grid:
//   1. create it over a bank, set rowHeight, fonts, colours, contentWidth,
//      setColumnWidths (then columnCount), designRect, bounds, channel, gridId;
//   2. listen to it (juce::ChangeBroadcaster) and call setContent;
//   3. drive it with selectIndex, moveSelection and selectByValue;
//   4. in its change callback read `events` in order and empty it.
// Every report is one word makeEventCode (type, gridId, gridId, channel,
// selectedId) followed by a change message: 14 highlighted (selectIndex),
// 7 chosen (row press, moveSelection, selectByValue with notify), 13 double
// click, 88 / 91 a pop-up click on column 2 / any other column. A grid never
// talks to the instrument.
class OrbGridCore : public juce::Component,
                    public juce::Timer,
                    public juce::ChangeBroadcaster
{
public:
    enum EventType
    {
        chosenEvent = 7,
        doubleClickEvent = 13,
        highlightedEvent = 14,
        popupOnSecondColumnEvent = 88,
        popupElsewhereEvent = 91
    };

    static constexpr int scrollZoneWidth = 30;
    static constexpr int repeatMilliseconds = 200;

    explicit OrbGridCore (ObjBankData* bankToList);
    ~OrbGridCore() override;

    // Lists the ids of (kind, filter) from the bank; no selection, top row
    // first; queues nothing.
    void setContent (int kind, int filter);
    // The same for a filter the user picked: the chosen object stays
    // selected, in view, while the new content lists it.
    void setFilteredContent (int kind, int filter);
    // Shows these ids instead, as setContent would but keeping the content
    // kind and filter: no selection (unless kept), top row first; queues nothing.
    void showIds (const juce::Array<int>& idsToShow, bool keepSelection = false);
    // The fonts (14, 15, 11) and the ten colours every list look shares.
    void applyListFontsAndColours();
    // Selects a row and brings it into view; ignored outside the rows.
    void selectIndex (int index);
    // selectIndex (selectedIndex + delta), then always a chosen word.
    void moveSelection (int delta);
    // selectIndex on every row holding id; with notify a chosen word each.
    void selectByValue (int id, bool notify);
    // New columns: no selection, top row first; columnCount = widths.size().
    void setColumnWidths (const juce::Array<int>& widths);

    int getSelectedIndex() const noexcept   { return selectedIndex; }
    int getSelectedId() const noexcept      { return selectedId; }
    int getFirstRow() const noexcept        { return firstRow; }
    int getScrollPos() const noexcept       { return scrollPos; }
    int getContentKind() const noexcept     { return contentKind; }
    int getContentFilter() const noexcept   { return contentFilter; }
    const juce::Array<int>& getIds() const noexcept           { return ids; }
    const juce::Array<int>& getColumnWidths() const noexcept  { return columnWidths; }
    ObjBankData* getBank() const noexcept   { return bank; }

    // Whole rows in view (0 when rowHeight is 0) and the last useful first row.
    int getVisibleRows() const noexcept;
    int getMaxFirstRow() const noexcept     { return rowCount - getVisibleRows(); }
    // Whether the rows need the scroll bar's thumb.
    bool rowsOverflow() const noexcept;
    // The thumb's top at the current scroll position; empty without a thumb.
    std::optional<int> getThumbTop() const noexcept;
    // The object id of a row; 0 for a row outside the ids.
    int idAt (int row) const noexcept;
    // The program category of a row's record; empty for every other bank.
    juce::String categoryTextAt (int row) const;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void resized() override;
    void timerCallback() override;

    // Drained by the owner in its change callback.
    juce::Array<EventCode> events;

    // Written by the owner before the first setContent.
    int channel = 0;
    int gridId = 0;
    int contentWidth = 242;
    int rowHeight = 0;
    int rowCount = 0;
    int columnCount = 0;
    int numberFont = 0, nameFont = 0, categoryFont = 0;
    juce::Colour rowFill, selectedFill;
    juce::Colour numberColour, nameColour, categoryColour;
    juce::Colour selNumberColour, selNameColour, selCategoryColour;
    juce::Rectangle<int> designRect;
    int thumbHeight = 43, thumbWidth = 36;

protected:
    // The ids that setContent lists.
    virtual juce::Array<int> listIds (int kind, int filter) const;
    virtual void reportDoubleClick();

    void queueEvent (int type);
    // Rows drawn by paint: firstRow + k for k below this.
    int getPaintedRowCount() const noexcept { return juce::jmin (getVisibleRows(), rowCount); }
    // The x where the columns end (the first three widths and a 4-pixel gap).
    int getRowsWidth() const noexcept;
    // The scroll track and, when the rows overflow, the thumb image; the
    // track and thumb of every grid look alike.
    void paintScrollBar (juce::Graphics& g, const juce::Image& thumb) const;

    ObjBankData* const bank;

private:
    void scrollTo (int position);
    void placeFirstRow (int row);
    void pressRow (const juce::MouseEvent& event);
    void pressScrollZone (int y);
    void reportPopupClick (int x);
    void dragThumb (int y);
    void dragRows (int y);
    int rowAtY (int y) const noexcept;

    int contentKind = 0, contentFilter = 0;
    int selectedIndex = -1;
    juce::Array<int> ids;
    int selectedId = 1;
    bool selectionMade = false;   // selectedId names an object the user or the owner chose
    int firstRow = 0;
    int scrollPos = 0;
    int lastScroll = 0;
    int repeatDirection = 0;
    juce::Array<int> columnWidths;
    bool rowPressed = false, thumbDragged = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrbGridCore)
};
