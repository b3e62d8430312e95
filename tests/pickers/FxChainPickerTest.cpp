// The FX-chain picker: the FX type codes and the category lists built from a
// chain bank, the layout, the display's slot line, and the words that the
// category buttons, keypad, "SELECT NONE" and "EXIT" produce.
#include "PickerTestSupport.h"

#include "pickers/FxTypeTable.h"
#include "pickers/FxcSelClass.h"
#include "support/MessageLoop.h"

using namespace PickerTest;
using namespace WidgetTest;

namespace
{
    // Builds one chain record from the given FX ids in order, each entry paired with 3. countByte
    // and withMarker go into the shape unchanged, so a test can state a count of 0 (chain 8) or
    // leave the marker out (chain 6).
    juce::MemoryBlock chain (std::vector<int> fxIds, int countByte = -1, bool withMarker = true)
    {
        fixtures::FxChainShape shape;
        shape.countByte = countByte;
        shape.withMarker = withMarker;

        for (int id : fxIds)
            shape.entries.push_back ({ id, 3 });

        return fixtures::buildFxChain (shape).bytes;
    }

    // Repeats one FX id times times. Chains 4 and 5 use it to sit one past and exactly at the
    // 15-effect limit.
    juce::MemoryBlock chainOf (int fxId, int times)
    {
        return chain (std::vector<int> ((size_t) times, fxId));
    }

    // Every way a chain joins or misses a list, one chain id each.
    std::map<int, juce::MemoryBlock> mixedChains()
    {
        // The opener's full list takes every chain but 9. Only 1, 2, 5, 7 and 10 reach a category
        // list: 3's code has no category, and 4, 6 and 8 join none.
        return {
            { 1, chain ({ 1, 404 }) },          // Reverb, then Chorus + Reverb
            { 2, chain ({ 150 }) },             // Delay
            { 3, chain ({ 297 }) },             // "Roto": no category
            { 4, chainOf (1, 16) },             // 16 FX: past the limit
            { 5, chainOf (200, 15) },           // 15 FX: at the limit, Chorus each time
            { 6, chain ({ 1 }, -1, false) },    // no marker
            { 7, chain ({ 1501, 60000, 350 }) },// ids past the table, then EQ
            { 8, chain ({ 1 }, 0) },            // a count of 0
            { 9, juce::MemoryBlock (12, true) },// shorter than 21 bytes
            { 10, chain ({ 290, 600 }) },       // Organ, then "Reso": none
        };
    }

    // Counts the change messages the picker broadcasts; EXIT is expected to send exactly one.
    struct ChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }
        // Reset to 0 by open(), so a test counts only the messages its own presses cause.
        int messages = 0;
    };

    class FxChainPickerTest : public ModelTest
    {
    protected:
        // Loads the mixed chains into the model's chain bank under type code 156 before any test
        // opens the picker. EmptyBankGivesEmptyLists reloads under the same code to replace them.
        FxChainPickerTest()
        {
            loadFixtureBank (*model->store.fxChainBank, 156, mixedChains());
            picker.addChangeListener (&counter);
        }

        // Members are destroyed in reverse order, so counter goes before picker. Detaching here
        // keeps the picker from calling a destroyed listener.
        ~FxChainPickerTest() override { picker.removeChangeListener (&counter); }

        // As the opener does: the list, then the page below the app bar.
        void open (int slotKind = 3, int chainId = 2, int width = 1024, int height = 768)
        {
            // The list is prepared before the page is shown. With the default 1024 x 768 the page
            // sits at y 64 and is 768 - 84 = 684 high, the bounds LayoutFollowsTheWidth checks.
            picker.prepareList (slotKind, 0, chainId);
            picker.showAt (0, slotKind, 0, 64, width, height - 84, chainId);
            // Lets words and messages from opening arrive, then drops them, so each test sees only
            // what its own presses produce.
            MessageLoop::pump (20);
            picker.events.clear();
            counter.messages = 0;
        }

        // Calls the picker's click handler directly with the button's id, with no mouse event in
        // between.
        void press (OrbBut& button) { picker.buttonClicked (&button, button.getButtonId()); }

        // Falls back to the ALL button when no category button carries the text, so a misspelled
        // name silently presses ALL.
        OrbBut& category (const juce::String& text)
        {
            for (int i = 0; i < FxcSelClass::categoryButtonCount; ++i)
                if (picker.getCategoryButton (i).getText() == text)
                    return picker.getCategoryButton (i);

            return picker.getAllButton();
        }

        // Searches all 14 keypad buttons by id; an unknown id throws and fails the test instead of
        // pressing a wrong key.
        OrbBut& key (int id)
        {
            for (int i = 0; i < 14; ++i)
                if (picker.getKeypadButton (i).getButtonId() == id)
                    return picker.getKeypadButton (i);

            throw std::runtime_error ("no such key");
        }

        // Pumps 30 ms so words that arrive through the message loop are in events before they are
        // read.
        juce::Array<EventCode> wordsAfterMessages()
        {
            MessageLoop::pump (30);
            return picker.events;
        }

        FxcSelClass picker { model.get() };
        ChangeCounter counter;
    };
}

