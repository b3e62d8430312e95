/*
 * Exercises i_Grid on a 240 by 480 area. The fixture fills it with rows whose ids are 1000 plus
 * the index, and drain hands each test the events queued since the last drain. Presses, drags and
 * wheel moves go straight to the grid's handlers, and the repeat test pumps the message loop so
 * that timed scrolling can run. ImageStripTest paints i_Image off screen and checks which pixels
 * are opaque.
 */
#include "ControlTestSupport.h"
#include "support/MessageLoop.h"
#include "widgets/i_Grid.h"

#include <gtest/gtest.h>

using namespace ControlTest;

namespace
{
    class TouchGridTest : public ::testing::Test
    {
    protected:
        // Clears ids and names before adding, so a test can call fill again with a smaller count.
        void fill (int count)
        {
            grid.setBounds (0, 0, 240, 480);
            grid.count = count;
            grid.ids.clear();
            grid.names.clear();
            for (int i = 0; i < count; ++i)
            {
                grid.ids.add (1000 + i);
                grid.names.add ("Value " + juce::String (i));
            }
        }

        // Returns the queued events as types and values and empties the queue, so each expectation
        // sees only the newest events.
        std::vector<TypeAndValue> drain()
        {
            std::vector<EventCode> events (grid.events.begin(), grid.events.end());
            grid.events.clear();
            return typesAndValues (events);
        }

        i_Grid grid;
    };
}

TEST_F (TouchGridTest, VisibleRowsAndLastTopRow)
{
    fill (128);
    // 480 px over 16 rows is 30 px a row, so the last top row is 128 - 16 = 112, and a 10-row list
    // cannot move off 0.
    EXPECT_EQ (grid.getVisibleRows(), 16);
    EXPECT_EQ (grid.getMaxTop(), 112);
    fill (10);
    EXPECT_EQ (grid.getMaxTop(), 0);
}

TEST_F (TouchGridTest, PressOnARowSelectsAndReportsEveryTime)
{
    fill (128);
    grid.selectIndex (40, false);
    ASSERT_EQ (grid.getTopRow(), 40);
    // y 65 is row 65 / 30 = 2 of the page that starts at 40, so this selects row 42 with id 1042,
    // and each press reports it again.
    press (grid, 50, 65);   // third visible row
    release (grid, 50, 65);
    press (grid, 50, 65);
    release (grid, 50, 65);
    EXPECT_EQ (grid.getSelected(), 42);
    EXPECT_EQ (grid.getSelectedId(), 1042);
    EXPECT_EQ (drain(), (std::vector<TypeAndValue> { { 6, 1042 }, { 6, 1042 } }));

    // x 0 and x = listWidth belong to neither part.
    press (grid, 0, 65);
    press (grid, 204, 65);
    EXPECT_TRUE (drain().empty());

    // Below the last row the row is limited to the count.
    fill (5);
    // y 400 falls in row 13, but with 5 rows the selection stops at index 4.
    press (grid, 50, 400);
    EXPECT_EQ (grid.getSelected(), 4);
    EXPECT_EQ (drain(), (std::vector<TypeAndValue> { { 6, 1004 } }));
}

TEST_F (TouchGridTest, ScrollAreaPressRepeatsEvery200MillisecondsUntilRelease)
{
    fill (128);
    grid.selectIndex (40, false);
    const auto thumbY = grid.getThumbY();
    ASSERT_EQ (thumbY, 120);   // 3 px a row

    press (grid, 220, 20);   // above the thumb
    // The press moves one row at once, and pumpUntil then waits up to 2000 ms for two more
    // repeats.
    EXPECT_EQ (grid.getTopRow(), 39);
    EXPECT_TRUE (grid.isRepeating());
    EXPECT_TRUE (MessageLoop::pumpUntil ([this] { return grid.getTopRow() <= 37; }, 2000));
    release (grid, 220, 20);
    const auto stoppedAt = grid.getTopRow();
    // 450 ms is more than two repeat periods, so a repeat still running after release would move
    // the top row.
    MessageLoop::pump (450);
    EXPECT_EQ (grid.getTopRow(), stoppedAt);
    EXPECT_FALSE (grid.isRepeating());

    grid.selectIndex (1, false);
    press (grid, 220, 470);  // below the thumb
    // The first step happens on the press, and after 250 ms at least one repeat has added another.
    EXPECT_EQ (grid.getTopRow(), 1);
    MessageLoop::pump (250);
    release (grid, 220, 470);
    EXPECT_GE (grid.getTopRow(), 2);
    EXPECT_TRUE (drain().empty());

    // The repeat stops at row 0.
    grid.selectIndex (0, false);
    press (grid, 220, 2);
    MessageLoop::pump (450);
    release (grid, 220, 2);
    EXPECT_EQ (grid.getTopRow(), 0);
}

