#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The common part of a program edit buffer. It carries no data of its own:
// the common bytes are read from the buffer's data.
class SubObjProgramCommClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    SubObjProgramCommClass() = default;

private:
    JUCE_DECLARE_NON_COPYABLE (SubObjProgramCommClass)
};
