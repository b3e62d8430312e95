/*
 * Checks the ZonesArray widget against a setup loaded by the fixture: the row count clamps to 16,
 * muted and short zones get an overlay over their row, edit mode keeps each key range ordered and
 * sends only what moved, and selection mode turns every press into one row selection with no edit.
 * Each test builds the table through makeTable, which also attaches the SelectionCounter, so every
 * change broadcast is counted. TearDown detaches the counter again and is called by hand inside
 * loops before makeTable replaces the table.
 */
#include "setup_editor/ZonesArray.h"

#include "SetupEditorFixture.h"
#include "widgets/TesCont.h"
#include "widgets/WidgetTestSupport.h"
#include "widgets/courtain.h"

namespace
{
    // Counts change broadcasts from the table; selection mode is expected to send one per press
    // and edit mode none.
    struct SelectionCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }
        int messages = 0;
    };

    // A row counts as dimmed when its overlay is shown and placed on that row, whose top is 8 + 28
    // * row (row 0 at 8, row 1 at 36).
    bool isDimmed (ZonesArray& table, int row)
    {
        return table.getOverlay (row).isVisible() && table.getOverlay (row).getY() == 8 + 28 * row;
    }
} // namespace

class ZonesArrayTest : public SetupEditorTest
{
protected:
    // Builds a fresh table over the fixture's model, shows all rows and hooks up the counter;
    // loadSetup must still be called on the result.
    void makeTable (bool selectionMode)
    {
        table = std::make_unique<ZonesArray> (&model, selectionMode);
        table->setBounds (0, 0, 600, 470);
        table->showAllRows();
        table->addChangeListener (&selections);
    }

    // Only detaches the counter; the table stays alive until the next makeTable or the fixture
    // ends, so calling this twice is harmless.
    void TearDown() override
    {
        if (table != nullptr)
            table->removeChangeListener (&selections);
    }

    std::unique_ptr<ZonesArray> table;
    SelectionCounter selections;
};

TEST_F (ZonesArrayTest, ShowsTheZonesOfTheSetupWithoutSendingAndDimsInactiveRows)
{
    struct Case
    {
        int count;
        int expectedRows;
    };
    // 200 zones exceed what the table shows, so it clamps to 16 rows; 0 zones leaves every row
    // hidden.
    for (const auto c : {Case{0, 0}, Case{4, 4}, Case{16, 16}, Case{200, 16}})
    {
        loadSetup (c.count);
        // Zones 1 and 2 only exist when there are at least three zones, but the case list only has
        // counts 0, 4, 16 and 200.
        if (c.count > 1)
        {
            setHeaderByte (1, 2, 1); // muted
            setHeaderByte (2, 2, 6); // solo: clamped to active
        }
        // Gives zone 0 a known key range, 36 to 60, that both the spin box and the strip must
        // show.
        setHeaderByte (0, 18, 36);
        setHeaderByte (0, 19, 60);
        // Sent messages are cleared after the setup is built, so the check further down only sees
        // what loading into the table sends.
        ports.clearSent();

        makeTable (false);
        table->loadSetup (setup());
        MessageLoop::pump (10);

        EXPECT_EQ (table->getZoneCount(), c.expectedRows) << c.count;
        for (int row = 0; row < ZonesArray::rowCount; ++row)
        {
            const bool used = row < c.expectedRows;
            EXPECT_EQ (table->getKeyStrip (row).isVisible(), used) << c.count << " row " << row;
            EXPECT_EQ (table->getProgram (row).isVisible(), used) << c.count << " row " << row;
            // Only row 1 (muted) is dimmed; row 2 (solo) is expected to show as active.
            EXPECT_EQ (isDimmed (*table, row), used && row == 1) << c.count << " row " << row;
        }
        if (c.expectedRows > 0)
        {
            EXPECT_EQ (table->getKeyLow (0).getValue(), 36);
            EXPECT_EQ (table->getKeyStrip (0).getKeyHigh(), 60);
        }
        EXPECT_TRUE (ports.sentMessages().empty()) << c.count;
        // The counter is not reset between cases, so this also proves that no earlier case
        // broadcast anything.
        EXPECT_EQ (selections.messages, 0) << c.count;
        // Detaches the counter before the next iteration's makeTable drops this table.
        TearDown();
    }
}

TEST_F (ZonesArrayTest, ShortZonesShowZerosAndAreDimmed)
{
    loadSetup (4);
    // A 3-byte zone is too short to hold the key fields, so they read as 0.
    setup().zones[2]->loadObject (juce::MemoryBlock (3, true));
    makeTable (true);
    table->loadSetup (setup());

    EXPECT_EQ (table->getKeyLow (2).getValue(), 0);
    EXPECT_EQ (table->getKeyHigh (2).getValue(), 0);
    EXPECT_EQ (table->getStatus (2).getValue(), 1);
    EXPECT_TRUE (isDimmed (*table, 2));
}