TEST_F (TouchGridTest, ShortListsDoNotScroll)
{
    fill (10);
    press (grid, 220, 470);
    release (grid, 220, 470);
    WidgetTest::wheel (grid, -1.0f);
    EXPECT_EQ (grid.getTopRow(), 0);
}

TEST_F (TouchGridTest, ThumbAndRowDrags)
{
    fill (128);
    grid.selectIndex (40, false);
    press (grid, 220, 130);   // on the thumb (120 to 163)
    dragOnly (grid, { 220, 130 }, { 220, 160 });
    // A 30 px drag at 3 px a row moves 10 rows from 40. Dragging far past the end stops at the
    // last top row, 112.
    EXPECT_EQ (grid.getTopRow(), 50);
    dragOnly (grid, { 220, 130 }, { 220, 1000 });
    EXPECT_EQ (grid.getTopRow(), 112);
    release (grid, 220, 1000);

    press (grid, 50, 10);
    drain();
    const auto selected = grid.getSelected();
    dragOnly (grid, { 50, 10 }, { 50, 500 });
    dragOnly (grid, { 50, 10 }, { 50, 500 });
    EXPECT_EQ (grid.getTopRow(), 112);   // already at the end
    // Dragging above the top edge moves the list back one row, and row drags never change the
    // selection or queue events.
    dragOnly (grid, { 50, 10 }, { 50, -5 });
    EXPECT_EQ (grid.getTopRow(), 111);
    EXPECT_EQ (grid.getSelected(), selected);
    EXPECT_TRUE (drain().empty());
    release (grid, 50, -5);

    // 1000 rows: (480 - 43) / 984 is 0 whole pixels a row, so the thumb drag moves nothing.
    fill (1000);
    grid.selectIndex (0, false);
    press (grid, 220, 10);
    dragOnly (grid, { 220, 10 }, { 220, 300 });
    EXPECT_EQ (grid.getTopRow(), 0);
}

TEST_F (TouchGridTest, Wheel)
{
    fill (128);
    WidgetTest::wheel (grid, -1.0f);
    WidgetTest::wheel (grid, -1.0f);
    EXPECT_EQ (grid.getTopRow(), 2);
    WidgetTest::wheel (grid, 1.0f);
    EXPECT_EQ (grid.getTopRow(), 1);
}

TEST_F (TouchGridTest, SelectIndex)
{
    fill (128);
    struct Case { int index; bool notify; int selected, topRow; std::vector<TypeAndValue> events; };
    // 128 and -1 are outside the rows and change nothing. 15 still fits on the first page, so the
    // top row is 0, while 16 becomes the top row. Only notifying calls queue an event.
    const Case cases[] {
        { 127, true, 127, 112, { { 6, 1127 } } },
        { 128, true, 127, 112, {} },
        { -1, true, 127, 112, {} },
        { 15, false, 15, 0, {} },
        { 16, true, 16, 16, { { 6, 1016 } } },
        { 0, true, 0, 0, { { 6, 1000 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.index);
        grid.selectIndex (c.index, c.notify);
        EXPECT_EQ (grid.getSelected(), c.selected);
        EXPECT_EQ (grid.getTopRow(), c.topRow);
        EXPECT_EQ (drain(), c.events);
    }

    fill (10);
    grid.selectIndex (9, true);
    EXPECT_EQ (grid.getTopRow(), 0);
}

TEST_F (TouchGridTest, DoubleClickNeedsASelection)
{
    fill (128);
    grid.mouseDoubleClick (WidgetTest::mouseAt (grid, 50, 50));
    EXPECT_TRUE (drain().empty());

    press (grid, 50, 35);
    release (grid, 50, 35);
    grid.mouseDoubleClick (WidgetTest::mouseAt (grid, 50, 35));
    // The press on row 1 reports id 1001, then the double-click reports the same id as type 13.
    EXPECT_EQ (drain(), (std::vector<TypeAndValue> { { 6, 1001 }, { 13, 1001 } }));

    fill (0);
    press (grid, 50, 35);
    grid.mouseDoubleClick (WidgetTest::mouseAt (grid, 50, 35));
    EXPECT_TRUE (drain().empty());
}

TEST (ImageStripTest, ItemsAndKinds)
{
    i_Image strip (1);
    strip.addItem (0, 1024);
    strip.addItem (357, 19);
    EXPECT_EQ (strip.getNumItems(), 2);
    strip.setSize (1024, 51);
    const auto image = WidgetTest::paint (strip);
    EXPECT_TRUE (WidgetTest::isCovered (image, { 0, 0, 1024, 30 }));

    i_Image bar (2);
    bar.setSize (1024, 40);
    EXPECT_TRUE (WidgetTest::isCovered (WidgetTest::paint (bar), { 0, 0, 1024, 40 }));
}
