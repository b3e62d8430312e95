/*
 * Carries a grid from a listed set of bank ids, through selection, scrolling and mouse input, to
 * queued event words. setContent and showIds replace the ids and reset the view through
 * placeFirstRow. selectIndex, moveSelection, selectByValue and row presses change the selection
 * and queue words through queueEvent, which appends to events and sends a change message. Presses
 * split by x into the row area and the 30-pixel scroll zone; a drag then moves either the thumb or
 * the rows, and a held press in the zone repeats through the timer until mouseUp. firstRow,
 * scrollPos and lastScroll move together, and paintScrollBar places the thumb from scrollPos.
 */
#include "pickers/OrbGridCore.h"

#include "model/ProgramCategoryNames.h"

namespace
{
    // The bank type code whose records carry a program category; categoryTextAt returns an empty
    // string for any other bank.
    constexpr int programTypeCode = 138;
    // Records shorter than this many bytes get no category text.
    constexpr int categoryMinimumLength = 24;
    constexpr int categoryMinimumSpan = 50;
    // Index into the columns counted from 0, so this is the third width; a pop-up press inside it
    // queues popupOnSecondColumnEvent.
    constexpr int secondColumn = 2;

    // A right button or a held Ctrl key makes a press a pop-up press.
    bool isPopupClick (const juce::MouseEvent& event)
    {
        return event.mods.isRightButtonDown() || event.mods.isCtrlDown();
    }
}

OrbGridCore::OrbGridCore (ObjBankData* bankToList)
    : bank (bankToList)
{
    // Opaque tells JUCE that the grid paints every pixel itself, so nothing behind it is drawn
    // first.
    setOpaque (true);
}

OrbGridCore::~OrbGridCore()
{
    // Stops a scroll repeat that is still running from a press in the scroll zone.
    stopTimer();
}

//==============================================================================
void OrbGridCore::setContent (int kind, int filter)
{
    contentKind = kind;
    contentFilter = filter;
    // No selection is kept: selectedIndex becomes -1 and the view returns to the first row.
    showIds (listIds (kind, filter));
}

void OrbGridCore::setFilteredContent (int kind, int filter)
{
    contentKind = kind;
    contentFilter = filter;
    showIds (listIds (kind, filter), true);
}

// A kept selection lets stepping go on from the chosen object.
void OrbGridCore::showIds (const juce::Array<int>& idsToShow, bool keepSelection)
{
    ids = idsToShow;
    rowCount = ids.size();
    // Only a selection made by selectIndex or a row press can survive. indexOf gives -1 when the
    // new ids no longer list the id, which drops the selection. For example, id 42 found at row 5
    // of the new ids keeps index 5.
    selectedIndex = keepSelection && selectionMade ? ids.indexOf (selectedId) : -1;
    // With row 0 or no row selected, the view starts at the top. Otherwise the selected row
    // becomes the first row, but no later than getMaxFirstRow: with 100 rows and 12 visible, index
    // 30 gives first row 30 and index 95 gives 88.
    placeFirstRow (selectedIndex > 0 ? juce::jmin (selectedIndex, getMaxFirstRow()) : 0);
    repaint();
}

void OrbGridCore::applyListFontsAndColours()
{
    numberFont = 14;
    nameFont = 15;
    categoryFont = 11;
    // An alpha of zero makes paintScrollBar skip its fill behind the track.
    rowFill = juce::Colour (0x00000000);
    selectedFill = juce::Colour (0x22606060);
    numberColour = juce::Colour (0xffaaaaaa);
    nameColour = juce::Colour (0xffcccccc);
    categoryColour = juce::Colour (0xffbbbbbb);
    selNumberColour = juce::Colour (0xffeeeeee);
    selNameColour = juce::Colour (0xffffffff);
    selCategoryColour = juce::Colour (0xffffffff);
}

juce::Array<int> OrbGridCore::listIds (int kind, int filter) const
{
    // Without a bank the list is empty, so showIds sets rowCount to 0.
    return bank != nullptr ? bank->listRecordIds (kind, filter) : juce::Array<int>();
}

