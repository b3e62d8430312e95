#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// TEMPORARY: stands in for the info and description panel until it is built.
// Only what the program editor calls is here: the constructor, the owner's
// fields and the decoding of a program's description.
class InfoDescClass : public juce::Component
{
public:
    InfoDescClass (int objectType, bool useBankObject, bool multiLine, MidiCntrState* model);
    ~InfoDescClass() override;

    // Shows the description entry (type 128) of a program info block.
    void setProgramInfoData (const juce::MemoryBlock& info);
    // A setup's info block: nothing is shown until the real panel comes.
    void setInfoData (const juce::MemoryBlock&) {}

    void paint (juce::Graphics& g) override;

    juce::uint32 backgroundColour = 0;
    int awaitedId = 0;
    juce::String text;

private:
    MidiCntrState* model;
    int objectType;
    bool useBankObject, multiLine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InfoDescClass)
};
