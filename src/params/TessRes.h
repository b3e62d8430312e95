#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// An empty component some pages keep beside their ParDes; it draws nothing
// and has no behaviour.
class TessRes : public juce::Component
{
public:
    TessRes() = default;

private:
    JUCE_DECLARE_NON_COPYABLE (TessRes)
};
