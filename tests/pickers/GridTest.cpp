// The list grid: its words, content and selection steps, presses, drags,
// wheel and scroll repeat, degenerate sizes and the pixels that matter.
#include "PickerTestSupport.h"

#include "model/ProgramCategoryNames.h"
#include "support/MessageLoop.h"

using namespace PickerTest;
using namespace WidgetTest;

TEST (ListGridWords, CarryTypeGridIdChannelAndId)
{
    struct Case { int gridId, channel, id; };
    // The cases reach gridId 2047, channel 15 and id 8191, which fill bits 20 to 30, 16 to 19 and
    // 0 to 12 of expectedWord's layout without overlap.
    const Case cases[] { { 163, 0, 1 }, { 0, 15, 40 }, { 11, 9, 4096 }, { 2047, 15, 8191 }, { 114, 1, 40 } };

    for (const auto& c : cases)
    {
        ListGrid list (namedRecords ({ 1, 40, 4096, 8191 }));
        list.grid.gridId = c.gridId;
        list.grid.channel = c.channel;
        list.grid.selectByValue (c.id, true);
        // After selecting the id, the double click leaves three words, types 14, 7 and 13, each
        // carrying the same grid, channel and id.
        list.grid.mouseDoubleClick (mouseAt (list.grid, 20, 5));

        const juce::Array<EventCode> expected { expectedWord (14, c.gridId, c.channel, c.id),
                                                expectedWord (7, c.gridId, c.channel, c.id),
                                                expectedWord (13, c.gridId, c.channel, c.id) };
        EXPECT_EQ (list.grid.events, expected) << c.gridId << " " << c.id;
    }
}

// New content starts over: nothing selected, the list at its top.
TEST (ListGridContent, SetContentListsAndResetsWithoutWords)
{
    ListGrid list (namedRecordsUpTo (40));
    // Selecting index 30 of 40 scrolls the view, so the reset below has something to undo.
    list.grid.selectIndex (30);
    ASSERT_EQ (list.grid.getSelectedIndex(), 30);
    ASSERT_GT (list.grid.getFirstRow(), 0);
    ASSERT_GT (list.grid.getScrollPos(), 0);
    list.grid.events.clear();

    // Content kind 1 lists the bank's ids for that kind and filter, clears the selection and
    // scrolls to the top without queuing a word.
    list.grid.setContent (1, 0);

    EXPECT_EQ (list.grid.getContentKind(), 1);
    EXPECT_EQ (list.grid.getSelectedIndex(), -1);
    EXPECT_EQ (list.grid.getFirstRow(), 0);
    EXPECT_EQ (list.grid.getScrollPos(), 0);
    EXPECT_EQ (list.grid.getIds(), list.holder.bank.listRecordIds (1, 0));
    EXPECT_EQ (list.grid.rowCount, 40);
    EXPECT_TRUE (list.grid.events.isEmpty());
}

// A new filter keeps the chosen object selected, in view, while it is listed;
// a step then goes on from it.
TEST (ListGridContent, AFilterKeepsTheChosenObjectWhileItIsListed)
{
    struct Case
    {
        const char* what;
        std::vector<juce::Array<int>> filters; // shown one after another
        // chosenId is selected before the filters (0 selects nothing). selectedIndex and firstRow
        // are expected after the last filter, and afterStep is the id one step on.
        int chosenId, selectedIndex, firstRow, afterStep;
    };

    // Ids first to last, both included.
    const auto upTo = [] (int last, int first = 1)
    {
        juce::Array<int> ids;
        for (int id = first; id <= last; ++id)
            ids.add (id);
        return ids;
    };

    // In 1 to 40, id 31 is index 30 and the view clamps to 26 = 40 - 14. In 20 to 40 it is index
    // 11 with first row 21 - 14 = 7. Left out, nothing is selected, so a step picks the first id.
    const Case cases[] = {
        {"listed", {upTo (40)}, 31, 30, 26, 32},
        {"moved up the list", {upTo (40, 20)}, 31, 11, 7, 32},
        {"left out: a step starts at the top", {upTo (20)}, 31, -1, 0, 1},
        {"left out, then listed again", {upTo (20), upTo (40)}, 31, 30, 26, 32},
        {"nothing chosen", {upTo (40)}, 0, -1, 0, 1},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ListGrid list (namedRecordsUpTo (40));
        // A chosenId of 0 leaves the grid with no selection.
        if (c.chosenId > 0)
            list.grid.selectByValue (c.chosenId, true);

        for (const auto& ids : c.filters)
            list.grid.showIds (ids, true);

        EXPECT_EQ (list.grid.getSelectedIndex(), c.selectedIndex);
        EXPECT_EQ (list.grid.getFirstRow(), c.firstRow);

        list.grid.moveSelection (1);
        EXPECT_EQ (list.grid.getSelectedId(), c.afterStep);
    }
}

