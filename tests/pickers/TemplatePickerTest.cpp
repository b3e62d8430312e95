// The number-pad pickers as their opener prepares them: layout, screen ids,
// keypad entry, categories, forwarding of the grid's words, and painting
// only while shown.
#include "PickerTestSupport.h"

#include "pickers/ObjectPickers.h"
#include "pickers/PickerPreparation.h"
#include "support/MessageLoop.h"

#include <functional>
#include <stdexcept>

using namespace PickerTest;
using namespace WidgetTest;

namespace
{
    // Tests the number-pad template pickers after preparePickerForShow has set them up: bounds and
    // origin for each width, screen ids, keypad entry and enter, category lamps and content, step
    // keys and knob, forwarding of grid words, and painting. The fixture fills the shift pattern
    // bank, type 163, with ids 1, 2, 5, 12, 17 and 4100 and counts the picker's change messages.
    // prepare() shows the picker on channel 3, pumps the message loop, then clears the picker's
    // event queue and the count, so each check sees only what follows. Some picker words land in
    // picker.events only after the loop runs.
    struct ChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }
        int messages = 0;
    };

    class TemplatePickerTest : public ModelTest
    {
    protected:
        TemplatePickerTest()
        {
            loadFixtureBank (model->store.shiftPatternBank, 163, namedRecords ({ 1, 2, 5, 12, 17, 4100 }));
            picker.addChangeListener (&counter);
        }

        ~TemplatePickerTest() override { picker.removeChangeListener (&counter); }

        // Defaults to showing id 5 at width 1024; a height of 768 puts the picker at y 152, 616
        // high.
        void prepare (int id = 5, int width = 1024)
        {
            preparePickerForShow (picker, 3, id, width, 768);
            MessageLoop::pump (20);
            picker.events.clear();
            counter.messages = 0;
        }

        // Finds a keypad button by id, throwing so that a missing key fails the test instead of
        // pressing nothing.
        OrbBut& keypadKey (int id) const
        {
            for (int i = 0; i < picker.getKeypadCount(); ++i)
                if (picker.getKeypadButton (i)->getButtonId() == id)
                    return *picker.getKeypadButton (i);

            throw std::runtime_error ("no such key");
        }

        void press (OrbBut& button) { picker.buttonClicked (&button, button.getButtonId()); }

        void type (std::initializer_list<int> keys)
        {
            for (int key : keys)
                press (keypadKey (key));
        }

        int categoryIndexOf (int id) const
        {
            for (int i = 0; i < picker.getCategoryCount(); ++i)
                if (picker.getCategoryButton (i)->getButtonId() == id)
                    return i;

            return -1;
        }

        // The fixture uses the shift pattern picker; the kinds test builds the other classes
        // itself.
        PatShSelClass picker { model.get() };
        ChangeCounter counter;
    };
}

TEST_F (TemplatePickerTest, PreparationListsTheBankSelectsTheIdAndShowsBelowTheAppBar)
{
    // The screen id in place before the show becomes the previous id, and the picker sets 120.
    model->screenId = 113;
    preparePickerForShow (picker, 3, 12, 1024, 768);

    auto* grid = picker.getGrid();
    ASSERT_NE (grid, nullptr);
    EXPECT_EQ (grid->getBank(), &model->store.shiftPatternBank.bank);
    EXPECT_EQ (grid->getIds(), (juce::Array<int> { 1, 2, 5, 12, 17, 4100 }));
    EXPECT_EQ (grid->getSelectedId(), 12);
    // Rows are 34 high in two columns; the grid sits at x 67 because width 1024 gives origin 37,
    // plus 30.
    EXPECT_EQ (grid->rowHeight, 34);
    EXPECT_EQ (grid->columnCount, 2);
    EXPECT_EQ (grid->getBounds(), juce::Rectangle<int> (67, 132, 274, 476));
    EXPECT_EQ (picker.typeCode, 163);
    // The picker starts at 152 and fills the rest of the 768 height: 768 - 152 = 616.
    EXPECT_EQ (picker.getBounds(), juce::Rectangle<int> (0, 152, 1024, 616));
    EXPECT_EQ (model->screenId, 120);
    EXPECT_EQ (model->previousScreenId, 113);
    EXPECT_EQ (picker.getDisplay().getBounds(), juce::Rectangle<int> (197, 44, 216, 48));
    EXPECT_TRUE (picker.getDisplay().isVisible());

    // The selection word, type 14 for id 12 on channel 3, comes from the picker once the loop
    // runs, and the grid's own queue stays empty.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return ! picker.events.isEmpty(); }));
    EXPECT_EQ (picker.events, (juce::Array<EventCode> { expectedWord (14, 163, 3, 12) }));
    EXPECT_TRUE (grid->events.isEmpty());
}

