/*
 * Pads a block of bank records with empty records until it holds every slot of the bank.
 */
#include "app/ArrangementBankStartup.h"

#include "library/PlugBank.h"

namespace ArrangementBankStartup
{
    void completeToSlotCount (juce::MemoryBlock& records)
    {
        const size_t fullSize = (size_t) PlugBank::slotCount * PlugBank::recordSize;

        if (records.getSize() >= fullSize)
            return;

        const auto wholeRecords = records.getSize() / PlugBank::recordSize;
        // Cutting the block to a multiple of the record size drops a cut last record, so padding
        // starts on a record boundary.
        records.setSize (wholeRecords * PlugBank::recordSize);

        const auto emptyRecord = PlugBank::makeEmptyRecord();

        while (records.getSize() < fullSize)
            records.append (emptyRecord.getData(), emptyRecord.getSize());
    }
}
