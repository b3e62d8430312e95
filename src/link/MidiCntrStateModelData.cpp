/*
 * Finds the raw data that edit-parameter rewriting reads: a channel's program edit buffer, or
 * nullptr when that channel has none, and the master part for selector 0.
 */
#include "model/MidiCntrState.h"

#include "model/GlobalObjectParts.h"

juce::MemoryBlock* MidiCntrState::programDataOfChannel (int channel)
{
    if (auto* edit = store.programEdits[channel])
        return &edit->data;

    return nullptr;
}

const juce::MemoryBlock* MidiCntrState::globalObjectPart() const
{
    constexpr int tempoSelector = 0;
    return GlobalObjectParts::ofSelector (store.master, tempoSelector);
}
