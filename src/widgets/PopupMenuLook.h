#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The black pop-up look of every menu: black background, white text and
// header, grey highlight. One shared instance serves every menu and stays
// alive until the GUI support shuts down; callers never delete it.
juce::LookAndFeel_V2* createPopupMenuLookAndFeel();

// Shows a menu synchronously in the shared black look and returns the id of
// the chosen item, 0 when the menu closed without a choice. Every pop-up
// menu of the pages goes through here.
int showPopupMenu (juce::PopupMenu& menu);

// The same for a menu that a page's handler shows: the menu runs a message
// loop, in which the page may be deleted; a choice made then is not told
// (0), so that the handler touches nothing of the page afterwards.
int showPopupMenu (juce::PopupMenu& menu, juce::Component& page);

// How showPopupMenu shows a menu once it has its look: by default
// juce::PopupMenu::show. Tests put in a function that picks an item or
// dismisses the menu; an empty function puts the default back. Returns the
// function that was in place.
using PopupMenuShower = std::function<int (juce::PopupMenu& menu)>;
PopupMenuShower setPopupMenuShower (PopupMenuShower shower);
