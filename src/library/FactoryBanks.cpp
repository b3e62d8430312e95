/*
 * Maps each type code to its factory bank file in a folder named "factory" beside the executable,
 * and reads that file whole or only its head. Lookups walk one fixed table. A code missing from
 * the table, or with no bank geometry, yields an empty File or an empty block rather than an
 * error.
 */
#include "library/FactoryBanks.h"

#include "library/BankFileReading.h"
#include "model/ObjBankData.h"

namespace
{
    struct FactoryBankName
    {
        int typeCode;
        const char* fileName;
    };

    const FactoryBankName factoryBankNames[] = {
        { 103, "intonation.bank" },
        { 112, "songs.bank" },
        { 133, "keymaps.bank" },
        { 138, "programs.bank" },
        { 149, "algorithms.bank" },
        { 155, "setups.bank" },
        { 156, "fxchains.bank" },
        { 160, "setupinfo.bank" },
        { 163, "shiftpatterns.bank" },
        { 164, "velocitypatterns.bank" },
        { 168, "arpeggiators.bank" },
    };
}

namespace FactoryBanks
{
    const juce::Array<int>& getTypeCodes()
    {
        // The list is built once, on first call, in table order. A static local's initialisation
        // is thread-safe in C++.
        static const juce::Array<int> codes = []
        {
            juce::Array<int> list;

            for (auto& entry : factoryBankNames)
                list.add (entry.typeCode);

            return list;
        }();

        return codes;
    }

    juce::String getFileName (int typeCode)
    {
        // A linear search over the table; the first matching entry wins.
        for (auto& entry : factoryBankNames)
            if (entry.typeCode == typeCode)
                return entry.fileName;

        return {};
    }

    juce::File getFolder()
    {
        // The folder is a sibling of the executable file, so it sits next to the program, not
        // inside it.
        return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("factory");
    }

    juce::File getFile (int typeCode)
    {
        const auto name = getFileName (typeCode);
        // A code with no file name gives a default File instead of a path to the bare folder.
        return name.isEmpty() ? juce::File() : getFolder().getChildFile (name);
    }

    juce::MemoryBlock load (int typeCode)
    {
        const auto* geometry = BankGeometry::find (typeCode);
        // The kind's largest bank size from its geometry goes to readBankFile as the size bound. A
        // code without geometry is never read.
        return geometry != nullptr ? readBankFile (getFile (typeCode), geometry->largestBankSize()) : juce::MemoryBlock();
    }

    juce::MemoryBlock loadHead (int typeCode, const HeadIsEnough& isEnough)
    {
        const auto* geometry = BankGeometry::find (typeCode);
        // Only the data of readUserFileHead's result is kept; the rest of what it returns is
        // dropped.
        return geometry != nullptr ? readUserFileHead (getFile (typeCode), geometry->largestBankSize(), isEnough).data
                                   : juce::MemoryBlock();
    }
}