TEST (ListGridSelection, IndexesClampTheFirstRowAndIgnoreOutsiders)
{
    struct Case { int records, index, selected, firstRow; };
    // A selected row is brought to the top where the list allows: index 10 gives first row 10,
    // while index 39 stops at 40 - 14 = 26.
    const Case cases[] {
        { 5, 4, 4, 0 },      // a short list never scrolls
        { 40, 10, 10, 10 },
        { 40, 39, 39, 26 },  // the last row ends the view
        { 40, 40, -1, 0 },   // outside: nothing
        { 40, -1, -1, 0 },
        { 0, 0, -1, 0 },
    };

    for (const auto& c : cases)
    {
        ListGrid list (namedRecordsUpTo (c.records));
        list.grid.selectIndex (c.index);
        EXPECT_EQ (list.grid.getSelectedIndex(), c.selected) << c.records << " " << c.index;
        EXPECT_EQ (list.grid.getFirstRow(), c.firstRow) << c.records << " " << c.index;
        // Each real selection queues exactly one word; an index outside the list queues none.
        EXPECT_EQ (list.grid.events.size(), c.selected >= 0 ? 1 : 0);
    }
}

TEST (ListGridSelection, MovesAlwaysConfirmAndValueSearchesNotifyOnlyWhenAsked)
{
    ListGrid list (namedRecords ({ 3, 5, 9 }));

    // With nothing selected no row is chosen, yet one type 7 word is queued, with id 1 though no
    // record 1 exists.
    list.grid.moveSelection (-1); // nothing selected: nothing moves
    EXPECT_EQ (list.grid.getSelectedIndex(), -1);
    EXPECT_EQ (typesOf (list.grid.events), (std::vector<int> { 7 }));
    EXPECT_EQ (list.grid.events[0], expectedWord (7, 163, 0, 1));

    list.grid.events.clear();
    // From no selection, a step of 1 reaches id 3, then 2 reaches 9, each queuing 14 and 7. The
    // step past the end stays on 9 and queues only a 7.
    list.grid.moveSelection (1);
    list.grid.moveSelection (2);
    list.grid.moveSelection (1); // past the end: the same id again
    EXPECT_EQ (list.grid.getSelectedId(), 9);
    EXPECT_EQ (typesOf (list.grid.events), (std::vector<int> { 14, 7, 14, 7, 7 }));
    EXPECT_EQ (list.grid.events.getLast(), expectedWord (7, 163, 0, 9));

    list.grid.events.clear();
    // Id 4 is not listed, so neither call selects or queues anything; listed id 5 with false
    // queues a single 14.
    list.grid.selectByValue (4, true);
    list.grid.selectByValue (4, false);
    EXPECT_TRUE (list.grid.events.isEmpty());
    list.grid.selectByValue (5, false);
    EXPECT_EQ (typesOf (list.grid.events), (std::vector<int> { 14 }));

    // Setting column widths drops the selection and sets the column count to the number of widths.
    list.grid.setColumnWidths ({ 60, 100, 20 });
    EXPECT_EQ (list.grid.getSelectedIndex(), -1);
    EXPECT_EQ (list.grid.columnCount, 3);
}

