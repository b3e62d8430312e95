#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class PlugBank;

// Fills the 64 arrangement slots at start-up: from the user's arrangement
// bank file when one exists (handed whole to the processor's state reader),
// else from the five factory arrangements followed by empty slots. A file
// that gives fewer than 64 whole slots is completed with empty slots. Nothing
// here writes the file.
namespace ArrangementBankStartup
{
    juce::File getBankFile();

    void load (juce::AudioProcessor& processor, PlugBank& bank, const juce::File& bankFile);

    // The five factory records and 59 empty ones: 19,200 bytes.
    juce::MemoryBlock makeDefaultRecords();

    // Keeps the whole records; a cut last record and the missing slots
    // become empty records. A block of 64 or more slots stays as it is.
    void completeToSlotCount (juce::MemoryBlock& records);
}
