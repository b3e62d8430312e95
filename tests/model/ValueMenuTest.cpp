// The menu of a parameter's values: items, ids, order and the value returned.
#include "ModelFixture.h"
#include "model/ParameterValueMenu.h"
#include "params/ParameterValueText.h"
#include "support/ScriptedPopupMenu.h"

namespace
{
    // Walks the built menu's items into id and text pairs, so a menu can be checked without
    // showing it.
    std::vector<ScriptedPopupMenu::Item> itemsOf (const juce::PopupMenu& menu)
    {
        std::vector<ScriptedPopupMenu::Item> items;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.push_back ({ it.getItem().itemID, it.getItem().text });
        return items;
    }

    std::vector<int> idsOf (const std::vector<ScriptedPopupMenu::Item>& items)
    {
        std::vector<int> ids;
        for (const auto& item : items)
            ids.push_back (item.id);
        return ids;
    }

    constexpr int panRow = 9;   // channel 0's pan: -64 to 64
}

TEST (ParameterValueMenu, ValuesWithoutAnEntryLeaveGapsInTheIds)
{
    struct Case { int lowest; int highest; std::vector<int> noEntry; std::vector<int> ids; };
    const Case cases[] {
        { 0, 4, { 1, 3 }, { 1000, 1002, 1004 } },
        { -2, 1, {}, { 998, 999, 1000, 1001 } },
        { 5, 4, {}, {} },                         // empty range
        { 0, 2, { 0, 1, 2 }, {} },                 // nothing has an entry
        { -1001, -998, {}, { 1, 2 } },             // ids 0 and below cannot be offered
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.lowest) + ".." + juce::String (c.highest));
        const auto menu = makeParameterValueMenu (c.lowest, c.highest, [&] (int value)
        {
            const bool without = std::find (c.noEntry.begin(), c.noEntry.end(), value) != c.noEntry.end();
            return without ? juce::String ("*/*") : "v" + juce::String (value);
        });

        const auto items = itemsOf (menu);
        EXPECT_EQ (idsOf (items), c.ids);

        for (const auto& item : items)
            EXPECT_EQ (item.text, "v" + juce::String (item.id - 1000));
    }
}

TEST_F (ModelTest, ValueMenuOfARowOffersEveryValueInRowOrderAndReturnsTheChoice)
{
    ScriptedPopupMenu user;

    juce::String textOfZero;
    // The scripted user picks the item whose text is value 0's text under the row's display kind.
    formatParameterValue (textOfZero, model->store, model->parameterTable.displayKind[panRow], 0);
    user.chooseText (textOfZero);

    EXPECT_EQ (model->showParameterValueMenu (panRow), 0);
    // Pan runs -64 to 64, giving 129 items with ids from 936 = -64 + 1000 to 1064.
    ASSERT_EQ (user.lastItems.size(), 129u);
    EXPECT_EQ (user.lastItems.front().id, 936);
    EXPECT_EQ (user.lastItems.back().id, 1064);

    // The texts are those the screens show, in the row's order of values,
    // whatever their alphabetical order.
    for (size_t i = 0; i < user.lastItems.size(); ++i)
    {
        juce::String expected;
        formatParameterValue (expected, model->store, model->parameterTable.displayKind[panRow], (int) i - 64);
        EXPECT_EQ (user.lastItems[i].id, (int) i + 936);
        EXPECT_EQ (user.lastItems[i].text, expected);
    }

    user.choose = [] (const auto& items) { return items.front().id; };
    // Picking the first item, id 936, returns -64.
    EXPECT_EQ (model->showParameterValueMenu (panRow), -64);

    user.choose = [] (const auto&) { return 0; };
    // An id of 0, as when nothing is picked, returns 0 - 1000 = -1000; each of the three calls
    // shows one menu.
    EXPECT_EQ (model->showParameterValueMenu (panRow), -1000);
    EXPECT_EQ (user.menusShown, 3);
}
