/*
 * Computes where a program object's info section and virtual parameter table begin. The layer
 * count fixes the section start. The walk then steps over variable-length control records, using
 * each record's byte 7 as its name length.
 */
#include "model/ProgramLayout.h"

#include "model/RawBytes.h"

namespace ProgramLayout
{
    constexpr int recordHeaderLength = 8;
    constexpr int minimumListLength = 20;

    int getLayerCount (const juce::MemoryBlock& program)
    {
        return (int) program.getSize() > layerCountPosition ? RawBytes::s8 (program, layerCountPosition) : 0;
    }

    juce::int64 getInfoSectionStart (int layerCount)
    {
        // With all 32 layers there is no end byte; below 32 the +1 skips it. For example, 3 layers
        // give 249 + 1 + 954 = 1204.
        if (layerCount == maximumLayers)
            return fullInfoSectionStart;

        return firstLayerPosition + 1 + (juce::int64) layerSize * layerCount;
    }

    juce::int64 stepOverControlRecords (const juce::MemoryBlock& program, juce::int64 position, juce::int64 count)
    {
        const auto size = (juce::int64) program.getSize();

        for (; count > 0 && position < size; --count)
            position += recordHeaderLength + RawBytes::u8 (program, position + 7);

        // Each record still unstepped when the data runs out counts as 8 bytes, since its length
        // byte would read 0.
        return position + juce::jmax ((juce::int64) 0, count) * recordHeaderLength;
    }

    ControlRecordWalk walkControlRecords (const juce::MemoryBlock& program, juce::int64 infoSectionStart)
    {
        ControlRecordWalk walk;
        walk.recordCount = RawBytes::u8 (program, infoSectionStart + 3);
        walk.tableStart = stepOverControlRecords (program, infoSectionStart + 4, walk.recordCount);
        // A list reaching fewer than 20 bytes past the section start counts as absent, even with a
        // nonzero count.
        walk.listPresent = walk.recordCount != 0 && walk.tableStart - infoSectionStart >= minimumListLength;
        return walk;
    }
}
