#pragma once

#include <juce_core/juce_core.h>

// The arrangement slots must hold 64 whole records after start-up, whatever
// the arrangement bank file gave: a short or unreadable file leaves fewer.
namespace ArrangementBankStartup
{
    // Keeps the whole records; a cut last record and the missing slots
    // become empty records. A block of 64 or more slots stays as it is.
    void completeToSlotCount (juce::MemoryBlock& records);
}