TEST (ListGridPress, RowsBordersAndPopupColumns)
{
    const auto plain = juce::ModifierKeys();
    struct Case { float x, y; juce::ModifierKeys mods; int selected; std::vector<int> types; };
    // Rows are 34 high, so y 40 falls in row 1 and y 75 in row 2. A right press or control-click
    // selects the row and adds a popup word: 91 inside a column, 88 on the border at x 50.
    const std::vector<Case> cases {
        { 1, 0, plain, 0, { 7 } },
        { 0, 0, plain, -1, {} },               // left of the rows
        { 212, 40, plain, -1, {} },            // the gap before the scroll zone
        { 100, 75, plain, 2, { 7 } },
        { 100, 470, plain, 4, { 7 } },         // below the rows: the last one
        { 40, 40, rightButton, 1, { 7, 91 } },
        { 100, 40, controlClick, 1, { 7, 91 } },
        { 50, 40, rightButton, 1, { 7, 88 } }, // on the border of the first two columns
    };

    for (const auto& c : cases)
    {
        ListGrid list (namedRecordsUpTo (5));
        list.grid.mouseDown (mouseAt (list.grid, c.x, c.y, {}, c.mods));
        EXPECT_EQ (list.grid.getSelectedIndex(), c.selected) << c.x << ", " << c.y;
        EXPECT_EQ (typesOf (list.grid.events), c.types) << c.x << ", " << c.y;
    }
}

TEST (ListGridPress, EmptyListTakesNoRowButStillReportsAPopup)
{
    ListGrid list ({});
    // With no rows a plain press queues nothing, but a right press still reports the popup word,
    // id 1.
    list.grid.mouseDown (mouseAt (list.grid, 20, 20));
    EXPECT_TRUE (list.grid.events.isEmpty());

    list.grid.mouseDown (mouseAt (list.grid, 20, 20, {}, rightButton));
    EXPECT_EQ (list.grid.events, (juce::Array<EventCode> { expectedWord (91, 163, 0, 1) }));
}

TEST (ListGridScroll, WheelStepsAndStopsAtTheEnds)
{
    // Twenty records with 14 in view give first rows 0 to 6. A delta of -1 scrolls down one row,
    // +1 up one, 0 not at all, and the scroll position follows the first row.
    ListGrid list (namedRecordsUpTo (20)); // 14 in view: first rows 0 to 6

    struct Step { float delta; int firstRow; };
    const Step steps[] { { -1, 1 }, { -1, 2 }, { 0, 2 }, { 1, 1 }, { 1, 0 }, { 1, 0 }, { 1, 0 }, { -1, 1 } };

    for (const auto& s : steps)
    {
        wheel (list.grid, s.delta);
        EXPECT_EQ (list.grid.getFirstRow(), s.firstRow);
        EXPECT_EQ (list.grid.getScrollPos(), s.firstRow);
    }

    // Ten more steps down stop at the last first row, 6.
    for (int i = 0; i < 10; ++i)
        wheel (list.grid, -1);

    EXPECT_EQ (list.grid.getFirstRow(), 6);
    EXPECT_EQ (list.grid.getScrollPos(), 6);

    ListGrid shortList (namedRecordsUpTo (5));
    // Five rows fit in view, so the wheel has nothing to scroll.
    wheel (shortList.grid, -1);
    EXPECT_EQ (shortList.grid.getFirstRow(), 0);
}

