// The setup list grid and the setup picker: rows from the model's setup
// bank, clicks and scrolling, the page's layout, keypad and ranges, and the
// words its buttons and favourites send to its listeners.
#include "PickerTestSupport.h"

#include "pickers/StpSelClass.h"
#include "support/MessageLoop.h"

using namespace PickerTest;
using namespace WidgetTest;

namespace
{
    // Drives the setup list grid and the setup picker page against a model whose setup bank is
    // filled from fixtures, checking rows, selection, scrolling, layout, keypad, ranges,
    // favourites, painting and the event words sent out. SetupGridTest configures a lone grid the
    // way the picker does and drains its event queue with take(). SetupPickerTest builds a shown
    // page on four setups with a zeroed favourites block, and WordLog records each word the page
    // passes to its listener. Some words reach the log only through queued messages, so most
    // checks read it through wordsAfterMessages, which pumps the loop first.
    constexpr int setupTypeCode = 155, listNumber = 114, channel = 2;

    // Records each word the page reports through setupListCallback, in arrival order; a failed
    // favourites save is ignored.
    struct WordLog : StpSelListener
    {
        void setupListCallback (EventCode word) override { words.add (word); }
        void favoritesNotSaved (const juce::Result&) override {}
        juce::Array<EventCode> words;
    };

    // Builds the word a favourite slot sends, with the fixture's list number and channel fixed, as
    // in ownWord (24, 3, 77) for a program in slot 3.
    EventCode ownWord (int type, int slot, int value)
    {
        return makeEventCode (type, slot, listNumber, channel, value);
    }

    // A grid set up as the setup picker sets it, 464 high: 8 rows in view.
    class SetupGridTest : public ModelTest
    {
    protected:
        SetupGridTest()
        {
            // Loads setups with ids 1 to 100, as the later index-to-id checks bear out; at 58
            // pixels a row, 464 pixels hold exactly 8 rows.
            loadFixtureBank (*model->store.setupBank, setupTypeCode, namedRecordsUpTo (100));
            grid.applySetupListLook();
            grid.gridId = listNumber;
            grid.channel = channel;
            grid.setBounds (0, 0, 320, 464);
        }

        // Hands back the words the grid queued and empties the queue, so each check sees only what
        // its own action produced.
        juce::Array<EventCode> take()
        {
            auto words = grid.events;
            grid.events.clear();
            return words;
        }

        OrbGrid_Mlt grid { *model };
    };

    class SetupPickerTest : public ModelTest
    {
    protected:
        SetupPickerTest()
        {
            // Four setups with ids 1, 2, 12 and 40; favourites start as 96 zero bytes.
            loadFixtureBank (*model->store.setupBank, setupTypeCode, namedRecords ({ 1, 2, 12, 40 }));
            model->favorites = juce::MemoryBlock (96, true);
            page.addListener (&log);
            page.getGrid().channel = channel;
            page.getGrid().gridId = listNumber;
            // Content kind 4 with filter 0 lists every setup, as the range test shows kind 4
            // giving all four rows.
            page.getGrid().setContent (4, 0);
            page.shown = true;
            page.setBounds (0, 64, 1024, 704);
        }

        // The log is destroyed before the page, in reverse declaration order, so it is
        // unregistered here first and the page holds no pointer to it.
        ~SetupPickerTest() override { page.removeListener (&log); }

        // Calls the page's click handler directly with the button's own id, with no mouse events
        // involved.
        void press (OrbBut& button) { page.buttonClicked (&button, button.getButtonId()); }

        // Presses the keypad button whose id matches each key, searching all 14 keypad buttons; a
        // key with no matching button is skipped without error.
        void type (std::initializer_list<int> keys)
        {
            for (int key : keys)
                for (int i = 0; i < 14; ++i)
                    if (page.getKeypadButton (i).getButtonId() == key)
                    {
                        press (page.getKeypadButton (i));
                        break;
                    }
        }