// The table holds 1501 codes, ids 0 to 1500. Ids past either end give four blanks, as do blank
// slots inside it such as 0, 16, 252 and 1500. A code has at most two categories, with -1 for an
// unused place, and codes like "Roto" and "Reso" have none.
TEST (FxTypeTable, CodesAndCategoriesOfFxIds)
{
    struct Case { int fxId; const char* code; std::array<int, 2> categories; };
    using namespace FxTypes;
    const Case cases[] {
        { 0, "    ", { -1, -1 } },          { 1, "Rvrb", { reverb, -1 } },     { 15, "Rvrb", { reverb, -1 } },
        { 16, "    ", { -1, -1 } },         { 106, "DlyR", { reverb, delay } }, { 252, "    ", { -1, -1 } },
        { 297, "Roto", { -1, -1 } },        { 319, "DstC", { distortion, chorus } },
        { 350, "EQ  ", { eq, -1 } },        { 404, "CRvb", { chorus, reverb } }, { 411, "PchC", { pitcher, chorus } },
        { 580, "TW7a", { organ, -1 } },     { 600, "Reso", { -1, -1 } },       { 1500, "    ", { -1, -1 } },
        { 1501, "    ", { -1, -1 } },       { -1, "    ", { -1, -1 } },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (codeFor (c.fxId), c.code) << c.fxId;
        EXPECT_EQ (categoriesOfCode (codeFor (c.fxId)), c.categories) << c.fxId;
    }

    EXPECT_EQ (fxTypeTable().size(), 1501u);
    // The dash button's text resolves to the EQ category, though DashButtonIsInert shows a press
    // on it changes nothing.
    EXPECT_EQ (categoryForButtonText ("Drums"), drums);
    EXPECT_EQ (categoryForButtonText ("------"), eq);
}

// A chain is listed once under each category of its effects, however many
// of its effects share that category (chain 1: two reverbs, chain 5: fifteen
// choruses).
TEST_F (FxChainPickerTest, CategoryListsNameEachUsableChainOncePerCategory)
{
    auto& holder = *model->store.fxChainBank;
    // Builds the lists straight from the bank, without a picker press.
    FxTypes::buildCategoryLists (holder);

    // Chain 1 has a reverb and then a chorus-plus-reverb (404), yet appears once under each. Chain
    // 7's ids 1501 and 60000 have blank codes, so only its 350 counts, under EQ.
    auto expected = std::vector<juce::Array<int>> ((size_t) FxTypes::categoryCount);
    expected[FxTypes::reverb] = { 1 };
    expected[FxTypes::chorus] = { 1, 5 };
    expected[FxTypes::delay] = { 2 };
    expected[FxTypes::eq] = { 7 };
    expected[FxTypes::organ] = { 10 };

    // Every category is compared, so an id wrongly added to a list expected to be empty also
    // fails.
    for (int c = 0; c < FxTypes::categoryCount; ++c)
        EXPECT_EQ (holder.categoryLists[c], expected[(size_t) c]) << FxTypes::categoryName (c);

    // Indexes stop at the bank's capacity; a rebuild starts from empty lists.
    holder.bank.capacity = 4;
    // With capacity 4, chains 5 and 10 lie past it, so chorus shrinks to {1} and organ empties.
    // Chorus being {1} rather than {1, 5} shows the rebuild cleared the first build's entries
    // instead of appending.
    FxTypes::buildCategoryLists (holder);
    EXPECT_EQ (holder.categoryLists[FxTypes::chorus], (juce::Array<int> { 1 }));
    EXPECT_TRUE (holder.categoryLists[FxTypes::organ].isEmpty());
}

