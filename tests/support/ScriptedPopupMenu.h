#pragma once

#include "widgets/PopupMenuLook.h"

#include <functional>

// Stands in for the user at every pop-up menu while it lives: it records the
// items of each menu shown and answers with the id that choose picks (0, the
// default, dismisses the menu). The real menu comes back when it goes.
class ScriptedPopupMenu
{
public:
    struct Item
    {
        int id;
        juce::String text;
    };

    ScriptedPopupMenu()
        : previous (setPopupMenuShower ([this] (juce::PopupMenu& menu) { return show (menu); }))
    {
    }

    ~ScriptedPopupMenu()
    {
        setPopupMenuShower (std::move (previous));
    }

    // Given the items of the menu, returns the id to answer with.
    std::function<int (const std::vector<Item>&)> choose = [] (const std::vector<Item>&) { return 0; };

    // Answers with the id of the item whose text is given (0 when none has it).
    void chooseText (const juce::String& text)
    {
        choose = [text] (const std::vector<Item>& items)
        {
            for (const auto& item : items)
                if (item.text == text)
                    return item.id;
            return 0;
        };
    }

    int menusShown = 0;
    std::vector<Item> lastItems;

private:
    int show (juce::PopupMenu& menu)
    {
        ++menusShown;
        lastItems.clear();

        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            lastItems.push_back ({ it.getItem().itemID, it.getItem().text });

        return choose (lastItems);
    }

    PopupMenuShower previous;

    JUCE_DECLARE_NON_COPYABLE (ScriptedPopupMenu)
};
