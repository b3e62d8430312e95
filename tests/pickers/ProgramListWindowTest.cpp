// The program list window: its filter keys and number pad, the words it
// passes on or composes, and the favourites it recalls and reassigns.
#include "PickerTestSupport.h"

#include "model/ProgramCategoryNames.h"
#include "pickers/KeypadEntry.h"
#include "pickers/iPrgSelClass.h"
#include "support/MessageLoop.h"

using namespace PickerTest;
using namespace WidgetTest;

namespace
{
    // Collects each word the window passes to programListCallback in order; the favourites failure
    // callback is ignored.
    struct WordLog : iPrgSelListener
    {
        void programListCallback (EventCode word) override { words.push_back (word); }
        void favoritesNotSaved (const juce::Result&) override {}
        std::vector<EventCode> words;
    };

    // A word the window composes itself: its own type and aux value, with eventNumber in the third
    // field.
    EventCode ownWord (int type, int aux, int channel, int value)
    {
        return makeEventCode (type, aux, iPrgSelClass::eventNumber, channel, value);
    }

    // A word passed on from the grid: eventNumber fills both the second and third fields, and the
    // value is the program id.
    EventCode gridWord (int type, int channel, int id)
    {
        return makeEventCode (type, iPrgSelClass::eventNumber, iPrgSelClass::eventNumber, channel, id);
    }

    // A program whose control list carries its info text.
    juce::MemoryBlock describedProgram (const juce::String& name, int category, int subCategory, const juce::String& info)
    {
        fixtures::ProgramShape shape;
        shape.name = name;
        shape.category = category;
        shape.subCategory = subCategory;
        // The single control entry carries the text that the window's info line later shows for
        // this program.
        shape.controls = { { 0x80, 0xffff, info } };
        return fixtures::buildProgram (shape).bytes;
    }

    class ProgramListWindow : public ModelTest
    {
    protected:
        ProgramListWindow()
        {
            // The bank holds ids 1, 2, 3, 5 and 4100; none of the lists expected below contains id
            // 2.
            loadFixtureBank (*model->store.programBank, 138,
                             { { 1, namedProgram ("First", 1) }, { 2, fixtures::makeNamedBody ("Twenty", 20, 2) },
                               { 3, fixtures::makeNamedBody ("Twenty-one", 21, 3) }, { 5, describedProgram ("Strings", 5, 2, "Slow bowed section") },
                               { 4100, namedProgram ("Mine", 5) } });
            // The window and its grid both use channel 2, and the grid's id is eventNumber so that
            // the grid's words match gridWord; content kind 4 is the kind the ALL filter also
            // gives.
            window = std::make_unique<iPrgSelClass> (model.get());
            window->setBounds (0, 0, 1024, 600);
            window->channel = 2;
            window->getGrid().channel = 2;
            window->getGrid().gridId = iPrgSelClass::eventNumber;
            window->contentKind = 4;
            window->getGrid().setContent (4, 0);
            window->addListener (&log);
        }

        // A full click: mouse down then mouse up at (5, 5) on the button.
        void press (OrbBut* button) { button->mouseDown (mouseAt (*button, 5, 5)); button->mouseUp (mouseAt (*button, 5, 5)); }

        // Looks up a keypad button by its id; returns nullptr when no key has that id.
        OrbBut* key (int id) const
        {
            for (auto* button : window->getKeypadButtons())
                if (button->getButtonId() == id)
                    return button;
            return nullptr;
        }

        // Category numbers are counted from 1, so category (1) is the first button.
        OrbBut* category (int k) const { return window->getCategoryButtons()[k - 1]; }

        // Gathers the ids of bank and category buttons whose LED is on, as strings, so that the
        // tests can demand exactly one lit filter.
        std::vector<juce::String> litFilters() const
        {
            std::vector<juce::String> lit;
            for (const auto* group : { &window->getBankButtons(), &window->getCategoryButtons() })
                for (auto* button : *group)
                    if (button->ledOn)
                        lit.push_back (juce::String (button->getButtonId()));
            return lit;
        }

        // Lets the grid's change message arrive and the window pass it on.
        void settle() { MessageLoop::pump (30); }