TEST_F (FxChainPickerTest, EmptyBankGivesEmptyListsAndAnEmptyGrid)
{
    loadFixtureBank (*model->store.fxChainBank, 156, {});
    open();
    press (category ("Reverb"));

    // An empty bank yields a grid with no ids and no rows rather than a stale list.
    EXPECT_TRUE (picker.getGrid()->getIds().isEmpty());
    EXPECT_EQ (picker.getGrid()->rowCount, 0);
}

TEST_F (FxChainPickerTest, OpenerPreparationListsEveryChainAndShowsTheSlot)
{
    // Opening records this as the previous screen and moves to 117.
    model->screenId = 115;
    open (3, 2);

    auto* grid = picker.getGrid();
    ASSERT_NE (grid, nullptr);
    // Every chain but 9, which is shorter than 21 bytes, even those that reach no category.
    EXPECT_EQ (grid->getIds(), (juce::Array<int> { 1, 2, 3, 4, 5, 6, 7, 8, 10 }));
    EXPECT_EQ (grid->getSelectedId(), 2);
    // The grid id is 3 here, the slot kind given to open.
    EXPECT_EQ (grid->gridId, 3);
    EXPECT_EQ (grid->rowHeight, 34);
    EXPECT_EQ (picker.contentKind, 4);
    EXPECT_EQ (model->screenId, 117);
    EXPECT_EQ (model->previousScreenId, 115);
    // The display shows the chosen chain's number and, as its third line, slotLine (0, 3).
    EXPECT_EQ (picker.getDisplay().getNumber(), 2);
    EXPECT_EQ (picker.getDisplay().getLines()[2], "Ch. 1   AUX 1");
    EXPECT_EQ (picker.getDisplay().line3X, 140);

    // A second preparation replaces the grid instead of adding one.
    const int children = picker.getNumChildComponents();
    // Reopening with slot kind 0 and chain 5 must not leave the old grid behind as an extra child.
    open (0, 5);
    EXPECT_EQ (picker.getNumChildComponents(), children);
    EXPECT_EQ (picker.getGrid()->getSelectedId(), 5);
}

// Each case pins the origin for one width. It is 0 at 1009, grows by about half the extra width
// (95 at 1200) and goes negative below it (-105 at 800). Every rectangle checked below is fixed
// relative to that origin.
TEST_F (FxChainPickerTest, LayoutFollowsTheWidth)
{
    struct Case { int width, originX; };
    const Case cases[] { { 1024, 7 }, { 1009, 0 }, { 1012, 1 }, { 1200, 95 }, { 800, -105 } };

    for (const auto& c : cases)
    {
        open (0, 1, c.width);
        const int o = c.originX;
        EXPECT_EQ (picker.getOriginX(), o) << c.width;
        // The page spans the full width from y 64 and is 684 high, 768 less 84.
        EXPECT_EQ (picker.getBounds(), juce::Rectangle<int> (0, 64, c.width, 684));
        EXPECT_EQ (picker.getDisplay().getBounds(), juce::Rectangle<int> (o + 386, 44, 212, 104));
        EXPECT_EQ (picker.getGrid()->getBounds(), juce::Rectangle<int> (o + 36, 36, 274, 544));
        EXPECT_EQ (picker.getFrameArea(), picker.getGrid()->getBounds());
        EXPECT_EQ (picker.getKnob().getBounds(), juce::Rectangle<int> (o + 660, 28, 120, 120));
        EXPECT_EQ (key (1).getBounds(), juce::Rectangle<int> (o + 786, 28, 45, 34));
        EXPECT_EQ (key (201).getBounds(), juce::Rectangle<int> (o + 716, 148, 45, 34));
        // Key 201 starts at y 148, the bottom of the knob (28 + 120), so the two never overlap.
        EXPECT_GE (key (201).getY(), picker.getKnob().getBottom()) << "the key's name lies clear of the knob";
        EXPECT_EQ (picker.getAllButton().getBounds(), juce::Rectangle<int> (o + 370, 242, 68, 34));
        EXPECT_EQ (category ("Reverb").getBounds(), juce::Rectangle<int> (o + 454, 300, 72, 36));
        EXPECT_EQ (category ("EQ").getBounds(), juce::Rectangle<int> (o + 790, 420, 72, 36));
        EXPECT_EQ (picker.getSelectNoneButton().getBounds(), juce::Rectangle<int> (o + 370, 480, 100, 36));
    }

    // "EXIT" moves to the bottom right only when the size changes.
    open (0, 1, 1024);
    // The loop ended at width 800, so this open changes the size and EXIT goes to the bottom
    // right, 614 = 684 - 70 down.
    EXPECT_EQ (picker.getExitButton().getBounds(), juce::Rectangle<int> (7 + 930, 614, 60, 36));
    open (0, 1, 1024);
    // A second open at the same size does not move EXIT, which keeps 60 x 20 bounds at 790, 500
    // from the origin.
    EXPECT_EQ (picker.getExitButton().getBounds(), juce::Rectangle<int> (7 + 790, 500, 60, 20));
    // A 600-high page puts EXIT at 600 - 70 = 530.
    picker.showAt (0, 0, 0, 64, 1024, 600, 1);
    EXPECT_EQ (picker.getExitButton().getBounds(), juce::Rectangle<int> (7 + 930, 530, 60, 36));
}

