#include "model/MidiCntrState.h"

juce::MemoryBlock* MidiCntrState::programDataOfChannel (int)
{
    return nullptr;
}

const juce::MemoryBlock* MidiCntrState::globalObjectPart() const
{
    return nullptr;
}
