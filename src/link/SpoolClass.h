#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The spool of outgoing object messages: items kept one after another in one
// block, stepped through by the instrument's acknowledgements. Nothing fills it
// yet; a new spool is idle.
class SpoolClass : public juce::Component
{
public:
    SpoolClass() = default;
    ~SpoolClass() override;

    // Steps to the next item; past the last one, or from beyond it, the spool
    // is emptied. Nothing happens while idle (currentIndex negative) or held.
    void advance();

    int itemCount = 0;
    juce::MemoryBlock data;
    juce::Array<int> itemStart;
    juce::Array<int> itemEnd;
    juce::StringArray itemNames;
    bool hold = false;
    int currentIndex = -1;
    bool running = false;

private:
    void reset();

    JUCE_DECLARE_NON_COPYABLE (SpoolClass)
};