TEST_F (FxChainPickerTest, SlotLineNamesChannelAndSlot)
{
    struct Case { int channel, slotKind; const char* line; };
    // Channels are shown counting from 1; slot kinds 0, 3 and 6 have names, and kind 1 gives an
    // empty line.
    const Case cases[] { { 0, 0, "Ch. 1   Insert" }, { 0, 3, "Ch. 1   AUX 1" }, { 15, 6, "Ch. 16   AUX 2" }, { 2, 1, "" } };

    for (const auto& c : cases)
        EXPECT_EQ (FxcSelClass::slotLine (c.channel, c.slotKind), c.line);

    open (6, 1);
    // The channel and slot match the open ones (0, slot 6), so both the number and the slot line
    // change.
    picker.updateSlotLabel (0, 6, 7);
    EXPECT_EQ (picker.getDisplay().getNumber(), 7);
    EXPECT_EQ (picker.getDisplay().getLines()[2], "Ch. 1   AUX 2");

    // Another channel or slot changes only the stored chain.
    picker.updateSlotLabel (1, 6, 5);
    // The calls with channel 1 and slot 3 both miss the open slot. getCurrentChain still reports
    // the last one's 4, while the display keeps 7.
    picker.updateSlotLabel (0, 3, 4);
    EXPECT_EQ (picker.getCurrentChain(), 4);
    EXPECT_EQ (picker.getDisplay().getNumber(), 7);
}

TEST_F (FxChainPickerTest, CategoryPressListsItsChainsAndLightsItAlone)
{
    open (3, 2);
    auto& grid = *picker.getGrid();

    struct Case { const char* text; juce::Array<int> ids; };
    const Case cases[] {
        { "Reverb", { 1 } }, { "Delay", { 2 } }, { "Echo", {} }, { "Drums", {} }, { "EQ", { 7 } }, { "Organ", { 10 } },
    };

    // Echo and Drums have no chains in the bank, so their lists come out empty.
    for (const auto& c : cases)
    {
        press (category (c.text));
        EXPECT_EQ (grid.getIds(), c.ids) << c.text;
        // A category press selects no row, even for Delay, whose list {2} holds the chosen chain,
        // yet the grid keeps 2 as its selected id.
        EXPECT_EQ (grid.getSelectedIndex(), -1);
        EXPECT_EQ (grid.getSelectedId(), 2);   // the chosen chain is kept
        EXPECT_EQ (picker.contentKind, 4);
        EXPECT_TRUE (category (c.text).ledOn);

        int lit = 0;
        // Counts lit buttons, so a press must also darken the category lit before it.
        for (int i = 0; i <= FxcSelClass::categoryButtonCount; ++i)
            lit += picker.getCategoryButton (i).ledOn ? 1 : 0;
        EXPECT_EQ (lit, 1);
    }

    // Category presses queue no words.
    EXPECT_TRUE (wordsAfterMessages().isEmpty());

    // ALL brings back the nine chains of the full list and is reported as lit category 18.
    press (picker.getAllButton());
    EXPECT_EQ (grid.getIds().size(), 9);
    EXPECT_EQ (picker.getLitCategory(), 18);

    // The lists were built at the first press: a reloaded bank leaves them.
    loadFixtureBank (*model->store.fxChainBank, 156, { { 1, chain ({ 150 }) } });
    // The reload turns chain 1 into a Delay chain, yet Reverb still lists it, because the lists
    // built at the first press are not rebuilt.
    press (category ("Reverb"));
    EXPECT_EQ (grid.getIds(), (juce::Array<int> { 1 }));
}

