#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class MainComp;

// Goes round the pages as the app bar and the mixer reach them and saves the
// main window after each change: PROGRAM below the mixer strip, MULTI, MIXER,
// CONTROLS, KEYS, the program list after a program-slot click, a key-map list
// opened from the mixer, and the setup editor. Whether every picture was saved.
bool savePageChangePictures (MainComp& main, const juce::File& folder,
                             const std::function<bool (juce::Component&, const juce::File&)>& save,
                             const std::function<void (int)>& pump);