        // Declared before window, so the window, which holds a pointer to the log, is destroyed
        // first.
        WordLog log;
        std::unique_ptr<iPrgSelClass> window;
    };
}

TEST_F (ProgramListWindow, OneFilterKeyIsLitAndChoosesTheListContent)
{
    auto& banks = window->getBankButtons();   // FACTORY, USER, ALL
    struct Step { OrbBut* button; juce::String lit; int kind, filter; std::vector<int> ids; };
    // Steps run in order on one window; each names the button pressed, the one filter expected
    // lit, the content kind and filter, and the ids listed; for example category 5 lights "105"
    // with kind 2, filter 5 and lists 5 and 4100, the two records of that category.
    const Step steps[] = {
        { banks[1], "1", 1, 1, { 4100 } },
        { category (5), "105", 2, 5, { 5, 4100 } },
        { banks[2], "200", 4, 0, { 1, 3, 5, 4100 } },
        { banks[0], "0", 1, 0, { 1, 3, 5 } },
        { category (1), "101", 2, 1, { 1 } },
    };

    for (const auto& step : steps)
    {
        press (step.button);
        SCOPED_TRACE (step.lit);
        EXPECT_EQ (litFilters(), std::vector<juce::String> { step.lit });
        EXPECT_EQ (window->contentKind, step.kind);
        EXPECT_EQ (window->contentFilter, step.filter);
        EXPECT_EQ (window->getGrid().getContentKind(), step.kind);

        std::vector<int> ids;
        // Reads the id of every row so the whole list, in order, can be compared.
        for (int row = 0; row < window->getGrid().rowCount; ++row)
            ids.push_back (window->getGrid().idAt (row));
        EXPECT_EQ (ids, step.ids);
    }
}

TEST_F (ProgramListWindow, NumberPadTypesAtMostFourDigitsWithoutALeadingZero)
{
    struct Case { std::vector<int> keys; int entry; };
    // A lone 0 stays 0; 0, 4, 0 gives 40 because the leading zero is dropped; five digits keep
    // only the first four, 1234; 7 then clear gives 0.
    const Case cases[] = {
        { { 0 }, 0 },
        { { 0, 4, 0 }, 40 },
        { { 1, 2, 3, 4, 5 }, 1234 },
        { { 7, iPrgSelClass::clearId }, 0 },
    };

    for (const auto& c : cases)
    {
        // Each case starts from an empty entry so that the digits of one case do not carry into
        // the next.
        window->getDisplay().clearEntry();
        for (int id : c.keys)
            press (key (id));
        EXPECT_EQ (window->getDisplay().getEntryValue(), c.entry) << c.keys.size();
    }
    // The last case ended with clear, after which the display must have left entry mode.
    EXPECT_FALSE (window->getDisplay().isInEntryMode());
}

TEST_F (ProgramListWindow, EnterSelectsTheTypedProgramInTheWholeListOrNothing)
{
    // Category 1 lists only record 1, yet typing 5 and Enter selects record 5: the content
    // switches to kind 4, the whole list, while "101" stays lit and words 14 then 7 carry id 5 on
    // channel 2.
    press (category (1));
    for (int id : { 5, iPrgSelClass::enterId })
        press (key (id));
    settle();

    EXPECT_EQ (window->contentKind, 4);
    EXPECT_EQ (log.words, (std::vector<EventCode> { gridWord (14, 2, 5), gridWord (7, 2, 5) }));
    EXPECT_EQ (litFilters(), std::vector<juce::String> { "101" });
    EXPECT_EQ (window->getDisplay().getEntryValue(), 5);

    log.words.clear();
    // No record 9 exists, so Enter reports nothing and leaves no row selected (index -1).
    for (int id : { iPrgSelClass::clearId, 9, iPrgSelClass::enterId })
        press (key (id));
    settle();

    EXPECT_TRUE (log.words.empty());
    EXPECT_EQ (window->getGrid().getSelectedIndex(), -1);
}

