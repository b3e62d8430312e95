#include "library/ArrangementLibraryFile.h"
#include "library/FactoryPresets.h"
#include "library/LibraryEntry.h"

#include <gtest/gtest.h>

namespace
{
    struct PresetTable
    {
        const char* name;
        int programs[16];
    };

    const PresetTable presets[] = {
        { "Starters", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 } },
        { "Meat", { 30, 739, 1951, 175, 397, 610, 515, 1077, 128, 706, 4, 277, 101, 777, 988, 115 } },
        { "Potatoes", { 148, 48, 1235, 1175, 130, 19, 108, 116, 145, 110, 253, 1513, 771, 1555, 33, 189 } },
        { "Synths", { 3, 528, 756, 777, 835, 926, 1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658, 606 } },
        { "Slow Pads", { 1, 10, 287, 1247, 1268, 1275, 1749, 412, 580, 623, 651, 1243, 1276, 1748, 1280, 606 } },
    };

    void appendWord32 (juce::MemoryBlock& block, juce::uint32 value)
    {
        const juce::uint8 bytes[] = { (juce::uint8) (value >> 24), (juce::uint8) (value >> 16),
                                      (juce::uint8) (value >> 8), (juce::uint8) value };
        block.append (bytes, 4);
    }

    void appendText (juce::MemoryBlock& block, const juce::String& text)
    {
        block.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
    }

    // The program-file image as the instrument's editor writes it, built here
    // field by field.
    juce::MemoryBlock expectedImage (const PresetTable& preset)
    {
        juce::MemoryBlock image;
        appendText (image, "CcnK");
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

        juce::MemoryBlock record (300, true);
        record.copyFrom (juce::String (preset.name).paddedRight (' ', 24).toRawUTF8(), 0, 24);

        for (int c = 0; c < 16; ++c)
        {
            record[24 + 2 * c] = (char) (preset.programs[c] >> 8);
            record[25 + 2 * c] = (char) preset.programs[c];
        }

        const std::pair<int, int> setBytes[] = { { 57, 1 }, { 58, 1 }, { 69, 0x40 }, { 78, 0x6f }, { 79, 0x22 },
                                                 { 80, 0x65 }, { 82, 0x1f }, { 84, 0x14 }, { 191, 0x7f },
                                                 { 194, 0x40 }, { 207, 0x02 }, { 210, 0x2d }, { 212, 0x31 } };
        for (auto& [offset, value] : setBytes)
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
        EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (image.getData()) + 89, 300), record);
    }

    EXPECT_TRUE (FactoryPresets::getImage (5).isEmpty());
    EXPECT_TRUE (FactoryPresets::getRecord (-1).isEmpty());
}

TEST (FactoryPresetsTest, DefaultLibraryHoldsThePresetsInLibraryOrder)
{
    const auto library = FactoryPresets::getDefaultLibrary();
    ASSERT_EQ (library.getSize(), 3205u);

    const juce::uint8 countField[] = { 5, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    const juce::uint8 lengthField[] = { 0x75, 0x04, 0, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ (memcmp (library.getData(), countField, 10), 0);

    const int order[] = { 0, 2, 1, 3, 4 };

    for (int entry = 0; entry < 5; ++entry)
    {
        const auto* start = static_cast<const char*> (library.getData()) + 10 + entry * 639;
        EXPECT_EQ (memcmp (start, lengthField, 10), 0);

        const auto& preset = presets[order[entry]];
        const auto nameLength = strlen (preset.name);
        EXPECT_EQ (memcmp (start + 10, preset.name, nameLength), 0);

        for (auto i = nameLength; i < 300; ++i)
            ASSERT_EQ (start[10 + i], 0) << preset.name << " header byte " << i;

        const auto image = expectedImage (preset);
        EXPECT_EQ (memcmp (start + 310, static_cast<const char*> (image.getData()) + 60, 329), 0) << preset.name;
    }
}