void OrbGridCore::selectIndex (int index)
{
    // Negatives and rows at or past rowCount are rejected, so a step past either end changes
    // nothing and queues no highlighted word.
    if (! juce::isPositiveAndBelow (index, rowCount))
        return;

    selectedIndex = index;
    selectedId = idAt (index);
    // selectionMade lets a later setFilteredContent keep this id selected.
    selectionMade = true;
    // Brings the row to the top of the view, clamped to 0 and the last useful first row.
    placeFirstRow (juce::jmax (0, juce::jmin (index, getMaxFirstRow())));
    repaint();
    // Queued last, so the word carries the new selectedId.
    queueEvent (highlightedEvent);
}

void OrbGridCore::moveSelection (int delta)
{
    selectIndex (selectedIndex + delta);
    // The chosen word is queued even when selectIndex ignored the index, and it then carries the
    // previous selectedId.
    queueEvent (chosenEvent);
}

void OrbGridCore::selectByValue (int id, bool notify)
{
    // Every row holding id is visited. A duplicated id ends with the last such row selected and
    // queues a highlighted word per match, plus a chosen word per match with notify.
    for (int row = 0; row < ids.size(); ++row)
    {
        if (ids.getUnchecked (row) != id)
            continue;

        selectIndex (row);

        if (notify)
            queueEvent (chosenEvent);
    }
}

void OrbGridCore::setColumnWidths (const juce::Array<int>& widths)
{
    // Only the index is cleared. selectedId and selectionMade stay, so setFilteredContent can
    // still find the earlier choice.
    selectedIndex = -1;
    placeFirstRow (0);
    // columnCount follows the number of widths; a caller that sets columnCount afterwards
    // overrides it.
    columnCount = widths.size();
    columnWidths = widths;
}

//==============================================================================
int OrbGridCore::getVisibleRows() const noexcept
{
    // Only whole rows count: a height of 476 with 34-pixel rows gives 14.
    return rowHeight > 0 ? getHeight() / rowHeight : 0;
}

bool OrbGridCore::rowsOverflow() const noexcept
{
    // Also false when there is no row height, which hides the thumb and makes scroll-zone presses
    // do nothing.
    return rowHeight > 0 && rowCount > getVisibleRows();
}

std::optional<int> OrbGridCore::getThumbTop() const noexcept
{
    // The thumb travels over the component height less its own height.
    const int track = getHeight() - thumbHeight;

    if (! rowsOverflow() || track <= 0)
        return std::nullopt;

    // scrollPos / thumbRatio, thumbRatio being rows per pixel of track.
    const auto thumbRatio = (float) (rowCount - getVisibleRows()) / (float) track;
    // Example: 100 rows, 14 visible, height 476 and a 43-pixel thumb give a track of 433 and a
    // ratio of 86/433. scrollPos 43 then puts the top at 216, and scrollPos 86 puts it at 433, the
    // bottom of the track.
    return (int) ((float) scrollPos / thumbRatio);
}

int OrbGridCore::idAt (int row) const noexcept
{
    // Rows outside the ids, negative ones included, give id 0.
    return juce::isPositiveAndBelow (row, ids.size()) ? ids.getUnchecked (row) : 0;
}

juce::String OrbGridCore::categoryTextAt (int row) const
{
    const int id = idAt (row);

    // Only program banks get a category, and only for records of at least 24 bytes; everything
    // else gets an empty string.
    if (bank == nullptr || bank->typeCode != programTypeCode || bank->getRecordLength (id) < categoryMinimumLength)
        return {};

    return getProgramCategoryName (bank->readRecordByte (id, bank->categoryOffset, categoryMinimumSpan));
}

int OrbGridCore::getRowsWidth() const noexcept
{
    // juce::Array's operator[] returns 0 past the end, so a grid with fewer than three widths
    // still gets a sum, plus the 4-pixel gap.
    return columnWidths[0] + 4 + columnWidths[1] + columnWidths[2];
}

//==============================================================================
void OrbGridCore::queueEvent (int type)
{
    // gridId fills both grid fields of the word. selectedId is whatever the last selection left,
    // and 1 before any selection.
    events.add (makeEventCode (type, gridId, gridId, channel, selectedId));
    // JUCE coalesces pending change messages, so one callback may find several words queued; the
    // owner has to read them all.
    sendChangeMessage();
}

void OrbGridCore::reportDoubleClick()
{
    // The default double-click report goes to the event queue; a subclass may override this.
    queueEvent (doubleClickEvent);
}

