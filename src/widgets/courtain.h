#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A translucent dark overlay over what its owner dims; any press sends a
// change message.
class courtain : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    courtain();
    ~courtain() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (courtain)
};