TEST_F (TemplatePickerTest, LayoutFollowsTheWidthAndStaysOnASecondShow)
{
    struct Case { int width, originX; };
    // The origins are half of what the width exceeds 950 by, rounded down, and 0 below that: 1024
    // and 1025 give 37, 949 gives 0. The final 1024 shows a later show returns to the earlier
    // layout.
    const Case cases[] { { 1024, 37 }, { 1025, 37 }, { 949, 0 }, { 1024, 37 } };

    for (const auto& c : cases)
    {
        prepare (5, c.width);
        const int o = c.originX;
        EXPECT_EQ (picker.getOriginX(), o) << c.width;
        EXPECT_EQ (picker.getOkButton().getBounds(), juce::Rectangle<int> (o + 820, 518, 60, 20));
        EXPECT_EQ (keypadKey (1).getBounds(), juce::Rectangle<int> (o + 784, 28, 44, 34));
        EXPECT_EQ (keypadKey (201).getBounds(), juce::Rectangle<int> (o + 714, 136, 40, 34));
        EXPECT_EQ (picker.getKnob().getBounds(), juce::Rectangle<int> (o + 654, 30, 120, 120));
        EXPECT_EQ (picker.getGrid()->getBounds(), juce::Rectangle<int> (o + 30, 132, 274, 476));
        EXPECT_EQ (picker.getFrameArea(), picker.getGrid()->getBounds());
        EXPECT_EQ (picker.getDisplayBox(), juce::Rectangle<int> (o + 160, 44, 320, 84));
        EXPECT_EQ (picker.getCategoryButton (0)->getBounds(), juce::Rectangle<int> (o + 426, 28, 54, 34));
        EXPECT_EQ (picker.openerAllButton->getBounds(), juce::Rectangle<int> (o + 370, 136, 54, 34));
        // The library button is placed 1000 left of the origin, outside the picker.
        EXPECT_EQ (picker.getLibraryButton().getX(), o - 1000);
        EXPECT_EQ (picker.getCategoryCount(), 26);
        // getArea stays at 820 whatever the origin, while the bounds carry the origin.
        EXPECT_EQ (picker.getOkButton().getArea().getX(), 820);
    }

    EXPECT_EQ (picker.getNumChildComponents(), 3 + 1 + 14 + 26 + 1 + 1); // one grid, whatever the shows
}

TEST_F (TemplatePickerTest, AnotherShowingListsEverythingWithTheFirstLampOff)
{
    prepare();
    auto& first = *picker.getCategoryButton (0);
    ASSERT_EQ (first.getButtonId(), 0);
    press (first);
    ASSERT_TRUE (first.ledOn);
    ASSERT_EQ (picker.getGrid()->getIds(), (juce::Array<int> { 1, 2, 5, 12, 17 }));

    // Category 0 left out 4100; a fresh show turns its lamp off, keeps it visible and lists all
    // six ids again under kind 4.
    prepare();
    EXPECT_FALSE (first.ledOn);
    EXPECT_TRUE (first.isVisible());
    EXPECT_EQ (picker.contentKind, 4);
    EXPECT_EQ (picker.getGrid()->getIds(), (juce::Array<int> { 1, 2, 5, 12, 17, 4100 }));
}

