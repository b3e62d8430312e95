#include "model/MidiCntrState.h"

juce::MemoryBlock* MidiCntrState::programDataOfChannel (int channel)
{
    if (auto* edit = store.programEdits[channel])
        return &edit->data;

    return nullptr;
}

const juce::MemoryBlock* MidiCntrState::globalObjectPart() const
{
    return store.master != nullptr ? &store.master->parts[0] : nullptr;
}
