/*
 * Tests the arpeggiator preset grid ArpPGrid against banks handed to the fixture's model. Each
 * grid reads its rows once through loadRows and then answers row-number and kind text. It turns
 * presses into a selected row and queued events, and it scrolls by wheel, by held presses on its
 * scroll bar that a timer repeats, and by dragging the thumb. Queued events are values whose bits
 * from 48 up give a type, which drainTypes collects and clears. The last test indexes the factory
 * bank text and checks that it yields both kinds.
 */
#include "ArpEditorFixture.h"
#include "FactoryBankGenerator.h"
#include "arp_editor/ArpPGrid.h"
#include "widgets/ControlTestSupport.h"

namespace
{
    // Returns a zeroed 60-byte object with only the mode byte at offset 41 and the step byte at
    // offset 51 set, the two bytes the kind text depends on.
    juce::MemoryBlock objectWith (int mode, int steps)
    {
        juce::MemoryBlock object (60, true);
        object[41] = (char) mode;
        object[51] = (char) steps;
        return object;
    }

    class ArpPresetGridTest : public ArpEditorTest
    {
    protected:
        // Fills the bank with ids 1..records, all of them classic records named after their id.
        void giveBankOf (int records)
        {
            std::vector<std::pair<int, juce::MemoryBlock>> bank;
            for (int id = 1; id <= records; ++id)
                bank.push_back ({ id, fixtures::makeArpRecord ("Arp " + juce::String (id), objectWith (0, 0)) });
            giveArpBank (model, bank);
        }

        // loadRows must run before the grid answers queries; a height of 544 shows 16 rows of 34
        // pixels.
        std::unique_ptr<ArpPGrid> openGrid()
        {
            auto grid = std::make_unique<ArpPGrid> (&model);
            grid->loadRows();
            grid->setBounds (0, 0, 360, 544);
            return grid;
        }

        // Builds a right-button press at (x, y) on c, with one click and no drag.
        static juce::MouseEvent popupPress (juce::Component& c, float x, float y)
        {
            const auto now = juce::Time::getCurrentTime();
            return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { x, y },
                                     juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier), 1.0f, 0.0f, 0.0f,
                                     0.0f, 0.0f, &c, &c, now, { x, y }, now, 1, false);
        }

        // Returns the type of each queued event and empties the queue, so each check sees only new
        // events.
        static std::vector<int> drainTypes (ArpPGrid& grid)
        {
            std::vector<int> types;
            for (auto e : grid.events)
                types.push_back ((int) (e >> 48));
            grid.events.clear();
            return types;
        }
    };
}

TEST_F (ArpPresetGridTest, RowsShowTheIdsNamesAndKindsOfTheBank)
{
    struct Case
    {
        int id;
        juce::MemoryBlock record;
        juce::String kind;
    };

    // Kind text follows the mode byte. Mode 1 gives STEP. SEQ with the step byte read as signed,
    // so 200 shows as -56. Mode 0 gives CLASSIC. Mode 2, and a record too short to hold the
    // object, give empty text.
    const Case cases[] {
        { 1, fixtures::makeArpRecord ("Step 16", objectWith (1, 16)), "STEP. SEQ: 16" },
        { 5, fixtures::makeArpRecord ("Step 200", objectWith (1, 200)), "STEP. SEQ: -56" },
        { 7, fixtures::makeArpRecord ("Classic", objectWith (0, 9)), "CLASSIC" },
        { 42, fixtures::makeArpRecord ("Other", objectWith (2, 9)), "" },
        { 123, fixtures::makeNamedBody ("Short", 22), "" },
        { 1000, fixtures::makeArpRecord ("Thousand", objectWith (1, 48)), "STEP. SEQ: 48" },
    };

    std::vector<std::pair<int, juce::MemoryBlock>> bank;
    for (const auto& c : cases)
        bank.push_back ({ c.id, c.record });
    giveArpBank (model, bank);

    auto grid = openGrid();
    EXPECT_EQ (grid->ids, juce::Array<int> ({ 1, 5, 7, 42, 123, 1000 }));

    for (int row = 0; row < (int) std::size (cases); ++row)
    {
        SCOPED_TRACE (cases[row].id);
        // Row numbers are ids padded to four digits, as in 0005 and 1000.
        EXPECT_EQ (grid->getRowNumberText (row), juce::String (cases[row].id).paddedLeft ('0', 4));
        EXPECT_EQ (grid->getKindText (cases[row].id), cases[row].kind);
    }

    // A row past the end reads as 0000.
    EXPECT_EQ (grid->getRowNumberText (99), "0000");
    EXPECT_FALSE (grid->keyPressed (juce::KeyPress ('a')));
}

