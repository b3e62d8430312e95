// The processor's state chunks: the arrangement bank file as start-up reads
// it (the bank chunk, then the slots completed to 64) and a single-
// arrangement chunk as a library entry's payload brings it. The first byte
// picks the chunk. What the bank chunk loads must write out and load again
// to the same slots.
#include "FuzzSupport.h"

#include "app/ArrangementBankStartup.h"
#include "app/ZephynAudioProcessor.h"

V5310_FUZZ_INITIALISE

namespace
{
    void loadBankChunk (ZephynAudioProcessor& owner, const juce::MemoryBlock& chunk)
    {
        auto& records = owner.model.plugBank.records;
        records.reset();
        owner.setStateInformation (chunk.getData(), (int) chunk.getSize());
        ArrangementBankStartup::completeToSlotCount (records);

        for (int slot = -1; slot <= PlugBank::slotCount; ++slot)
            owner.getProgramName (slot);

        const auto loaded = records;
        juce::MemoryBlock written;
        owner.getStateInformation (written);
        records.reset();
        owner.setStateInformation (written.getData(), (int) written.getSize());
        FuzzSupport::require (records == loaded);
    }

    void loadArrangementChunk (ZephynAudioProcessor& owner, const juce::MemoryBlock& chunk)
    {
        owner.setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize());

        juce::MemoryBlock current;
        owner.getCurrentProgramStateInformation (current);
        owner.setCurrentProgramStateInformation (current.getData(), (int) current.getSize());
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& owner = FuzzSupport::processor();
    FuzzSupport::ByteReader in (data, size);
    const auto bankChunk = (in.byte() & 1) == 0;
    const auto chunk = in.takeRest();

    if (bankChunk)
        loadBankChunk (owner, chunk);
    else
        loadArrangementChunk (owner, chunk);

    FuzzSupport::settle();
    FuzzSupport::forgetTraffic (owner.model);
    return 0;
}
