#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The menu of every value from lowest to highest, in that order, each shown
// by its text and carrying the id value + 1000. A value whose text is "*/*"
// has no entry of its own and gets no item; so does a value whose id would
// not be above 0. An empty range gives an empty menu.
juce::PopupMenu makeParameterValueMenu (int lowest, int highest, const std::function<juce::String (int value)>& textOfValue);

// Item ids must be above 0 (0 means "no choice"), so every value travels
// shifted by this much.
constexpr int parameterValueIdOffset = 1000;

// The value an item id stands for; no choice (0) gives -1000.
constexpr int parameterValueOfMenuResult (int result)   { return result - parameterValueIdOffset; }