TEST_F (ProgramListWindow, WordsBySource)
{
    auto& pages = window->getPageButtons();   // EDIT, INFO, FAVORITES, PARAMETERS
    // Record 5 is selected without notice, and the log is cleared so that the cases see only their
    // own words.
    window->getGrid().selectByValue (5, false);
    settle();
    log.words.clear();

    struct Case { const char* source; std::function<void()> act; std::vector<EventCode> words; };
    // The cases share one window and run in order: plus moves from 5 to 4100 with words 14 and 7,
    // plus again on the last row sends only 7, and minus returns to 5; PARAMETERS, a double click
    // and a display touch send word 25, the touch sending it twice; a grid report of kind 3 sends
    // nothing.
    const Case cases[] = {
        { "plus", [&] { press (key (iPrgSelClass::stepForwardId)); }, { gridWord (14, 2, 4100), gridWord (7, 2, 4100) } },
        { "plus on the last row", [&] { press (key (iPrgSelClass::stepForwardId)); }, { gridWord (7, 2, 4100) } },
        { "minus", [&] { press (key (iPrgSelClass::stepBackId)); }, { gridWord (14, 2, 5), gridWord (7, 2, 5) } },
        { "PARAMETERS", [&] { press (pages[3]); }, { ownWord (25, 0, 2, 0) } },
        { "double click", [&] { window->gridEvent (&window->getGrid(), OrbGrid_Prg::doubleClickKind, 5); }, { ownWord (25, 0, 2, 0) } },
        { "another grid report", [&] { window->gridEvent (&window->getGrid(), 3, 5); }, {} },
        { "display touch", [&] {
              auto& display = window->getDisplay();
              display.mouseDown (mouseAt (display, 100, 60));
              settle();
              display.mouseUp (mouseAt (display, 100, 60));
          }, { ownWord (25, 0, 2, 0), ownWord (25, 0, 2, 0) } },
    };

    for (const auto& c : cases)
    {
        log.words.clear();
        c.act();
        settle();
        EXPECT_EQ (log.words, c.words) << c.source;
        // After every source the grid's own event queue must be empty.
        EXPECT_TRUE (window->getGrid().events.isEmpty()) << c.source;
    }
}

TEST_F (ProgramListWindow, EditAndInfoNeedARecordOfTwentyOneBytes)
{
    auto& pages = window->getPageButtons();
    // Row 43 is channel 2 times 16 plus 11, the row that holds the channel's program number.
    const int programRow = 2 * 16 + 11;
    struct Case { int program; std::vector<EventCode> words; };
    // Program 3 gives word 15, then word 16 with aux 3; program 2 gives nothing; 0 is handled as
    // program 1; program 9, with no record, gives nothing.
    const Case cases[] = {
        { 3, { ownWord (15, 0, 2, 0), ownWord (16, 3, 2, 0) } },
        { 2, {} },
        { 0, { ownWord (15, 0, 2, 0), ownWord (16, 1, 2, 0) } },   // below 1 counts as 1
        { 9, {} },
    };

    for (const auto& c : cases)
    {
        model->parameterTable.setValue (programRow, c.program);
        log.words.clear();
        // EDIT then INFO are pressed for each program value so that both words can be checked in
        // order.
        press (pages[0]);
        press (pages[1]);
        EXPECT_EQ (log.words, c.words) << c.program;
    }
}

TEST_F (ProgramListWindow, ChannelProgramShowsOnlyForItsOwnChannel)
{
    // Channel 5 is not the window's channel 2, so no number is shown.
    window->updateChannelProgram (5, 1);
    EXPECT_EQ (window->getDisplay().getShownNumber(), "");

    // A digit is typed first so the test can see the update for channel 2 end entry mode and
    // replace it with program 5.
    typeEntryDigit (window->getDisplay(), 7);
    window->updateChannelProgram (2, 5);

    auto& display = window->getDisplay();
    EXPECT_FALSE (display.isInEntryMode());
    EXPECT_EQ (display.getShownNumber(), "5");
    EXPECT_EQ (display.getMainCategory(), 5);
    // The lines are the program name, its category's name, "Ch. 3" for channel 2 counted from 1,
    // and a fourth fixed text.
    EXPECT_EQ (shownLines (display), juce::StringArray ("Strings", getProgramCategoryName (5), "Ch. 3", "Lyra"));
    EXPECT_EQ (window->getInfoLine().objectNumber, 5);
    EXPECT_EQ (window->getInfoLine().text, "Slow bowed section");

    // No record 4 exists, so the display falls back to category 0 and an empty name.
    window->updateChannelProgram (2, 4);   // an empty record
    EXPECT_EQ (display.getMainCategory(), 0);
    EXPECT_EQ (shownLines (display)[0], "");
    EXPECT_EQ (shownLines (display)[1], getProgramCategoryName (0));
}