        juce::Array<EventCode> wordsAfterMessages()
        {
            // Runs the message loop first, because some words reach the log only from queued
            // messages, as the keypad and favourite tests show.
            MessageLoop::pump (30);
            auto words = log.words;
            log.words.clear();
            return words;
        }

        // Opens the favourites panel, gives the slot a kind and object id, and sets the code its
        // button will report, so the next change callback from that slot is read as a press or a
        // hold.
        FavBut& favourite (int slot, int kind, int id, int code)
        {
            page.openFavorites();
            auto& favorites = *page.getFavorites();
            favorites.setFavorite (slot, kind, id);
            auto& button = favorites.getSlot (slot);
            button.code = code;
            return button;
        }

        StpSelClass page { *model };
        WordLog log;
    };
}

TEST_F (SetupGridTest, RowsComeFromTheSetupBankAtEachContentAndTheChosenIdStays)
{
    // Before any setContent call the grid already reports 128 rows with id 1 chosen.
    EXPECT_EQ (grid.rowCount, 128);
    EXPECT_EQ (grid.getSelectedId(), 1);

    grid.setContent (4, 0);
    EXPECT_EQ (grid.getIds().size(), 100);
    // Index 41 is id 42, since the ids run from 1.
    grid.selectIndex (41);
    take();

    loadFixtureBank (*model->store.setupBank, setupTypeCode, namedRecords ({ 3, 7 }));
    // Reloading with ids that exclude the chosen one leaves no row selected, yet keeps 42 as the
    // chosen id and sends no word.
    grid.setContent (4, 0);
    EXPECT_EQ (grid.getIds(), (juce::Array<int> { 3, 7 }));
    EXPECT_EQ (grid.getSelectedIndex(), -1);
    EXPECT_EQ (grid.getSelectedId(), 42);
    EXPECT_TRUE (take().isEmpty());

    // An empty bank gives zero rows rather than keeping the old ones.
    loadFixtureBank (*model->store.setupBank, setupTypeCode, {});
    grid.setContent (4, 0);
    EXPECT_EQ (grid.rowCount, 0);
}

TEST_F (SetupGridTest, ClicksSelectRowsOrScrollAndPopupClicksFollowTheirWord)
{
    grid.setContent (4, 0);
    // Selecting index 10 puts it in the top row, so the click rows below count from index 10.
    grid.selectIndex (10);
    take();

    struct Case { float x, y; juce::ModifierKeys modifiers; std::vector<int> types; int selectedIndex; };
    // With the first row at 10 and rows 58 high, y 130 is row 2 (index 12), y 70 is row 1 (index
    // 11) and y 10 is row 0 (index 10). A plain click sends type 7, the right button adds 91 after
    // it and the control click 88, and each of these moves the selection.
    const Case cases[] {
        { 259.0f, 130.0f, {}, { 7 }, 12 },                 // rows end 30 before the list width
        { 260.0f, 10.0f, {}, {}, 12 },                     // the gap between rows and bar
        { 100.0f, 10.0f, rightButton, { 7, 91 }, 10 },
        { 230.0f, 70.0f, controlClick, { 7, 88 }, 11 },
    };

    for (const auto& c : cases)
    {
        grid.mouseDown (mouseAt (grid, c.x, c.y, {}, c.modifiers));
        grid.mouseUp (mouseAt (grid, c.x, c.y));
        EXPECT_EQ (typesOf (take()), c.types) << c.x;
        EXPECT_EQ (grid.getSelectedIndex(), c.selectedIndex) << c.x;
    }

    // A press on the track below the thumb scrolls one row at once.
    const int top = grid.getFirstRow();
    // x 300 lies beyond the 290-pixel rows, and y 460 is near the foot of the 464-high list.
    grid.mouseDown (mouseAt (grid, 300.0f, 460.0f));
    grid.mouseUp (mouseAt (grid, 300.0f, 460.0f));
    EXPECT_EQ (grid.getFirstRow(), top + 1);
    // Scrolling leaves the selection alone: id 12 is index 11, chosen by the control click.
    EXPECT_EQ (grid.getSelectedId(), 12);
}

