#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The settings button at the left end of the app bar: three grey bars; every
// mouse-up (even outside, as it owns its press) reports 128.
class AppSetBarBut : public juce::Component,
                     public juce::ChangeBroadcaster
{
public:
    AppSetBarBut();
    ~AppSetBarBut() override;

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    static constexpr int libraryManagerCommand = 128;

    int command = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppSetBarBut)
};