TEST (ListGridScroll, ScrollZoneStepsRepeatsAndDragsTheThumb)
{
    ListGrid shortList (namedRecordsUpTo (5));
    // A list that fits draws no thumb, so a press in the scroll zone starts no repeat timer.
    shortList.grid.mouseDown (mouseAt (shortList.grid, 250, 300));
    EXPECT_FALSE (shortList.grid.isTimerRunning());

    ListGrid list (namedRecordsUpTo (40)); // thumb at 0 .. 43, first rows 0 to 26
    // A press below the thumb steps one row at once, then the timer keeps stepping until release.
    list.grid.mouseDown (mouseAt (list.grid, 250, 300));
    EXPECT_EQ (list.grid.getFirstRow(), 1);
    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return list.grid.getFirstRow() >= 3; }, 3000));
    list.grid.mouseUp (mouseAt (list.grid, 250, 300));
    const int released = list.grid.getFirstRow();
    // After release the timer must have stopped, so 450 ms later the first row is unchanged;
    // scrolling queues no words.
    MessageLoop::pump (450);
    EXPECT_EQ (list.grid.getFirstRow(), released);
    EXPECT_TRUE (list.grid.events.isEmpty());

    // A press above the thumb steps one row back.
    list.grid.mouseDown (mouseAt (list.grid, 250, 2)); // above the thumb
    list.grid.mouseUp (mouseAt (list.grid, 250, 2));
    EXPECT_EQ (list.grid.getFirstRow(), released - 1);

    const int thumbTop = *list.grid.getThumbTop();
    list.grid.mouseDown (mouseAt (list.grid, 250, (float) thumbTop + 10));
    // Dragging the thumb far past either end clamps to the last first row, 26 = 40 - 14, or to 0.
    list.grid.mouseDrag (mouseAt (list.grid, 250, 1000));
    EXPECT_EQ (list.grid.getFirstRow(), 26);
    list.grid.mouseDrag (mouseAt (list.grid, 250, 0));
    EXPECT_EQ (list.grid.getFirstRow(), 0);
}

TEST (ListGridScroll, RowDragsPullRowsPastTheEdgesOnly)
{
    ListGrid list (namedRecordsUpTo (20));
    // Pressing row 1 selects it; its words are cleared so the drags' own output can be checked.
    list.grid.mouseDown (mouseAt (list.grid, 100, 40));
    list.grid.events.clear();

    // A drag that stays inside the rows does not scroll.
    list.grid.mouseDrag (mouseAt (list.grid, 100, 200));
    EXPECT_EQ (list.grid.getFirstRow(), 0);

    // Each drag below the grid pulls one row in, and nine of them stop at 6 = 20 - 14.
    for (int i = 0; i < 9; ++i)
        list.grid.mouseDrag (mouseAt (list.grid, 100, 500));

    EXPECT_EQ (list.grid.getFirstRow(), 6);
    // A drag above the top pulls one row back, from 6 to 5. The selection stays on row 1, the
    // scroll position stays 0 and no words are queued.
    list.grid.mouseDrag (mouseAt (list.grid, 100, -5));
    EXPECT_EQ (list.grid.getFirstRow(), 5);
    EXPECT_EQ (list.grid.getSelectedIndex(), 1);
    EXPECT_EQ (list.grid.getScrollPos(), 0);
    EXPECT_TRUE (list.grid.events.isEmpty());
}

TEST (ListGridDegenerate, ZeroRowHeightAndTinyHeightsNeitherDivideByZeroNorDrawAThumb)
{
    ListGrid list (namedRecordsUpTo (20));
    // With a row height of 0 no rows count as visible and no thumb is drawn. A press still selects
    // the first row, and wheel and paint must run without dividing by zero.
    list.grid.rowHeight = 0;
    EXPECT_EQ (list.grid.getVisibleRows(), 0);
    EXPECT_FALSE (list.grid.getThumbTop().has_value());
    list.grid.mouseDown (mouseAt (list.grid, 100, 300));
    EXPECT_EQ (list.grid.getSelectedIndex(), 0);
    wheel (list.grid, -1);
    paint (list.grid);

    ListGrid tiny (namedRecordsUpTo (20));
    // A 40-high grid shows one row, so the rows overflow, but there is no room to draw a thumb and
    // thumb presses and drags leave the first row at 0.
    tiny.grid.setSize (274, 40); // one row, no room for the thumb
    EXPECT_TRUE (tiny.grid.rowsOverflow());
    EXPECT_FALSE (tiny.grid.getThumbTop().has_value());
    tiny.grid.mouseDown (mouseAt (tiny.grid, 250, 20));
    tiny.grid.mouseDrag (mouseAt (tiny.grid, 250, 30));
    tiny.grid.mouseUp (mouseAt (tiny.grid, 250, 30));
    EXPECT_EQ (tiny.grid.getFirstRow(), 0);

    // Painting at zero size must not fail.
    tiny.grid.setSize (0, 0);
    paint (tiny.grid);
}