TEST_F (ArpPresetGridTest, PressesChooseARowAndReportIt)
{
    giveBankOf (20);
    auto grid = openGrid();

    // Rows are 34 pixels tall: y 73 falls in row 2, and choosing it queues one event of type 7.
    ControlTest::press (*grid, 100.0f, 34.0f * 2 + 5);
    EXPECT_EQ (grid->selectedRow, 2);
    EXPECT_EQ (drainTypes (*grid), std::vector<int> ({ 7 }));

    // Below the last visible row: the last row (clamped to the row count).
    grid->setBounds (0, 0, 360, 34 * 30);
    // y 850 is row 25, but with 20 rows the choice clamps to the last row, whose id is 20.
    ControlTest::press (*grid, 100.0f, 34.0f * 25);
    EXPECT_EQ (grid->selectedRow, 19);
    EXPECT_EQ (grid->selectedId, 20);
    drainTypes (*grid);

    // Two right-button presses and a double-click queue five events, in this order.
    grid->mouseDown (popupPress (*grid, 100.0f, 5.0f));
    grid->mouseDown (popupPress (*grid, 250.0f, 5.0f));
    grid->mouseDoubleClick (WidgetTest::mouseAt (*grid, 250.0f, 5.0f));
    EXPECT_EQ (drainTypes (*grid), std::vector<int> ({ 7, 91, 7, 88, 13 }));

    // The x range of the list: from 1 to before the scroll bar's edge.
    ControlTest::press (*grid, 0.0f, 5.0f);
    ControlTest::press (*grid, 300.0f, 5.0f);
    EXPECT_TRUE (grid->events.isEmpty());
}

TEST_F (ArpPresetGridTest, AnEmptyBankGivesAGridThatSelectsNothing)
{
    giveBankOf (0);
    auto grid = openGrid();
    EXPECT_EQ (grid->rowCount, 0);
    // With no rows, a press and a wheel turn change nothing and queue nothing, and painting must
    // still work.
    ControlTest::press (*grid, 100.0f, 5.0f);
    grid->mouseWheelMove (WidgetTest::mouseAt (*grid, 100.0f, 5.0f), { 0.0f, -1.0f, false, false, false });
    EXPECT_TRUE (grid->events.isEmpty());
    EXPECT_EQ (grid->selectedRow, -1);
    EXPECT_EQ (grid->firstRow, 0);
    WidgetTest::paint (*grid);
}

TEST_F (ArpPresetGridTest, ScrollingStopsAtBothEnds)
{
    struct Case
    {
        int rows, turns;
        float delta;
        int firstRow;
    };

    // Each wheel-down turn (-1) moves one row, until the first row reaches 40 rows less the 16 on
    // view, which is 24. Wheel-up stops at 0, and a bank that fits the view never scrolls.
    const Case cases[] {
        { 40, 10, -1.0f, 10 },
        { 40, 40, -1.0f, 24 },
        { 40, 5, 1.0f, 0 },
        { 5, 5, -1.0f, 0 },
    };

    for (const auto& c : cases)
    {
        giveBankOf (c.rows);
        auto grid = openGrid();
        for (int i = 0; i < c.turns; ++i)
            WidgetTest::wheel (*grid, c.delta);
        EXPECT_EQ (grid->firstRow, c.firstRow);
    }

    // Pushed past the end it stays, and turns back from there.
    giveBankOf (40);
    auto grid = openGrid();
    for (int i = 0; i < 30; ++i)
        WidgetTest::wheel (*grid, -1.0f);
    EXPECT_EQ (grid->firstRow, 24);
    for (int i = 0; i < 3; ++i)
        WidgetTest::wheel (*grid, 1.0f);
    EXPECT_LT (grid->firstRow, 24);
}