// The position is kept as asked while it lies within the rows; the rows
// follow it, clamped.
void OrbGridCore::scrollTo (int position)
{
    // scrollPos takes the asked position first. Asking for the last position again therefore
    // returns early, without a repaint.
    scrollPos = position;

    if (position == lastScroll)
        return;

    const int maxFirst = getMaxFirstRow();
    const int clamped = juce::jmax (juce::jmin (position, maxFirst), 0);

    // Remember where the scroll ended, not where it was asked to go: a
    // second step past an end then clamps again instead of leaving the
    // thumb outside its track.
    lastScroll = clamped;
    scrollPos = clamped;
    // firstRow stays below rowCount and inside 0..maxFirst. With 5 rows and 12 visible, maxFirst
    // is -7 and every position gives first row 0.
    firstRow = juce::jmax (0, juce::jmin (clamped < rowCount ? clamped : rowCount - 1, maxFirst));
    repaint();
}

// Rows, thumb and the scroll change detector all start from the same row.
void OrbGridCore::placeFirstRow (int row)
{
    firstRow = row;
    scrollPos = row;
    lastScroll = row;
}

//==============================================================================
int OrbGridCore::rowAtY (int y) const noexcept
{
    // Integer division: y 70 with 34-pixel rows gives row firstRow + 2. A press below the last row
    // gives a row past rowCount, which pressRow pulls back.
    return juce::jmax (firstRow + (rowHeight > 0 ? y / rowHeight : 0), 0);
}

void OrbGridCore::mouseDown (const juce::MouseEvent& event)
{
    rowPressed = false;
    thumbDragged = false;

    // Any press takes keyboard focus while the grid is on screen.
    if (isShowing())
        grabKeyboardFocus();

    const int x = event.x;

    // With contentWidth 242, the rows take x 1 to 211 and the scroll zone takes x 213 and up. x 0
    // and x 212 fall in neither.
    if (x >= 1 && x < contentWidth - scrollZoneWidth)
        pressRow (event);
    else if (x > contentWidth - scrollZoneWidth)
        pressScrollZone (event.y);
}

void OrbGridCore::pressRow (const juce::MouseEvent& event)
{
    rowPressed = true;
    int row = rowAtY (event.y);

    // A press below the last row selects the last row. With no rows, the selection is left as it
    // was and nothing is queued.
    if (row >= rowCount)
        row = rowCount - 1;

    if (rowCount >= 1)
    {
        // The selection is set directly, not through selectIndex, so the view does not scroll and
        // only a chosen word is queued, not a highlighted one.
        selectedIndex = row;
        selectedId = idAt (row);
        selectionMade = true;
        queueEvent (chosenEvent);
    }

    repaint();

    // The pop-up word follows the chosen word, so the owner reads the new selection first.
    if (isPopupClick (event))
        reportPopupClick (event.x);
}

void OrbGridCore::reportPopupClick (int x)
{
    // The search starts past the last column, so an x that lies on a boundary or in no column
    // reports popupElsewhereEvent.
    int column = columnCount;

    // Only columns that have both a count and a width are walked, and x must lie strictly inside a
    // column. With widths 50, 180, 0, x 60 is in column 1 and x 50 is in none.
    for (int c = 0, start = 0; c < juce::jmin (columnCount, columnWidths.size()); ++c)
    {
        const int width = columnWidths.getUnchecked (c);

        if (start < x && x < start + width)
        {
            column = c;
            break;
        }

        start += width;
    }

    queueEvent (column == secondColumn ? popupOnSecondColumnEvent : popupElsewhereEvent);
}

void OrbGridCore::pressScrollZone (int y)
{
    // Without overflow there is no thumb, and presses in the zone are ignored.
    if (! rowsOverflow())
        return;

    const auto thumbTop = getThumbTop();
    const int top = thumbTop.value_or (0);

    // A press strictly inside the thumb only arms a drag, which mouseDrag carries out; nothing
    // scrolls yet.
    if (thumbTop.has_value() && top < y && y < top + thumbHeight)
    {
        thumbDragged = true;
        return;
    }

    if (y < top)
    {
        // Direction 1 steps up one row per tick and 0 steps down; timerCallback repeats the step
        // every 200 ms until mouseUp stops it.
        repeatDirection = 1;
        scrollTo (scrollPos - 1);
        startTimer (repeatMilliseconds);
    }
    else if (y > top + thumbHeight)
    {
        repeatDirection = 0;
        scrollTo (scrollPos + 1);
        startTimer (repeatMilliseconds);
    }
}