TEST (ListGridTexts, NumbersAndProgramCategories)
{
    // Numbers are padded with zeros to four characters. For -3 the zeros come before the sign,
    // giving five characters.
    const std::pair<int, const char*> numbers[] { { 7, "0007" }, { 42, "0042" }, { 123, "0123" },
                                                  { 4095, "4095" }, { 0, "0000" }, { -3, "000-3" } };
    for (auto [id, text] : numbers)
        EXPECT_EQ (OrbGrid::formatNumber (id), text);

    fixtures::ProgramShape piano;
    piano.category = 1;
    auto records = namedRecords ({ 2 });
    // Record 1 is a program of category 1, record 2 stays a named record and record 3 has a
    // 22-byte body.
    records[1] = fixtures::buildProgram (piano).bytes;
    records[3] = fixtures::makeNamedBody ("Short", 22, 3); // listed, but too short to have a category

    ListGrid programs (records, 138);
    // Under type code 138, row 0 shows its program's category name, and row 2, record 3, shows
    // none.
    EXPECT_EQ (programs.grid.categoryTextAt (0), getProgramCategoryName (1));
    EXPECT_EQ (programs.grid.categoryTextAt (2), juce::String());
    // Index 3 lies past the three rows and gives "0000".
    EXPECT_EQ (programs.grid.numberTextAt (3), "0000");

    // Under type code 163 no category text is shown, even for the program record.
    ListGrid patterns (records, 163);
    EXPECT_EQ (patterns.grid.categoryTextAt (0), juce::String());
}

TEST (ListGridPixels, SelectedRowAndThumbShowWhereTheyShould)
{
    ListGrid list (namedRecordsUpTo (40));
    const auto plain = paint (list.grid);

    // Selecting index 2 brings it to the top row, so only the pixels beside row 0's name should
    // change.
    list.grid.selectIndex (2); // comes to the top of the view
    const auto selected = paint (list.grid);
    // Row 0 spans y 0 to 34, so y 26 lies inside it; 3 * 34 + 26 = 128 lies in row 3.
    const juce::Rectangle<int> besideTheName { 150, 26, 60, 6 }, besideAnotherName { 150, 3 * 34 + 26, 60, 6 };
    EXPECT_FALSE (sameArea (plain, besideTheName, selected, besideTheName.getPosition()));
    EXPECT_TRUE (sameArea (plain, besideAnotherName, selected, besideAnotherName.getPosition()));

    const juce::Rectangle<int> thumbAtTop { 245, 2, 20, 38 };
    // Thirty steps pass the last first row, 26, so the thumb ends at the bottom, no higher than
    // 470.
    for (int i = 0; i < 30; ++i)
        wheel (list.grid, -1);
    const auto scrolled = paint (list.grid);
    const juce::Rectangle<int> thumbAtEnd { 245, *list.grid.getThumbTop() + 2, 20, 38 };
    EXPECT_GE (thumbAtEnd.getBottom(), 470);
    EXPECT_FALSE (sameArea (selected, thumbAtTop, scrolled, thumbAtTop.getPosition()));
    EXPECT_FALSE (sameArea (selected, thumbAtEnd, scrolled, thumbAtEnd.getPosition()));

    ListGrid shortList (namedRecordsUpTo (5));
    const auto noThumb = paint (shortList.grid);
    // Five rows draw no thumb, so the top thumb area differs from the long list's first paint.
    EXPECT_FALSE (sameArea (plain, thumbAtTop, noThumb, thumbAtTop.getPosition()));
}