TEST (TemplatePickerKinds, EachClassHasItsScreenIdDisplayPlaceAndCategoryBanks)
{
    // Each case holds a factory, the expected type code, the grid id, the type code of the bank
    // the grid reads, the screen id, the display position and the category count. AlgSelClass uses
    // grid id 0 and the type-149 bank although its type code is 787.
    struct Case { std::function<std::unique_ptr<TemplateSelClass> (MidiCntrState*)> make;
                  int typeCode, gridId, bankTypeCode, screenId, displayX, displayY, categories; };
    const Case cases[] {
        { [] (MidiCntrState* m) { return std::make_unique<SngSelClass> (m); }, 112, 112, 112, 124, 153, 30, 26 },
        { [] (MidiCntrState* m) { return std::make_unique<AlgSelClass> (m); }, 787, 0, 149, 116, 197, 44, 26 },
        { [] (MidiCntrState* m) { return std::make_unique<PatInSelClass> (m); }, 103, 103, 103, 119, 197, 44, 26 },
        { [] (MidiCntrState* m) { return std::make_unique<PatShSelClass> (m); }, 163, 163, 163, 120, 197, 44, 26 },
        { [] (MidiCntrState* m) { return std::make_unique<KmpSelClass> (m); }, 133, 133, 133, 118, 197, 44, 47 },
        { [] (MidiCntrState* m) { return std::make_unique<PatVlSelClass> (m); }, 164, 164, 164, 121, 197, 44, 47 },
    };

    // A separate model for these cases, built over a fake port layer, with no fixture bank loaded.
    TempHome home;
    FakeMidiPortLayer ports;
    MidiCntrState model (ports);

    for (const auto& c : cases)
    {
        auto picker = c.make (&model);
        preparePickerForShow (*picker, 0, 1, 1024, 768);
        EXPECT_EQ (picker->typeCode, c.typeCode);
        EXPECT_EQ (picker->getGrid()->gridId, c.gridId);
        EXPECT_EQ (picker->getGrid()->getBank(), &model.store.getBankHolder (c.bankTypeCode)->bank);
        EXPECT_EQ (model.screenId, c.screenId);
        EXPECT_EQ (picker->getDisplay().getPosition(), juce::Point<int> (c.displayX, c.displayY));
        EXPECT_EQ (picker->getCategoryCount(), c.categories);

        int shownCategories = 0;
        for (int i = 0; i < picker->getCategoryCount(); ++i)
            shownCategories += picker->getCategoryButton (i)->isVisible() ? 1 : 0;
        EXPECT_EQ (shownCategories, 2) << c.typeCode; // the first category and the owner's "ALL"
    }
}

TEST_F (TemplatePickerTest, DigitKeysBuildAtMostFourDigitsWithoutALeadingZero)
{
    struct Case { std::vector<int> keys; bool entering; int value; };
    // Traces: 1 2 3 4 5 stops at four digits; a lone 0 does not start entry; 0 7 drops the zero;
    // 99 clears, so 99 0 stays out of entry; 9 99 3 0 clears the 9 and gives 30; five 9s stop at
    // 9999.
    const Case cases[] {
        { { 1, 2, 3, 4, 5 }, true, 1234 },
        { { 0 }, false, 0 },
        { { 0, 7 }, true, 7 },
        { { 99, 0 }, false, 0 },
        { { 9, 99, 3, 0 }, true, 30 },
        { { 9, 9, 9, 9, 9 }, true, 9999 },
    };

    prepare();

    for (const auto& c : cases)
    {
        // Setting the display content leaves entry mode, so each case starts afresh; the lone-0
        // case after 1234 expects no entry.
        picker.getDisplay().setContent (0, 0, 0, "Nam", {}, {}, {});
        for (int key : c.keys)
            press (keypadKey (key));

        EXPECT_EQ (picker.getDisplay().isInEntryMode(), c.entering);
        EXPECT_EQ (picker.getDisplay().getEntryValue(), c.value);
    }
}

TEST_F (TemplatePickerTest, EnterListsEverythingAndChoosesTheTypedId)
{
    prepare();
    press (*picker.getCategoryButton (0)); // ids below 4096 only
    ASSERT_EQ (picker.getGrid()->getIds().size(), 5);

    // Typing 17 then enter (100) switches to kind 4 with all six rows, selects 17 and sends words
    // 14 then 7.
    type ({ 1, 7, 100 });
    EXPECT_EQ (picker.contentKind, 4);
    EXPECT_EQ (picker.getGrid()->getIds().size(), 6);
    EXPECT_EQ (picker.getGrid()->getSelectedId(), 17);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return picker.events.size() == 2; }));
    EXPECT_EQ (picker.events, (juce::Array<EventCode> { expectedWord (14, 163, 3, 17), expectedWord (7, 163, 3, 17) }));

    picker.events.clear();
    // Id 3 is not in the bank, so no row is selected and no word is sent.
    type ({ 99, 3, 100 });
    MessageLoop::pump (30);
    EXPECT_EQ (picker.getGrid()->getSelectedIndex(), -1);
    EXPECT_TRUE (picker.events.isEmpty());
}

