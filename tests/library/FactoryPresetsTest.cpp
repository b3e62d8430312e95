/*
 * Checks the factory arrangement presets byte for byte against images rebuilt here from the
 * fixture's slots. expectedImage lays out an 89-byte header of tags, big-endian words and the
 * padded name, followed by a 300-byte record with the name, sixteen 16-bit program numbers and the
 * fixture's tail bytes. One test checks each image, name and record, and that out-of-range indices
 * give empty blocks. The other checks that the default library holds five 639-byte entries, each a
 * length field, a zero-padded 300-byte name header and the image's last 329 bytes, in a fixed
 * order.
 */
#include "fixtures/ExpectedFactoryArrangements.h"
#include "library/ArrangementLibraryFile.h"
#include "library/FactoryPresets.h"
#include "library/LibraryEntry.h"

#include <gtest/gtest.h>

namespace
{
    using ExpectedFactoryArrangements::Slot;
    // Bound once to the fixture's slots, which are indexed the same way as FactoryPresets.
    const auto& presets = ExpectedFactoryArrangements::slots;

    void appendWord32 (juce::MemoryBlock& block, juce::uint32 value)
    {
        // Big-endian, so 0x00010002 appends the bytes 00 01 00 02.
        const juce::uint8 bytes[] = { (juce::uint8) (value >> 24), (juce::uint8) (value >> 16),
                                      (juce::uint8) (value >> 8), (juce::uint8) value };
        block.append (bytes, 4);
    }

    void appendText (juce::MemoryBlock& block, const juce::String& text)
    {
        // Appends the UTF-8 bytes without a terminating zero.
        block.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
    }

    // The program-file image as the instrument's editor writes it, built here
    // field by field.
    juce::MemoryBlock expectedImage (const Slot& preset)
    {
        juce::MemoryBlock image;
        appendText (image, "CcnK");
        // The offsets add up as 4+4, 4+4, 4, 4+4, 24, 4+4 = 60, then 19 + 10 tags = 89. With the
        // 300-byte record, the image is 389 bytes.
        appendWord32 (image, 381);
        appendText (image, "FPCh");
        appendWord32 (image, 1);
        appendText (image, "Z9M4");
        appendWord32 (image, 0x00010002);
        appendWord32 (image, 2314);
        appendText (image, juce::String (preset.name).paddedRight (' ', 24));
        appendWord32 (image, 0);
        appendWord32 (image, 329);
        appendText (image, "V53xxPluginSettings");
        appendText (image, "Version100");

        // The record starts zero-filled, and its first 24 bytes are the space-padded name.
        juce::MemoryBlock record (300, true);
        record.copyFrom (juce::String (preset.name).paddedRight (' ', 24).toRawUTF8(), 0, 24);

        for (int c = 0; c < 16; ++c)
        {
            // Channel c's program is big-endian at 24 + 2c. A program of 0x0102 on channel 3 sets
            // bytes 30 and 31 to 1 and 2.
            record[24 + 2 * c] = (char) (preset.programs[c] >> 8);
            record[25 + 2 * c] = (char) preset.programs[c];
        }

        // The fixture's tail bytes are written last, so they override anything above at the same
        // offset.
        for (auto& [offset, value] : ExpectedFactoryArrangements::factoryTail)
            record[offset] = (char) value;

        image.append (record.getData(), record.getSize());
        return image;
    }
}

TEST (FactoryPresetsTest, ImagesAreByteForByteTheFactoryArrangements)
{
    for (int i = 0; i < FactoryPresets::count; ++i)
    {
        SCOPED_TRACE (presets[i].name);
        const auto image = FactoryPresets::getImage (i);
        ASSERT_EQ (image.getSize(), 389u);
        EXPECT_EQ (image, expectedImage (presets[i]));
        EXPECT_EQ (FactoryPresets::getName (i), presets[i].name);

        const auto record = FactoryPresets::getRecord (i);
        // The record must be the last 300 bytes of the image, starting at offset 89.
        EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (image.getData()) + 89, 300), record);
    }

    // Index 5 and -1 both give empty blocks rather than failing.
    EXPECT_TRUE (FactoryPresets::getImage (5).isEmpty());
    EXPECT_TRUE (FactoryPresets::getRecord (-1).isEmpty());
}

TEST (FactoryPresetsTest, DefaultLibraryHoldsThePresetsInLibraryOrder)
{
    const auto library = FactoryPresets::getDefaultLibrary();
    // 3205 = 10 + 5 * 639. Each entry is a 10-byte length field, a 300-byte name header and 329
    // image bytes.
    ASSERT_EQ (library.getSize(), 3205u);

    const juce::uint8 countField[] = { 5, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    const juce::uint8 lengthField[] = { 0x75, 0x04, 0, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ (memcmp (library.getData(), countField, 10), 0);

    // Library order swaps presets 1 and 2, so entry 1 holds preset 2.
    const int order[] = { 0, 2, 1, 3, 4 };

    for (int entry = 0; entry < 5; ++entry)
    {
        const auto* start = static_cast<const char*> (library.getData()) + 10 + entry * 639;
        EXPECT_EQ (memcmp (start, lengthField, 10), 0);

        const auto& preset = presets[order[entry]];
        const auto nameLength = strlen (preset.name);
        EXPECT_EQ (memcmp (start + 10, preset.name, nameLength), 0);

        // After the name, the header must be zero up to 300 bytes. The ASSERT stops at the first
        // stray byte.
        for (auto i = nameLength; i < 300; ++i)
            ASSERT_EQ (start[10 + i], 0) << preset.name << " header byte " << i;

        const auto image = expectedImage (preset);
        // Offset 60 in the image skips the header up to the two tags, so the 329 bytes are both
        // tags followed by the record.
        EXPECT_EQ (memcmp (start + 310, static_cast<const char*> (image.getData()) + 60, 329), 0) << preset.name;
    }
}
