#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class MidiCntrState;

// Opens the setup editor over the main component on the COMMON (internal
// clock), MIX (7 zones, second group), MULTI FX (11 zones, second half),
// RIBBON (three sections) and RIFF (active) pages and saves each. Loads its
// own setups into the model. Whether every picture was saved.
bool saveSetupCommonPagesPictures (juce::Component& main, MidiCntrState& model, const juce::File& folder,
                                   const std::function<bool (juce::Component&, const juce::File&)>& save,
                                   const std::function<void (int)>& pump);
