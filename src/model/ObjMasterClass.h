#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The instrument's global object: four 200-byte parts as received. The reply
// handler replaces one part, records which in changedPart (1-4, the parts in
// order) and sends the change message.
class ObjMasterClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int partCount = 4;
    static constexpr int partSize = 200;

    ObjMasterClass();
    ~ObjMasterClass() override;

    juce::MemoryBlock parts[partCount];
    int changedPart = 0;

private:
    JUCE_DECLARE_NON_COPYABLE (ObjMasterClass)
};