TEST_F (SetupGridTest, WheelAndSelectionStopAtTheLastPage)
{
    grid.setContent (4, 0);

    // 120 wheel steps are more than enough; with 100 rows and 8 in view the first row stops at 100
    // - 8 = 92.
    for (int i = 0; i < 120; ++i)
        wheel (grid, -1.0f);
    EXPECT_EQ (grid.getFirstRow(), 92);

    // Index 95 is already in view from row 92, so selecting it does not scroll, and the grid
    // queues one type 14 word carrying id 96.
    grid.selectIndex (95);
    EXPECT_EQ (grid.getFirstRow(), 92);
    EXPECT_EQ (take(), (juce::Array<EventCode> { expectedWord (14, listNumber, channel, 96) }));

    // A zero wheel delta leaves the position at 92.
    wheel (grid, 0.0f);
    EXPECT_EQ (grid.getFirstRow(), 92);
}

TEST_F (SetupGridTest, PaintsRowPicturesOnlyWhereThereAreRows)
{
    loadFixtureBank (*model->store.setupBank, setupTypeCode, namedRecords ({ 1, 2, 3 }));
    grid.setContent (4, 0);
    grid.selectIndex (1);
    const auto image = paint (grid);

    // Three rows of 58 cover 174 pixels, painted 290 wide; below them, the area left of x 260
    // stays black.
    EXPECT_TRUE (isCovered (image, { 0, 0, 290, 58 * 3 }));
    EXPECT_TRUE (allPixelsAre (image, { 0, 58 * 3, 260, 464 - 58 * 3 }, juce::Colours::black));
}

TEST_F (SetupPickerTest, LayoutFollowsTheWidthAndStaysOnAnotherResize)
{
    struct Case { int width, offset; };
    // The expected offsets are half of what the width exceeds 1000 by, never less than 2: 1024
    // gives 12 and 1200 gives 100, while 1003, 1000 and 900 all give 2. Repeating 1024 checks that
    // a second resize to the same width lays out the same.
    const Case cases[] { { 1024, 12 }, { 1024, 12 }, { 1003, 2 }, { 1000, 2 }, { 900, 2 }, { 1200, 100 } };

    for (const auto& c : cases)
    {
        page.setBounds (0, 64, c.width, 684);
        const int o = c.offset;
        EXPECT_EQ (page.getOffset(), o) << c.width;
        EXPECT_EQ (page.getKeypadButton (0).getBounds(), juce::Rectangle<int> (o + 779, 17, 48, 34));
        EXPECT_EQ (page.getRangeButton (0).getBounds(), juce::Rectangle<int> (o + 550, 190, 84, 34));
        EXPECT_EQ (page.getFavoritesButton().getBounds(), juce::Rectangle<int> (o + 750, 190, 100, 36));
        EXPECT_EQ (page.getInfo().getBounds(), juce::Rectangle<int> (o + 350, 172, 600, 20));
        EXPECT_EQ (page.getDisplay().getBounds(), juce::Rectangle<int> (o + 350, 16, 280, 150));
        EXPECT_EQ (page.getKnob().getBounds(), juce::Rectangle<int> (o + 653, 17, 120, 120));
        // Grid and zones both end at 654, 30 above the 684-pixel bottom.
        EXPECT_EQ (page.getGrid().getBounds(), juce::Rectangle<int> (o + 16, 16, 320, 638));
        EXPECT_EQ (page.getZones().getBounds(), juce::Rectangle<int> (o + 350, 228, 670, 426));
    }

    // Too low for a grid: it keeps its last size.
    page.setBounds (0, 64, 1024, 151);
    EXPECT_EQ (page.getGrid().getHeight(), 638);
}

