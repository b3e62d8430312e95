#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// An empty component the model and some pages keep; it draws nothing and
// has no behaviour.
class ParDes : public juce::Component
{
public:
    ParDes() = default;

private:
    JUCE_DECLARE_NON_COPYABLE (ParDes)
};
