/*
 * Keeps one black LookAndFeel_V2 as a JUCE singleton for every pop-up menu and sends each menu
 * through a replaceable function that shows it. showPopupMenu sets the look and then calls the
 * current shower; the page overload turns the result into 0 when the page was deleted while the
 * menu ran.
 */
#include "widgets/PopupMenuLook.h"

namespace
{
    // Deleted with the GUI support at shut-down, after every menu is gone.
    class PopupMenuLook : public juce::LookAndFeel_V2,
                          private juce::DeletedAtShutdown
    {
    public:
        PopupMenuLook()
        {
            setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000));
            setColour (juce::PopupMenu::textColourId, juce::Colour (0xffffffff));
            setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xffffffff));
            setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff808080));
            setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xffffffff));
        }

        ~PopupMenuLook() override
        {
            // Clears the singleton pointer, so a later getInstance creates a new look instead of
            // returning the deleted one.
            clearSingletonInstance();
        }

        JUCE_DECLARE_SINGLETON (PopupMenuLook, false)
    };

    JUCE_IMPLEMENT_SINGLETON (PopupMenuLook)
}

juce::LookAndFeel_V2* createPopupMenuLookAndFeel()
{
    return PopupMenuLook::getInstance();
}

namespace
{
    int showOnScreen (juce::PopupMenu& menu)
    {
        return menu.show();
    }

    PopupMenuShower& currentShower()
    {
        // A function-local static, built on first use with the default shower and replaced only by
        // setPopupMenuShower.
        static PopupMenuShower shower { showOnScreen };
        return shower;
    }
}

int showPopupMenu (juce::PopupMenu& menu)
{
    menu.setLookAndFeel (createPopupMenuLookAndFeel());
    return currentShower() (menu);
}

int showPopupMenu (juce::PopupMenu& menu, juce::Component& page)
{
    const juce::Component::SafePointer<juce::Component> alive (&page);
    const auto chosen = showPopupMenu (menu);
    // The SafePointer becomes null if the page is deleted during the menu's message loop.
    return alive != nullptr ? chosen : 0;
}

PopupMenuShower setPopupMenuShower (PopupMenuShower shower)
{
    // The old function is moved out before the new one goes in, so it can be handed back to the
    // caller.
    auto previous = std::move (currentShower());
    currentShower() = shower ? std::move (shower) : PopupMenuShower { showOnScreen };
    return previous;
}