TEST_F (ZonesArrayTest, EditModeKeepsTheRangeOrderedOnScreenAndSendsWhatTheUserMoved)
{
    loadSetup (4);
    setHeaderByte (1, 18, 60);
    setHeaderByte (1, 19, 64);
    makeTable (false);
    table->loadSetup (setup());
    ports.clearSent();

    // Moving the low key above the high key (60 to 64) drags the high key up with it, so both read
    // 72 afterwards.
    table->getKeyLow (1).setValueAndNotify (72, true, true);
    MessageLoop::pump (20);
    EXPECT_EQ (table->getKeyHigh (1).getValue(), 72);
    EXPECT_EQ (table->getKeyStrip (1).getKeyLow(), 72);
    // Only the value the user moved is expected in the sent list, not the high key that followed
    // it.
    EXPECT_EQ (sentFifthParts(), std::vector<int>{15});

    ports.clearSent();
    auto& strip = table->getKeyStrip (1);
    // setKeyRange changes the strip alone, without sending; the drag below then moves the whole
    // range by 14 keys (36 to 60 becomes 50 to 74).
    strip.setKeyRange (36, 60);
    strip.mouseDown (WidgetTest::mouseAt (strip, 100.0f, 5.0f));
    strip.mouseDrag (WidgetTest::mouseAt (strip, 140.0f, 5.0f, {100.0f, 5.0f}));
    MessageLoop::pump (20);
    EXPECT_EQ (table->getKeyLow (1).getValue(), 50);
    EXPECT_EQ (table->getKeyHigh (1).getValue(), 74);
    // A drag that moves both ends is expected to produce 15 and 16, where the low-key change alone
    // produced only 15.
    EXPECT_EQ (sentFifthParts(), (std::vector<int>{15, 16}));
    EXPECT_EQ (selections.messages, 0);
}

TEST_F (ZonesArrayTest, SelectionModeSelectsRowsAndEditsNothing)
{
    loadSetup (5);
    // Zone 3 is muted so its overlay is visible and can be pressed in the list below.
    setHeaderByte (3, 2, 1);
    makeTable (true);
    table->loadSetup (setup());
    ports.clearSent();

    struct Press
    {
        const char* what;
        int row;
        std::function<juce::Component&()> target;
    };
    // Each press targets a different kind of control on a different row, so the selected row also
    // shows which control passed the click on.
    const Press presses[] = {
        {"key low", 0, [this]() -> juce::Component& { return table->getKeyLow (0); }},
        {"key high", 1, [this]() -> juce::Component& { return table->getKeyHigh (1); }},
        {"strip", 2, [this]() -> juce::Component& { return table->getKeyStrip (2); }},
        {"overlay of a muted row", 3, [this]() -> juce::Component& { return table->getOverlay (3); }},
        {"program", 4, [this]() -> juce::Component& { return table->getProgram (4); }},
    };
    for (const auto& press : presses)
    {
        auto& target = press.target();
        const int before = selections.messages;
        // A full down, drag and up gesture is played so that a drag on a slider or the strip would
        // show as an edit if selection mode let it through.
        target.mouseDown (WidgetTest::mouseAt (target, 5.0f, 5.0f));
        target.mouseDrag (WidgetTest::mouseAt (target, 60.0f, 5.0f, {5.0f, 5.0f}));
        target.mouseUp (WidgetTest::mouseAt (target, 60.0f, 5.0f, {5.0f, 5.0f}));
        MessageLoop::pump (20);
        EXPECT_EQ (table->selectedRow, press.row) << press.what;
        // Exactly one change message per press, even though the gesture holds three mouse events.
        EXPECT_EQ (selections.messages, before + 1) << press.what;
    }

    // The wheel over a control of the table changes nothing either.
    const int lowBefore = table->getKeyLow (0).getValue();
    // A wheel step over a spin box would change its value in edit mode; here neither the value nor
    // the sent list may change.
    WidgetTest::wheel (table->getKeyLow (0), 1.0f);
    MessageLoop::pump (20);
    EXPECT_EQ (table->getKeyLow (0).getValue(), lowBefore);
    EXPECT_TRUE (ports.sentMessages().empty());
}

TEST_F (ZonesArrayTest, HighlightsTheSelectedRowInSelectionModeOnly)
{
    loadSetup (4);
    for (const bool selectionMode : {true, false})
    {
        makeTable (selectionMode);
        table->loadSetup (setup());
        table->selectedRow = 2;
        const auto picture = WidgetTest::paint (*table);
        // x 594 lies 6 pixels inside the right edge, and y is 12 pixels into the row, so the
        // samples fall on the row backgrounds of rows 2 and 1.
        const auto row2 = picture.getPixelAt (594, 8 + 28 * 2 + 12);
        const auto row1 = picture.getPixelAt (594, 8 + 28 * 1 + 12);
        // Row 2 differs in colour from row 1 only when the table is in selection mode.
        EXPECT_EQ (row2 != row1, selectionMode);
        // Detaches the counter before the second iteration rebuilds the table.
        TearDown();
    }
}
