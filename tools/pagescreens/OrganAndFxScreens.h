#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class MainComp;
class MidiCntrState;

// Opens the organ program page with set drawbars, the virtual parameter
// table with entries and the FX chain page through the main component's
// openers and saves each. Whether every picture was saved.
bool saveOrganAndFxPictures (MainComp& main, MidiCntrState& model, const juce::File& folder,
                             const std::function<bool (juce::Component&, const juce::File&)>& save,
                             const std::function<void (int)>& pump);
