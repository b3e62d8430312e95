#pragma once

#include <juce_core/juce_core.h>

// The positions of a setup zone's sections, found by walking the zone from
// its first byte. Counts come from the data, so positions are 64-bit and a
// walk that passes the end of the data stops stepping: every byte past the
// end reads as 0, so the rest of the walk is plain arithmetic.
struct SetupZoneLayout
{
    static constexpr int countPosition = 40;     // E, 32 bits
    static constexpr int firstEntryPosition = 43; // E overlaps the first entry
    static constexpr int longEntryLength = 53;
    static constexpr int shortEntryLength = 3;
    static constexpr int longRecordLength = 157;
    static constexpr int shortRecordLength = 4;

    juce::int64 entryCount = 0;   // E
    juce::int64 entriesEnd = 0;   // q
    juce::int64 recordCount = 0;  // R
    juce::int64 recordsStart = 0; // q + 8
    juce::int64 subRecordsEnd = 0; // s
    juce::int64 riffStart = 0;    // t
    juce::int64 zoneEnd = 0;      // t + 56 + 4 m

    // Walks the zone that starts at zoneStart inside block.
    static SetupZoneLayout walk (const juce::MemoryBlock& block, juce::int64 zoneStart);

    // Position after stepping over count entries (or records) from position:
    // each is longLength bytes, or shortLength when its byte at markerIndex is FF.
    static juce::int64 stepOver (const juce::MemoryBlock& block, juce::int64 position, juce::int64 count,
                                 int markerIndex, int shortLength, int longLength);

    // When byte riffStart + 55 is 1, rotates the twelve bytes from riffStart + 54
    // four places toward the start (they must all be inside). Returns true
    // when it rotated.
    static bool rotateTailGroups (juce::MemoryBlock& block, juce::int64 riffStart);
};
