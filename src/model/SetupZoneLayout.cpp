/*
 * Walks the variable-length layout of a setup zone to find where its parts end. The zone holds an
 * entry list, a record list, eight typed sub-records, a chain in one of two forms, and a tail
 * sized by a 16-bit count. Each stage starts where the previous one ended, so one misread length
 * shifts everything after it. Positions in the result are relative to zoneStart. rotateTailGroups
 * then reorders three 4-byte groups in place at a fixed distance past riffStart.
 */
#include "model/SetupZoneLayout.h"

#include "model/RawBytes.h"

#include <algorithm>

namespace
{
    constexpr int subRecordCount = 8;
    constexpr int blockCount = 4;

    // A 32-bit count whose bytes past the end read as 0.
    juce::int64 countAt (const juce::MemoryBlock& block, juce::int64 position)
    {
        // RawBytes::u32 gives 0 unless all four bytes are present, but here a partial count keeps
        // its leading bytes: 00 00 01 at the very end reads 0x100.
        juce::int64 value = 0;

        for (int i = 0; i < 4; ++i)
            value = (value << 8) | RawBytes::u8 (block, position + i);

        return value;
    }

    int subRecordLength (const juce::MemoryBlock& block, juce::int64 position)
    {
        // A type field running past the data counts as type 0, which is 10 bytes long.
        if (! RawBytes::holds (block, position + 3, 4))
            return 10;

        // The type is the 32-bit value at sub-record byte 3. Type 2 takes 21 bytes, and any type
        // above 4 takes 6.
        switch (RawBytes::u32 (block, position + 3))
        {
            case 0: return 10;
            case 1: return 12;
            case 2: return 21;
            case 3: return 39;
            case 4: return 9;
            default: return 6;
        }
    }

    // Form A: four blocks whose lengths are bytes at fixed places.
    juce::int64 chainFormA (const juce::MemoryBlock& block, juce::int64 s)
    {
        // Each block's length byte sits at its start, except the last, which is read 6 bytes in. A
        // byte of 10 at s + 56 puts a at s + 72.
        const auto a = s + 62 + RawBytes::u8 (block, s + 56);
        const auto b = a + 6 + RawBytes::u8 (block, a);
        const auto c = b + 4 + RawBytes::u8 (block, b);
        return c + 2 + RawBytes::u8 (block, c + 6);
    }

    // Form B: four flagged blocks with 16-bit lengths from s + 50.
    juce::int64 chainFormB (const juce::MemoryBlock& block, juce::int64 s)
    {
        auto v = s + 50;

        for (int i = 0; i < blockCount; ++i)
        {
            // A block adds its length only when its flag byte exists and is positive as a signed
            // byte. Otherwise, or with length 0, it takes 6 bytes; flag 1 with length 0x0010 takes
            // 22.
            const auto flagPresent = RawBytes::holds (block, v + 3) && RawBytes::s8 (block, v + 3) >= 1;
            const auto length = (RawBytes::u8 (block, v + 5) << 8) | RawBytes::u8 (block, v + 6);
            v += (flagPresent && length != 0) ? 6 + length : 6;
        }

        return v;
    }
}

juce::int64 SetupZoneLayout::stepOver (const juce::MemoryBlock& block, juce::int64 position, juce::int64 count,
                                       int markerIndex, int shortLength, int longLength)
{
    const auto size = (juce::int64) block.getSize();

    for (; count > 0 && position + markerIndex < size; --count)
        position += RawBytes::u8 (block, position + markerIndex) == 0xff ? shortLength : longLength;

    // Past the end no marker can be FF: the rest are all long.
    return position + juce::jmax ((juce::int64) 0, count) * longLength;
}

SetupZoneLayout SetupZoneLayout::walk (const juce::MemoryBlock& block, juce::int64 zoneStart)
{
    SetupZoneLayout layout;
    // The count is unsigned 32-bit, but even a huge value stays cheap, because stepOver stops
    // stepping at the end of the data.
    layout.entryCount = countAt (block, zoneStart + countPosition);
    // Entries have their FF marker at byte 3, and records at byte 4.
    layout.entriesEnd = stepOver (block, zoneStart + firstEntryPosition, layout.entryCount, 3,
                                  shortEntryLength, longEntryLength) - zoneStart;

    const auto q = zoneStart + layout.entriesEnd;
    // The record count is read at entries end + 5, and the records begin at entries end + 8.
    // recordsStart is kept relative to zoneStart.
    layout.recordCount = countAt (block, q + 5);
    layout.recordsStart = layout.entriesEnd + 8;
    auto position = stepOver (block, q + 8, layout.recordCount, 4, shortRecordLength, longRecordLength);

    for (int i = 0; i < subRecordCount; ++i)
        position += subRecordLength (block, position);

    layout.subRecordsEnd = position - zoneStart;
    // Byte 46 past the sub-records picks the chain form: 1 selects form A, and any other value
    // form B.
    const auto t = RawBytes::u8 (block, position + 46) == 1 ? chainFormA (block, position)
                                                          : chainFormB (block, position);
    layout.riffStart = t - zoneStart;
    // The zone ends 56 bytes past riffStart plus 4 bytes per unit of the 16-bit count at riffStart
    // + 52. A count of 3 gives riffStart + 68.
    layout.zoneEnd = layout.riffStart + 56 + 4 * (juce::int64) RawBytes::u16 (block, t + 52);
    return layout;
}

bool SetupZoneLayout::rotateTailGroups (juce::MemoryBlock& block, juce::int64 riffStart)
{
    const auto first = riffStart + 54;

    // Bytes 54-65 past riffStart must all be present and byte 55 must be 1; otherwise the block is
    // left untouched.
    if (! RawBytes::holds (block, first, 12) || RawBytes::u8 (block, riffStart + 55) != 1)
        return false;

    auto* bytes = static_cast<juce::uint8*> (block.getData()) + first;
    // This is a left rotation by one 4-byte group: groups A B C become B C A.
    std::rotate (bytes, bytes + 4, bytes + 12);
    return true;
}