TEST_F (ArpPresetGridTest, HoldingTheScrollBarRepeatsUntilReleaseAndTheThumbFollowsTheDrag)
{
    giveBankOf (40);
    auto grid = openGrid();
    WidgetTest::paint (*grid);
    EXPECT_EQ (grid->getThumbY(), 0);

    // x 340 is on the scroll bar: a press below the thumb steps one row and starts the repeat
    // timer, and each tick steps one more.
    ControlTest::press (*grid, 340.0f, 300.0f);
    EXPECT_EQ (grid->firstRow, 1);
    EXPECT_TRUE (grid->isTimerRunning());
    grid->timerCallback();
    grid->timerCallback();
    EXPECT_EQ (grid->firstRow, 3);
    ControlTest::release (*grid, 340.0f, 300.0f);
    EXPECT_FALSE (grid->isTimerRunning());

    WidgetTest::paint (*grid);
    // Thumb travel is 501 pixels over 24 rows, so row 3 puts the thumb at 3 / (24 / 501) = 62.6,
    // truncated to 62.
    EXPECT_EQ (grid->getThumbY(), (int) (3.0f / (24.0f / 501.0f)));
    ControlTest::press (*grid, 340.0f, 2.0f);  // above the thumb, which now sits lower
    EXPECT_EQ (grid->firstRow, 2);
    ControlTest::release (*grid, 340.0f, 2.0f);

    // The thumb drag: travel 501 pixels over 24 rows.
    const auto thumbCentre = (float) grid->getThumbY() + 20.0f;
    ControlTest::press (*grid, 340.0f, thumbCentre);
    // Dragging far past the end clamps at row 24.
    grid->mouseDrag (WidgetTest::mouseAt (*grid, 340.0f, 1000.0f));
    EXPECT_EQ (grid->firstRow, 24);
    grid->mouseDrag (WidgetTest::mouseAt (*grid, 340.0f, 23.0f + 250.0f));
    // Dragging back to 250 pixels of travel gives 24 / 501 * 250 = 11.98, truncated to 11.
    EXPECT_EQ (grid->firstRow, (int) (24.0f / 501.0f * 250.0f));
}

TEST_F (ArpPresetGridTest, AScrollStepRepaintsTheGridAndAnUnchangedTargetNothing)
{
    giveBankOf (64);
    auto grid = openGrid();
    // The grid takes ownership of the recorder through setCachedComponentImage, so the test never
    // deletes it.
    auto* recorder = new RepaintRecorder();
    grid->setVisible (true);
    grid->setCachedComponentImage (recorder);
    // Drops the repaints from setup, so that only those caused by the wheel are counted.
    recorder->areas.clear();

    WidgetTest::wheel (*grid, 1.0f);  // already at the top: the target -1 is new once
    WidgetTest::wheel (*grid, 1.0f);
    // The two turns cause one repaint in all.
    EXPECT_EQ (recorder->areas.size(), 1);
    EXPECT_EQ (grid->firstRow, 0);
}

TEST_F (ArpPresetGridTest, TheFactoryBankHoldsSixtyFourArpeggiatorsOfBothKinds)
{
    // The factory bank text for type code 168 must have the size its plan gives.
    const auto text = NV3Class::readBankText (168);
    EXPECT_EQ ((int) text.getSize(), factorybanks::getFactoryBankPlan (168).size);
    // The bank is reset for that code and then indexed from the text, and the grid lists what it
    // finds.
    model.store.arpBank.bank.resetForTypeCode (168);
    model.store.arpBank.bank.indexBankText (text);

    auto grid = openGrid();
    ASSERT_EQ (grid->ids.size(), 64);
    int stepForms = 0;

    for (auto id : grid->ids)
    {
        const auto kind = grid->getKindText (id);
        const auto steps = kind.fromFirstOccurrenceOf ("STEP. SEQ: ", false, false).getIntValue();
        // Every entry is either classic or a step sequence of 1..48 steps.
        EXPECT_TRUE (kind == "CLASSIC" || (steps >= 1 && steps <= 48)) << id << ": " << kind;
        stepForms += kind == "CLASSIC" ? 0 : 1;
    }

    // Both kinds must be present in the bank.
    EXPECT_GT (stepForms, 0);
    EXPECT_LT (stepForms, 64);
}
