#include "app/ArrangementBankStartup.h"

#include "library/FactoryPresets.h"
#include "library/FileMan.h"
#include "library/PlugBank.h"

namespace ArrangementBankStartup
{
    juce::File getBankFile()
    {
        return FileMan::getUserFile ("preset bank.v53xx_arrbank");
    }

    void load (juce::AudioProcessor& processor, PlugBank& bank, const juce::File& bankFile)
    {
        if (! bankFile.existsAsFile())
        {
            bank.records = makeDefaultRecords();
            return;
        }

        juce::MemoryBlock content;

        if (bankFile.loadFileAsData (content) && content.getSize() <= (size_t) std::numeric_limits<int>::max())
            processor.setStateInformation (content.getData(), (int) content.getSize());

        completeToSlotCount (bank.records);
    }

    juce::MemoryBlock makeDefaultRecords()
    {
        juce::MemoryBlock records;

        for (int i = 0; i < FactoryPresets::count; ++i)
            records.append (FactoryPresets::getRecord (i).getData(), PlugBank::recordSize);

        completeToSlotCount (records);
        return records;
    }

    void completeToSlotCount (juce::MemoryBlock& records)
    {
        const size_t fullSize = (size_t) PlugBank::slotCount * PlugBank::recordSize;

        if (records.getSize() >= fullSize)
            return;

        const auto wholeRecords = records.getSize() / PlugBank::recordSize;
        records.setSize (wholeRecords * PlugBank::recordSize);

        const auto emptyRecord = PlugBank::makeEmptyRecord();

        while (records.getSize() < fullSize)
            records.append (emptyRecord.getData(), emptyRecord.getSize());
    }
}
