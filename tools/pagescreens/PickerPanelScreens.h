#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class MainComp;
class ZephynAudioProcessor;

// Shows the FX-chain picker (on its own and over the program page), the
// value-entry panel in list and slider mode and the setup picker with a
// setup selected and with its favourites, each as its opener would, and
// saves them. Whether every picture was saved.
bool savePickerPanelPictures (MainComp& main, ZephynAudioProcessor& processor, const juce::File& folder,
                              const std::function<bool (juce::Component&, const juce::File&)>& save,
                              const std::function<void (int)>& pump);
