#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class MainComp;
class MidiCntrState;

// Shows the setup editor's zone delete and the zone copy dialog as the main
// component does and saves them: the delete confirmation over the editor,
// the reload bar halfway through the reload, and the zone copy dialog after
// a copy with its status line. Whether every picture was saved.
bool saveZoneCopyPictures (MainComp& main, MidiCntrState& model, const juce::File& folder,
                           const std::function<bool (juce::Component&, const juce::File&)>& save,
                           const std::function<void (int)>& pump);
