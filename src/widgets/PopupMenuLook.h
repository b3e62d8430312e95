#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The black pop-up look of every menu: black background, white text and
// header, grey highlight. One shared instance serves every menu and stays
// alive until the GUI support shuts down; callers never delete it.
juce::LookAndFeel_V2* createPopupMenuLookAndFeel();
