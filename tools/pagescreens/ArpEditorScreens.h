#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class MidiCntrState;

// Shows the arpeggiator editor over the main component as its creators do
// and saves it: the classic layout, the step sequencer scrolled, the preset
// grid open and a setup zone's Mode warning. Whether every picture was saved.
bool saveArpEditorPictures (juce::Component& main, MidiCntrState& model, const juce::File& folder,
                            const std::function<bool (juce::Component&, const juce::File&)>& save,
                            const std::function<void (int)>& pump);
