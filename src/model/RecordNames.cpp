/*
 * Turns raw record bytes into names, and finds an FX entry's name by matching its control id
 * against the parsed control lists.
 */
#include "model/RecordNames.h"

#include "model/RawBytes.h"

juce::String recordNameToString (const juce::MemoryBlock& block, int offset, int length)
{
    if (length < 1)
        return {};

    auto start = (juce::int64) offset;

    // A first byte of 3 is skipped, and so is one of 200, which reads as -56.
    if (RawBytes::s8 (block, start) < 15)
        ++start;

    const auto end = juce::jmin (start + length, (juce::int64) block.getSize());
    juce::String name;

    // With offset -5 and length 10, the byte at -5 reads 0, so start becomes -4. end is then 6,
    // and only positions 0-5 are read.
    for (auto position = juce::jmax ((juce::int64) 0, start); position < end; ++position)
        if (const auto byte = RawBytes::s8 (block, position); byte >= 1)
            name += (juce::juce_wchar) byte;

    return name;
}

juce::String fxEntryName (const ProgramVptData& vpt, int index)
{
    if (vpt.entryCount < 1)
        return {};

    const auto id = vpt.entryControlIds[index];

    for (const auto* list : { &vpt.program, &vpt.insert, &vpt.aux1, &vpt.aux2 })
        for (int i = 0; i < list->count; ++i)
            if (list->ids[i] == id)
                return list->names[i];

    return {};
}
