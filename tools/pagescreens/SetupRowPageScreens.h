#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class MidiCntrState;

// Shows the setup editor's controller, switch and key-trigger pages for a
// setup whose zone holds every kind of row (off, MIDI CC, notes, notes with
// key velocities) and saves one picture of each page, the long ones
// scrolled. Whether every picture was saved.
bool saveSetupRowPagePictures (juce::Component& main, MidiCntrState& model, const juce::File& folder,
                               const std::function<bool (juce::Component&, const juce::File&)>& save,
                               const std::function<void (int)>& pump);