void OrbGridCore::mouseDrag (const juce::MouseEvent& event)
{
    if (thumbDragged)
        dragThumb (event.y);
    else if (rowPressed)
        dragRows (event.y);
}

void OrbGridCore::dragThumb (int y)
{
    // Unlike getThumbTop, this track is measured over the whole visible rows, not the full height.
    const int track = getVisibleRows() * rowHeight - thumbHeight;

    if (track <= 0)
        return;

    const auto thumbRatio = (float) (rowCount - getVisibleRows()) / (float) track;
    // With the 43-pixel thumb, any y up to 23 gives a travel of 0 and scroll position 0.
    int travelled = juce::jmax (y - thumbHeight + 20, 0);

    // Travel beyond the track is held to one pixel past it, and scrollTo clamps whatever position
    // results.
    if (travelled > track)
        travelled = track + 1;

    // Example: 100 rows, 14 visible, 34-pixel rows and a 43-pixel thumb give a track of 433. y 240
    // then travels 217 pixels, which is scroll position 43.
    scrollTo ((int) (thumbRatio * (float) travelled));
}

// Dragging past the top or bottom edge pulls one more row into view; the
// selection and the scroll bar stay where they are.
void OrbGridCore::dragRows (int y)
{
    const int maxFirst = getMaxFirstRow();
    const int before = firstRow;

    // Below the bottom edge, each drag event moves the view one row further, no later than the
    // last useful first row.
    if (y > getHeight() && firstRow >= -1)
        firstRow = juce::jmax (0, juce::jmin (firstRow + 1 < rowCount ? firstRow + 1 : rowCount - 1, maxFirst));

    // Above the top edge, each drag event moves the view one row back while firstRow is at least
    // 1.
    if (y < 0 && firstRow >= 1)
        firstRow = juce::jmax (0, juce::jmin (juce::jmin (rowCount, firstRow) - 1, maxFirst));

    if (firstRow != before)
        repaint();
}

void OrbGridCore::mouseUp (const juce::MouseEvent&)
{
    // Ends any scroll repeat. The drag flags stay set until the next mouseDown clears them.
    stopTimer();
}

void OrbGridCore::mouseDoubleClick (const juce::MouseEvent&)
{
    // A virtual call, so a subclass can route the double click elsewhere.
    reportDoubleClick();
}

void OrbGridCore::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // A negative deltaY moves one row further. Each wheel event moves exactly one row, however far
    // the wheel turned.
    if (wheel.deltaY < 0.0f)
        scrollTo (scrollPos + 1);
    else if (wheel.deltaY > 0.0f)
        scrollTo (scrollPos - 1);
}

void OrbGridCore::timerCallback()
{
    // Uses the same direction codes that pressScrollZone set.
    scrollTo (repeatDirection == 1 ? scrollPos - 1 : scrollPos + 1);
}

// Nothing to lay out: the visible rows and the thumb are worked out from getHeight each time they
// are needed.
void OrbGridCore::resized()
{
}

//==============================================================================
void OrbGridCore::paintScrollBar (juce::Graphics& g, const juce::Image& thumb) const
{
    // The track starts just right of the rows, at contentWidth + thumbWidth/18 + 1, which is 245
    // with the defaults 242 and 36. It is thumbWidth - 12 wide, 24 pixels here, and full height.
    const juce::Rectangle<float> track ((float) (contentWidth + thumbWidth / 18 + 1), 0.0f,
                                        (float) (thumbWidth - 12), (float) getHeight());
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (track, 3.0f);
    g.setColour (juce::Colour (0x5a4b4f57));
    g.drawRoundedRectangle (track, 3.0f, 2.1f);

    // A fully transparent rowFill (ARGB 0) skips the fill behind the track.
    if (rowFill.getARGB() != 0)
    {
        g.setColour (rowFill);
        g.fillRect (contentWidth, 0, thumbWidth - 2, getVisibleRows() * rowHeight);
    }

    // The thumb is drawn only when the rows overflow and the track has room. It takes the top-left
    // thumbWidth by thumbHeight of the image.
    if (const auto thumbTop = getThumbTop())
    {
        g.setOpacity (1.0f);
        g.drawImage (thumb, contentWidth + thumbWidth / 18, *thumbTop, thumbWidth, thumbHeight,
                     0, 0, thumbWidth, thumbHeight);
    }
}
