#pragma once

#include "model/ObjBankHolder.h"

// The FX chain bank (type code 156), with the result of the last chain scan
// and the FX chain picker's category lists, which the picker builds on its
// first use.
class ObjFXChainClass : public ObjBankHolder
{
public:
    ObjFXChainClass() = default;

    // Parses chain record id into entryPositions, entryIds, entrySizes,
    // entryCount and entriesEnd (positions from the record's first byte).
    void scanChainRecord (int id);

    // The header marker (20-59) of chain record id, or -1.
    int findRecordMarker (int id) const;

    // Size of the trailing control list that follows the entries of the last
    // scan, which must have been of the same record.
    int getTrailingSectionSize (int id) const;

    juce::Array<int> entryPositions;
    juce::Array<int> entryIds;
    juce::Array<int> entrySizes;
    int entryCount = 0;
    int entriesEnd = 0;

    static constexpr int categoryCount = 17;
    bool categoryListsBuilt = false;
    juce::Array<int> categoryLists[categoryCount];
    juce::Array<int> chainFxIds;

private:
    int chainByte (int id, juce::int64 position) const noexcept;
    int chainWord (int id, juce::int64 position) const noexcept;
};
