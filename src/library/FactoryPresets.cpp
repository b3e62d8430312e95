/*
 * Serves the five embedded preset images, their 300-byte records, the names read from those
 * records, and a default library built from them. Every read goes through imageRange, which copies
 * a byte range from the chosen image. It returns an empty block when the index or the range falls
 * outside, so callers see empty data rather than a fault.
 */
#include "library/FactoryPresets.h"

#include "library/ArrangementLibraryFile.h"
#include "library/LibraryEntry.h"

#include <FactoryPresetData.h>

namespace
{
    struct EmbeddedImage
    {
        const char* data;
        int size;
    };

    // Indexed by preset number, in the stored order that getImage and getRecord use.
    const EmbeddedImage images[FactoryPresets::count] = {
        { FactoryPresetData::Starters_fxp, FactoryPresetData::Starters_fxpSize },
        { FactoryPresetData::Meat_fxp, FactoryPresetData::Meat_fxpSize },
        { FactoryPresetData::Potatoes_fxp, FactoryPresetData::Potatoes_fxpSize },
        { FactoryPresetData::Synths_fxp, FactoryPresetData::Synths_fxpSize },
        { FactoryPresetData::SlowPads_fxp, FactoryPresetData::SlowPads_fxpSize },
    };

    constexpr int recordSize = 300;
    constexpr int nameSize = 24;

    juce::MemoryBlock imageRange (int index, int offset, int length)
    {
        // The range must lie wholly inside the image. For getRecord, offset 89 plus length 300 is
        // 389, exactly the image size, so the record ends at the last byte.
        if (! juce::isPositiveAndBelow (index, FactoryPresets::count) || images[index].size < offset + length)
            return {};

        return juce::MemoryBlock (images[index].data + offset, (size_t) length);
    }
}

namespace FactoryPresets
{
    juce::MemoryBlock getImage (int index)
    {
        return imageRange (index, 0, imageSize);
    }

    juce::MemoryBlock getRecord (int index)
    {
        return imageRange (index, recordOffset, recordSize);
    }

    juce::String getName (int index)
    {
        const auto record = getRecord (index);
        // An empty record gives length 0 and so an empty name; trimEnd drops the padding after the
        // name.
        const auto length = juce::jmin ((size_t) nameSize, record.getSize());
        return juce::String (static_cast<const char*> (record.getData()), length).trimEnd();
    }

    juce::MemoryBlock getDefaultLibrary()
    {
        juce::Array<juce::MemoryBlock> entries;

        // Each chunk runs from byte 60 to the end of the image, 389 − 60 = 329 bytes: a 29-byte
        // chunk header, then the record at byte 89.
        for (auto index : { 0, 2, 1, 3, 4 })
            entries.add (LibraryEntry::make (getName (index), imageRange (index, chunkOffset, imageSize - chunkOffset)));

        return ArrangementLibraryFile::encode (entries);
    }
}
