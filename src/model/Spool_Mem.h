#pragma once

#include <juce_events/juce_events.h>

// A spool buffer of the model. Two are made at start-up; nothing fills,
// reads or listens to them yet.
class Spool_Mem : public juce::ChangeListener,
                  public juce::ChangeBroadcaster
{
public:
    Spool_Mem() = default;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    juce::uint8 flag = 0;
    juce::MemoryBlock data;
    juce::Array<int> positions;
    juce::Array<int> sizes;

private:
    JUCE_DECLARE_NON_COPYABLE (Spool_Mem)
};