TEST_F (SetupPickerTest, KeypadTypesAndEnterSelectsInTheFullList)
{
    // The leading 0 is dropped and the fifth digit ignored, leaving 1234.
    type ({ 0, 1, 2, 3, 4, 5 });
    EXPECT_EQ (page.getDisplay().getEntryValue(), 1234);

    // Key 99 clears the entry before 12 is typed, and range 1 then narrows the list. Enter (key
    // 100) still switches back to kind 4 with all four setups, then selects and confirms id 12 as
    // words 14 and 7.
    type ({ 99, 1, 2 });
    press (page.getRangeButton (1));
    type ({ 100 });
    EXPECT_EQ (page.contentKind, 4);
    EXPECT_EQ (page.getGrid().getIds().size(), 4);
    EXPECT_EQ (wordsAfterMessages(), (juce::Array<EventCode> { expectedWord (14, listNumber, channel, 12),
                                                                 expectedWord (7, listNumber, channel, 12) }));
}

TEST_F (SetupPickerTest, RangesLightOneAtATimeAndAnEmptyRangeStillConfirms)
{
    // Index 1 is id 2; the words its selection queues are discarded.
    page.getGrid().selectIndex (1);
    wordsAfterMessages();

    struct Case { int index, kind, filter, rows; };
    // Range 0 gives kind 1 filter 0 with four rows, range 1 kind 1 filter 1 with none, and range 2
    // kind 4 with all four.
    const Case cases[] { { 0, 1, 0, 4 }, { 1, 1, 1, 0 }, { 2, 4, 0, 4 } };

    for (const auto& c : cases)
    {
        press (page.getRangeButton (c.index));
        EXPECT_EQ (page.contentKind, c.kind);
        EXPECT_EQ (page.contentFilter, c.filter);
        EXPECT_EQ (page.getGrid().getIds().size(), c.rows);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ (page.getRangeButton (i).ledOn, i == c.index);
    }

    // With range 1 showing no rows, key 200 still sends type 7 for the chosen id 2.
    press (page.getRangeButton (1));
    type ({ 200 });
    EXPECT_EQ (wordsAfterMessages(), (juce::Array<EventCode> { expectedWord (7, listNumber, channel, 2) }));
}

TEST_F (SetupPickerTest, EditSendsItsOwnWord)
{
    press (page.getEditButton());
    // Type 15 sits in the top 16 bits, and channel plus 16 times the list number sits above bit 16
    // (2 + 1824 = 1826), with a zero value. The word is in the log without pumping the loop.
    EXPECT_EQ (log.words, (juce::Array<EventCode> { ((EventCode) (channel + 114 * 16) << 16) + ((EventCode) 15 << 48) }));
}

TEST_F (SetupPickerTest, FavouritesRecallSetupsReportProgramsAndReassign)
{
    // Opening the panel and then pressing its button adds no second panel and leaves it visible.
    page.openFavorites();
    const int children = page.getNumChildComponents();
    press (page.getFavoritesButton());
    EXPECT_EQ (page.getNumChildComponents(), children);
    EXPECT_TRUE (page.getFavorites()->isVisible());

    favourite (3, FavoriteCont::programKind, 77, FavBut::pressedCode);
    favourite (4, FavoriteCont::setupKind, 40, FavBut::pressedCode);
    favourite (5, FavoriteCont::setupKind, 0, FavBut::pressedCode);
    // Range 1 is picked first, so the steps below show that a setup recall switches back to kind
    // 4.
    press (page.getRangeButton (1));

    // As on the program list: a setup is selected in the full list and lit
    // alone, a program is reported with its slot and leaves the lamps, an
    // empty slot only takes the lamp.
    struct Step { int slot; juce::Array<EventCode> words; std::vector<int> lit; };
    const Step steps[] {
        { 4, { expectedWord (14, listNumber, channel, 40), expectedWord (7, listNumber, channel, 40) }, { 4 } },
        { 3, { ownWord (24, 3, 77) }, { 4 } },
        { 5, {}, { 5 } },
        { 4, { expectedWord (14, listNumber, channel, 40), expectedWord (7, listNumber, channel, 40) }, { 4 } },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.slot);
        // Fires the slot's change callback as its button would, reporting the pressed code that
        // favourite() set.
        page.changeListenerCallback (&page.getFavorites()->getSlot (step.slot));
        EXPECT_EQ (wordsAfterMessages(), step.words);
        std::vector<int> lit;
        for (int s = 0; s < FavoriteCont::slotCount; ++s)
            if (page.getFavorites()->getSlot (s).lit)
                lit.push_back (s);
        EXPECT_EQ (lit, step.lit);
    }
    EXPECT_EQ (page.contentKind, 4);

    // A hold asks for the value entry with the slot remembered, and unlights it.
    auto& held = favourite (6, FavoriteCont::setupKind, 2, FavBut::heldCode);
    held.lit = true;
    page.changeListenerCallback (&held);
    // The hold sends type 19 with slot and value 0 straight to the log, and stores slot 6 as the
    // assignment field.
    EXPECT_EQ (log.words, (juce::Array<EventCode> { ownWord (19, 0, 0) }));
    EXPECT_EQ (page.getFavorites()->getAssignmentControl().fieldCode, 6);
    EXPECT_FALSE (held.lit);
}