TEST_F (ProgramListWindow, LayoutFollowsTheWindowSize)
{
    struct Case { int width, height; int gridX, gridHeight, displayX, keypadX; };
    // At 1280 the display and keypad sit 128 further right than at 1024, half the 256 extra width;
    // the cases run in order, so the 800 x 145 case keeps the grid x and height from the 1280
    // case.
    const Case cases[] = {
        { 1024, 600, 20, 9 * 58, 380, 826 },
        { 1280, 146, 148, 2 * 58, 508, 954 },
        { 800, 145, 148, 2 * 58, 370, 816 },   // too low: the grid stays where it was
    };

    for (const auto& c : cases)
    {
        window->setSize (c.width, c.height);
        SCOPED_TRACE (c.width);
        EXPECT_EQ (window->getGrid().getX(), c.gridX);
        EXPECT_EQ (window->getGrid().getHeight(), c.gridHeight);
        EXPECT_EQ (window->getDisplay().getPosition(), juce::Point<int> (c.displayX, 22));
        EXPECT_EQ (key (1)->getX(), c.keypadX);
        // The info line follows the display's x and keeps y 176 and a 620 x 20 size at every
        // window size.
        EXPECT_EQ (window->getInfoLine().getBounds(), juce::Rectangle<int> (c.displayX, 176, 620, 20));
    }
}

//==============================================================================
class ProgramListFavorites : public ProgramListWindow
{
protected:
    ProgramListFavorites()
    {
        // 96 zeroed bytes of 3-byte slots: the first byte is the kind and the next two the id, so
        // slot 1 starts at offset 3 and slot 2 at offset 6.
        juce::MemoryBlock block (96, true);
        setByte (block, 1 * 3, 0); setWord (block, 1 * 3 + 1, 5);      // program 5
        setByte (block, 2 * 3, 1); setWord (block, 2 * 3 + 1, 7);      // setup 7
        auto file = MidiCntrState::getFavoritesFile();
        // Creates the folder first, so the favourites file can be written where the state looks
        // for it.
        file.getParentDirectory().createDirectory();
        file.replaceWithData (block.getData(), block.getSize());

        // Page button 2 is FAVORITES; pressing it opens the favourites panel, whose pointer the
        // tests keep.
        press (window->getPageButtons()[2]);
        panel = window->getFavorites();
    }

    FavBut& slot (int s) const { return panel->getSlot (s); }

    // Indices of every slot whose light is on, in slot order.
    std::vector<int> litSlots() const
    {
        std::vector<int> lit;
        for (int s = 0; s < FavoriteCont::slotCount; ++s)
            if (slot (s).lit)
                lit.push_back (s);
        return lit;
    }

    FavoriteCont* panel = nullptr;
};

TEST_F (ProgramListFavorites, OpensOnceOverTheWindowAndExitParksIt)
{
    ASSERT_NE (panel, nullptr);
    EXPECT_TRUE (panel->isVisible());
    EXPECT_EQ (panel->getBounds(), window->getLocalBounds());

    // Exit hides the panel and parks it at (-100, -100) with no size; reopening must show that
    // same panel again rather than a new one.
    press (&panel->getExitButton());
    EXPECT_FALSE (panel->isVisible());
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (-100, -100, 0, 0));

    window->openFavorites();
    EXPECT_EQ (window->getFavorites(), panel);
    EXPECT_TRUE (panel->isVisible());
}