TEST_F (TemplatePickerTest, CategoryButtonsLightAloneAndChooseTheContent)
{
    KmpSelClass keyMaps (model.get());
    loadFixtureBank (model->store.keyMapBank, 133, namedRecords ({ 1, 2 }));
    preparePickerForShow (keyMaps, 0, 1, 1024, 768);

    struct Case { int typeCode, buttonId, kind, filter; };
    // Ids under 100 give kind 1 with the id as filter, and 200 gives kind 4. Ids from 100 give the
    // id less 100 as filter, with kind 2 or 5 set by the picker's type code: 105 is kind 5 under
    // type 0 but kind 2 under type 1.
    const Case cases[] {
        { 133, 0, 1, 0 }, { 133, 19, 1, 19 }, { 133, 25, 1, 25 }, { 133, 200, 4, 0 },
        { 133, 100, 2, 0 }, { 133, 120, 2, 20 }, { 0, 105, 5, 5 }, { 1, 105, 2, 5 }, { 6, 101, 5, 1 },
    };

    for (const auto& c : cases)
    {
        // typeCode is set directly so one picker can cover several types.
        keyMaps.typeCode = c.typeCode;
        int index = -1;
        for (int i = 0; i < keyMaps.getCategoryCount() && index < 0; ++i)
            if (keyMaps.getCategoryButton (i)->getButtonId() == c.buttonId)
                index = i;

        ASSERT_GE (index, 0);
        const int litBefore = keyMaps.getLitCategory();
        auto& button = *keyMaps.getCategoryButton (index);
        keyMaps.buttonClicked (&button, c.buttonId);

        EXPECT_EQ (keyMaps.contentKind, c.kind) << c.buttonId;
        EXPECT_EQ (keyMaps.contentFilter, c.filter) << c.buttonId;
        EXPECT_EQ (keyMaps.getGrid()->getContentKind(), c.kind);
        EXPECT_TRUE (button.ledOn);
        // The lamp moves: the button lit before the click goes out unless it is the one clicked.
        if (litBefore != index)
        {
            EXPECT_FALSE (keyMaps.getCategoryButton (litBefore)->ledOn);
        }
    }

    // Clicking the lit button again keeps it lit rather than turning it off.
    auto& lit = *keyMaps.getCategoryButton (keyMaps.getLitCategory());
    keyMaps.buttonClicked (&lit, lit.getButtonId());
    EXPECT_TRUE (lit.ledOn);
}

TEST_F (TemplatePickerTest, StepKeysKnobOkAndInertButtons)
{
    // Id 0 is not in the bank, so nothing is selected; key 200 stays at -1 and key 201 selects
    // index 0.
    prepare (0); // no row selected
    press (keypadKey (200));
    EXPECT_EQ (picker.getGrid()->getSelectedIndex(), -1);
    press (keypadKey (201));
    EXPECT_EQ (picker.getGrid()->getSelectedIndex(), 0);

    // A wheel step on the knob moves the selection to index 1 once the loop delivers it.
    wheel (picker.getKnob(), 1.0f);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return picker.getGrid()->getSelectedIndex() == 1; }));

    MessageLoop::pump (30);
    picker.events.clear();
    counter.messages = 0;
    press (picker.getEditButton());
    press (picker.getLibraryButton());
    press (picker.getOkButton());
    MessageLoop::pump (30);
    // After edit, library and OK the picker holds one word, 13 in the top 16 bits, and has sent
    // one change message.
    EXPECT_EQ (picker.events, (juce::Array<EventCode> { (EventCode) 0x000D000000000000ull }));
    EXPECT_EQ (counter.messages, 1);
}

TEST_F (TemplatePickerTest, GridWordsAreForwardedInOrderAndTheGridQueueEmptied)
{
    prepare();
    auto& grid = *picker.getGrid();
    const EventCode first = 1, second = 2;
    grid.events.add (first);
    grid.events.add (second);
    // Both words move to the picker in queue order and the grid queue is emptied; the count needs
    // only one message.
    picker.changeListenerCallback (&grid);
    picker.changeListenerCallback (&grid); // nothing new: still a message
    MessageLoop::pump (30);

    EXPECT_EQ (picker.events, (juce::Array<EventCode> { first, second }));
    EXPECT_TRUE (grid.events.isEmpty());
    EXPECT_GE (counter.messages, 1);
}

TEST_F (TemplatePickerTest, PaintsNothingWhileHiddenAndItsBackgroundWhenShown)
{
    // Before prepare the picker is not shown, so its paint leaves the image blank.
    picker.setBounds (0, 0, 1024, 616);
    const auto hidden = WidgetTest::paintWith (1024, 616, [&] (juce::Graphics& g) { picker.paint (g); });
    EXPECT_TRUE (isBlank (hidden, { 0, 0, 1024, 616 }));

    prepare();
    const auto shown = WidgetTest::paintWith (1024, 616, [&] (juce::Graphics& g) { picker.paint (g); });
    EXPECT_TRUE (isCovered (shown, { 0, 0, 1024, 616 }));
    EXPECT_TRUE (allPixelsAre (shown, { 200, 50, 200, 30 }, juce::Colours::black)); // the box behind the display
}
