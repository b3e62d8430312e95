/*
 * Reads an FX chain record through the bank's guarded byte reader, which reads only inside records
 * that span at least 50 bytes. findRecordMarker finds a header marker, a 0x14 byte after two zero
 * bytes. scanChainRecord reads the entry count 349 bytes past that marker, then walks the entries
 * that follow, filling the entry columns and entriesEnd. getTrailingSectionSize measures from
 * entriesEnd, so it needs an earlier scan of the same record.
 */
#include "model/ObjFXChainClass.h"

namespace
{
    constexpr int minimumLength = 21;
    constexpr int minimumSpan = 50;
    constexpr int firstMarkerPosition = 20;
    constexpr int lastMarkerPosition = 59;
    constexpr int markerByte = 0x14;
    constexpr int countDistance = 349;
    constexpr int minimumArraySize = 32;
    constexpr int shortTrailingSize = 4;
}

int ObjFXChainClass::chainByte (int id, juce::int64 position) const noexcept
{
    // Positions outside 0 to INT_MAX read as 0, so the int64 sums that callers pass are never
    // narrowed out of range.
    if (position < 0 || position > std::numeric_limits<int>::max())
        return 0;

    return bank.readRecordByte (id, (int) position, minimumSpan);
}

int ObjFXChainClass::chainWord (int id, juce::int64 position) const noexcept
{
    // The first byte is the high byte, so bytes 0x01 0x02 give 258.
    return (chainByte (id, position) << 8) | chainByte (id, position + 1);
}

int ObjFXChainClass::findRecordMarker (int id) const
{
    if (bank.getRecordLength (id) < minimumLength)
        return -1;

    // The search starts at 20, leaving room for the two zero bytes before the marker, and the
    // first match wins.
    for (int k = firstMarkerPosition; k <= lastMarkerPosition; ++k)
        if (chainByte (id, k) == markerByte && chainByte (id, k - 1) == 0 && chainByte (id, k - 2) == 0)
            return k;

    return -1;
}

void ObjFXChainClass::scanChainRecord (int id)
{
    if (entryPositions.isEmpty())
    {
        // The columns start with 32 slots; setOrAdd overwrites these and grows a column only when
        // there are more entries.
        for (auto* column : { &entryPositions, &entryIds, &entrySizes })
            column->insertMultiple (0, 0, minimumArraySize);
    }

    entryCount = 0;
    entriesEnd = 0;
    const auto marker = findRecordMarker (id);

    if (marker < 0)
        return;

    // The count is read as a signed byte, so a value of 128 or more gives a negative count and no
    // entries are walked.
    entryCount = (juce::int8) chainByte (id, marker + countDistance);
    juce::int64 position = marker + countDistance + 1;

    const auto setOrAdd = [] (juce::Array<int>& column, int index, int value)
    {
        if (index < column.size())
            column.set (index, value);
        else
            column.add (value);
    };

    for (int j = 0; j < entryCount; ++j)
    {
        // An entry is 8 bytes plus twice the word at its offset 6; a word of 3 gives 8 + 6 = 14
        // bytes.
        const auto size = 8 + 2 * chainWord (id, position + 6);
        setOrAdd (entryPositions, j, (int) position);
        setOrAdd (entryIds, j, chainWord (id, position));
        setOrAdd (entrySizes, j, size);
        position += size;
    }

    entriesEnd = (int) position;
}

int ObjFXChainClass::getTrailingSectionSize (int id) const
{
    const auto end = (juce::int64) entriesEnd;
    const auto start = (juce::int64) bank.getRecordStart (id);
    const auto itemCount = chainByte (id, end + 3);

    // A short record, a count byte lying past the end of the bank text, or a count of 0 gives the
    // fixed size of 4.
    if (bank.getRecordSpan (id) < minimumSpan || start + end + 3 >= (juce::int64) bank.getText().getSize()
        || itemCount == 0)
        return shortTrailingSize;

    // Each item adds 8 bytes plus the length byte found at the new end. One item whose byte at
    // entriesEnd + 11 is 5 gives 3 + 8 + 5 = 16, returned as 17.
    juce::int64 size = 3;

    for (int item = 0; item < itemCount; ++item)
    {
        size += 8;
        size += chainByte (id, end + size);
    }

    return (int) size + 1;
}