TEST_F (SetupPickerTest, AssignmentStoresTheChosenSetupOnlyWhenAValueCameFirst)
{
    page.openFavorites();
    auto& control = page.getFavorites()->getAssignmentControl();
    // The field code names the slot being assigned, as the hold test shows by storing the held
    // slot there.
    control.fieldCode = 2;
    control.setValue (12);

    // With a list request queued ahead of the value, the callback drops both and stores nothing,
    // so favourites byte 7 stays 0.
    control.events.add (makeEventCode (TesCont::listRequestEvent, 0, 0, 0, 0));
    control.events.add (makeEventCode (TesCont::valueChangedEvent, 0, 0, 0, 12));
    page.changeListenerCallback (&control);
    EXPECT_TRUE (control.events.isEmpty());
    EXPECT_EQ ((int) (juce::uint8) model->favorites[7], 0);

    // A lone value change is stored: byte 6 becomes 1 and byte 8 the setup id 12, slot 2 takes
    // object 12, and the page returns to kind 4 and sends words 14 then 7.
    press (page.getRangeButton (1));
    control.events.add (makeEventCode (TesCont::valueChangedEvent, 0, 0, 0, 12));
    page.changeListenerCallback (&control);
    EXPECT_EQ ((int) (juce::uint8) model->favorites[6], 1);
    EXPECT_EQ ((int) (juce::uint8) model->favorites[8], 12);
    EXPECT_EQ (page.getFavorites()->getSlot (2).objectId, 12);
    EXPECT_EQ (page.contentKind, 4);
    EXPECT_EQ (typesOf (wordsAfterMessages()), (std::vector<int> { 14, 7 }));
}

TEST_F (SetupPickerTest, PaintsOnlyWhileShown)
{
    // With shown false the page paints nothing at all; with it true the whole 1024 by 704 area is
    // covered.
    page.shown = false;
    const auto hidden = paintWith (1024, 704, [&] (juce::Graphics& g) { page.paint (g); });
    EXPECT_TRUE (isBlank (hidden, { 0, 0, 1024, 704 }));

    page.shown = true;
    const auto shownImage = paintWith (1024, 704, [&] (juce::Graphics& g) { page.paint (g); });
    EXPECT_TRUE (isCovered (shownImage, { 0, 0, 1024, 704 }));
}

TEST_F (SetupPickerTest, TheDescriptionSitsOnADarkStripNotOnTheTexture)
{
    const auto image = paint (page);
    const auto strip = page.getInfo().getBounds();
    // Past the first 300 pixels, and inset 6 by 4, the info strip is a flat dark grey.
    EXPECT_TRUE (allPixelsAre (image, strip.reduced (6, 4).withTrimmedLeft (300), juce::Colour (0xff222222)));
}
