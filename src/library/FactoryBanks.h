#pragma once

#include "library/BankFileReading.h"

#include <juce_core/juce_core.h>

// The factory banks, one bank text per object kind, kept as files in the
// folder "factory" beside the running program (the build writes them there).
namespace FactoryBanks
{
    // The type codes of the eleven kinds that have a factory bank.
    const juce::Array<int>& getTypeCodes();

    // The file name of a kind's factory bank, empty for a kind without one.
    juce::String getFileName (int typeCode);

    // The folder beside the running program.
    juce::File getFolder();

    juce::File getFile (int typeCode);

    // The bank text, or an empty block when the bank is missing.
    juce::MemoryBlock load (int typeCode);

    // The first bytes of the bank text, as readUserFileHead keeps them.
    juce::MemoryBlock loadHead (int typeCode, const HeadIsEnough& isEnough);
}