TEST_F (ProgramListFavorites, PressRecallsAProgramReportsASetupAndMovesTheHighlight)
{
    // The category 1 filter is chosen first, so the test can show that recalling program 5
    // switches to the whole list (kind 4) while "101" stays lit.
    press (category (1));
    struct Step { int slot; std::vector<EventCode> words; std::vector<int> lit; int contentKind; };
    // Slot 1 recalls program 5 through the grid's words 14 and 7 and takes the light; slot 2 holds
    // setup 7, reports word 24 with aux 2 and value 7, and leaves the light on slot 1; slot 0
    // holds only zeros and sends nothing, yet takes the light.
    const Step steps[] = {
        { 1, { gridWord (14, 2, 5), gridWord (7, 2, 5) }, { 1 }, 4 },
        { 2, { ownWord (24, 2, 2, 7) }, { 1 }, 4 },
        { 0, {}, { 0 }, 4 },
    };

    for (const auto& step : steps)
    {
        log.words.clear();
        slot (step.slot).mouseDown (mouseAt (slot (step.slot), 5, 5));
        slot (step.slot).mouseUp (mouseAt (slot (step.slot), 5, 5));
        settle();
        EXPECT_EQ (log.words, step.words) << step.slot;
        EXPECT_EQ (litSlots(), step.lit) << step.slot;
        EXPECT_EQ (window->contentKind, step.contentKind);
    }
    EXPECT_EQ (litFilters(), std::vector<juce::String> { "101" });
}

TEST_F (ProgramListFavorites, HoldAsksForTheValuePanelAndItsValueReassignsTheSlot)
{
    slot (1).mouseDown (mouseAt (slot (1), 5, 5));
    settle();
    // Holding slot 1 must, within 3000 ms, produce a word whose top 16 bits are 19.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return ! log.words.empty() && (log.words.back() >> 48) == 19; }, 3000));
    slot (1).mouseUp (mouseAt (slot (1), 5, 5));

    auto& control = panel->getAssignmentControl();
    // The assignment control's field code names the held slot, 1, and no slot stays lit while
    // assigning.
    EXPECT_EQ ((int) control.fieldCode, 1);
    EXPECT_TRUE (litSlots().empty());

    // A list request before any change assigns nothing; the queue empties either way.
    control.events.add ((EventCode) 19 << 48, (EventCode) 17 << 48);
    control.setValue (4100);
    control.sendChangeMessage();
    settle();
    EXPECT_TRUE (control.events.isEmpty());
    EXPECT_EQ (slot (1).objectId, 5);

    log.words.clear();
    // A type 3 word then 17 does reassign: slot 1 takes 4100, byte 4 of the stored favourites
    // holds its high byte (4100 >> 8 is 16), and the grid reports 4100.
    control.events.add ((EventCode) 3 << 48, (EventCode) 17 << 48);
    control.sendChangeMessage();
    settle();

    EXPECT_EQ (slot (1).objectId, 4100);
    EXPECT_EQ ((int) (juce::uint8) model->favorites[4], 4100 >> 8);
    EXPECT_EQ (log.words, (std::vector<EventCode> { gridWord (14, 2, 4100), gridWord (7, 2, 4100) }));

    control.fieldCode = 40;   // a slot outside the list
    control.events.add ((EventCode) 17 << 48);
    control.sendChangeMessage();
    settle();
    // A field code past the slots must not grow the 96-byte favourites.
    EXPECT_EQ (model->favorites.getSize(), 96u);
}

// A bank filter keeps the chosen program selected while it is listed, so
// that "+" goes on from it.
TEST_F (ProgramListWindow, FiltersKeepTheChosenProgramAndPlusStepsFromIt)
{
    // Finds a bank button by its text; returns nullptr when no button has it.
    const auto bank = [this] (const juce::String& text)
    {
        for (auto* button : window->getBankButtons())
            if (button->getText() == text)
                return button;
        return static_cast<OrbBut*> (nullptr);
    };

    // Record 3 is listed by both FACTORY and ALL, so it must stay selected through both presses;
    // plus then moves to 5, the next id after 3 in the ALL list 1, 3, 5, 4100.
    window->getGrid().selectByValue (3, true);
    for (const auto* filter : { "FACTORY", "ALL" })
    {
        press (bank (filter));
        EXPECT_EQ (window->getGrid().getIds()[window->getGrid().getSelectedIndex()], 3) << filter;
    }

    press (key (iPrgSelClass::stepForwardId));
    EXPECT_EQ (window->getGrid().getSelectedId(), 5);
}
