#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// An opaque background panel that fills itself with one colour, and only
// while its fill flag is set.
class ContainerClass : public juce::Component
{
public:
    ContainerClass();
    ~ContainerClass() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    bool fill = false;
    juce::Colour colour { 0x55000000 };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContainerClass)
};