TEST_F (FxChainPickerTest, OutsideAnFxSlotACategoryIsPlainContent)
{
    // Slot kind 1 has an empty slot line. Here a category press only sets content kind 2 with
    // filter 1 and never builds the chain lists.
    open (1, 2);
    press (category ("Reverb"));

    EXPECT_EQ (picker.contentKind, 2);
    EXPECT_EQ (picker.contentFilter, 1);
    EXPECT_FALSE (model->store.fxChainBank->categoryListsBuilt);
}

TEST_F (FxChainPickerTest, DashButtonIsInert)
{
    open();
    press (category ("Reverb"));
    auto& dash = category ("------");
    // A mouse-down on the dash button leaves Reverb (lit category 1) and its list of chain 1
    // untouched.
    dash.mouseDown (mouseAt (dash, 5.0f, 5.0f));
    EXPECT_EQ (picker.getLitCategory(), 1);
    EXPECT_EQ (picker.getGrid()->getIds(), (juce::Array<int> { 1 }));
}

TEST_F (FxChainPickerTest, ExitAndSelectNoneEachGiveOneWord)
{
    open (6, 5);
    // EXIT queues one word holding only type 13 in the bits from 48 up, with no grid, channel or
    // id, and sends one change message.
    press (picker.getExitButton());
    EXPECT_EQ (wordsAfterMessages(), (juce::Array<EventCode> { 0x000D000000000000ull }));
    EXPECT_EQ (counter.messages, 1);

    picker.events.clear();
    press (picker.getSelectNoneButton());
    // SELECT NONE queues a type 7 word for grid 6, the slot kind, with id 0. The grid selection
    // stays at chain 5, index 4 in the list 1, 2, 3, 4, 5.
    EXPECT_EQ (wordsAfterMessages(), (juce::Array<EventCode> { expectedWord (7, 6, 0, 0) }));
    EXPECT_EQ (picker.getGrid()->getSelectedId(), 5);
    EXPECT_EQ (picker.getGrid()->getSelectedIndex(), 4);
}

TEST_F (FxChainPickerTest, KeypadTypesFourDigitsAndEnterSelectsTheChain)
{
    open (0, 2);
    // The six presses end with 1234 in the four-digit entry.
    for (int digit : { 0, 1, 2, 3, 4, 5 })
        press (key (digit));
    EXPECT_EQ (picker.getDisplay().getEntryValue(), 1234);

    // After key 99 and a 7, the Delay press narrows the grid, yet key 100 brings back all nine
    // chains under content kind 4. It queues a 14 and then a 7 word for chain 7 on grid 0.
    press (key (99));
    press (key (7));
    press (category ("Delay"));
    press (key (100));
    EXPECT_EQ (picker.contentKind, 4);
    EXPECT_EQ (picker.getGrid()->getIds().size(), 9);
    EXPECT_EQ (wordsAfterMessages(), (juce::Array<EventCode> { expectedWord (14, 0, 0, 7), expectedWord (7, 0, 0, 7) }));

    // The step keys at the end keep the selection but still confirm it.
    picker.events.clear();
    // From chain 7 the first step reaches 8 and the second 10, the last chain. The third stays on
    // 10 and queues only a 7, giving 14, 7, 14, 7, 7.
    press (key (201));
    press (key (201));
    press (key (201));
    EXPECT_EQ (picker.getGrid()->getSelectedId(), 10);
    EXPECT_EQ (typesOf (wordsAfterMessages()), (std::vector<int> { 14, 7, 14, 7, 7 }));
}

TEST_F (FxChainPickerTest, EveryKeyIsNamed)
{
    // The step keys are labelled "-" and "+".
    const std::pair<int, const char*> stepKeys[] = { { FxcSelClass::stepBackId, "-" }, { FxcSelClass::stepForwardId, "+" } };
    for (const auto& [id, text] : stepKeys)
        EXPECT_EQ (key (id).getText(), text);

    // All 14 keypad buttons must carry a label.
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE (picker.getKeypadButton (i).getText().isNotEmpty()) << i;
}
