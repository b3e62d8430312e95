#include "app/NV4EditorApplication.h"
#include "app/ShellFixture.h"
#include "library/PlugBank.h"

namespace
{
    struct FactorySlot
    {
        const char* name;
        int programs[16];
    };

    const FactorySlot factorySlots[] = {
        { "Starters", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 } },
        { "Meat", { 30, 739, 1951, 175, 397, 610, 515, 1077, 128, 706, 4, 277, 101, 777, 988, 115 } },
        { "Potatoes", { 148, 48, 1235, 1175, 130, 19, 108, 116, 145, 110, 253, 1513, 771, 1555, 33, 189 } },
        { "Synths", { 3, 528, 756, 777, 835, 926, 1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658, 606 } },
        { "Slow Pads", { 1, 10, 287, 1247, 1268, 1275, 1749, 412, 580, 623, 651, 1243, 1276, 1748, 1280, 606 } },
    };

    // The non-zero bytes from 56 on: the factory records' and the empty record's.
    const std::map<int, int> factoryTail { { 57, 0x01 }, { 58, 0x01 }, { 69, 0x40 }, { 78, 0x6f }, { 79, 0x22 },
                                           { 80, 0x65 }, { 82, 0x1f }, { 84, 0x14 }, { 191, 0x7f }, { 194, 0x40 },
                                           { 207, 0x02 }, { 210, 0x2d }, { 212, 0x31 } };
    const std::map<int, int> emptyTail { { 63, 0x7f }, { 66, 0x40 }, { 69, 0x40 }, { 78, 0x6f }, { 79, 0x22 },
                                         { 80, 0x65 }, { 82, 0x1f }, { 84, 0x14 }, { 191, 0x7f }, { 194, 0x40 },
                                         { 207, 0x02 }, { 210, 0x2d }, { 212, 0x31 } };

    const juce::uint8* slotBytes (const juce::MemoryBlock& records, int slot)
    {
        return static_cast<const juce::uint8*> (records.getData()) + slot * PlugBank::recordSize;
    }

    void expectRecord (const juce::MemoryBlock& records, int slot, const juce::String& name,
                       const int* programs, const std::map<int, int>& tail)
    {
        SCOPED_TRACE ("slot " + juce::String (slot + 1));
        const auto* bytes = slotBytes (records, slot);

        EXPECT_EQ (juce::String::createStringFromData (bytes, PlugBank::nameLength), name.paddedRight (' ', 24));

        for (int channel = 0; channel < 16; ++channel)
            EXPECT_EQ ((bytes[24 + 2 * channel] << 8) | bytes[25 + 2 * channel], programs != nullptr ? programs[channel] : 1);

        for (int i = 56; i < PlugBank::recordSize; ++i)
        {
            const auto found = tail.find (i);
            ASSERT_EQ ((int) bytes[i], found != tail.end() ? found->second : 0) << "byte " << i;
        }
    }

    void expectEmptySlots (const juce::MemoryBlock& records, int firstSlot)
    {
        for (int slot = firstSlot; slot < PlugBank::slotCount; ++slot)
            expectRecord (records, slot, "------------------------", nullptr, emptyTail);
    }

    juce::MemoryBlock bankFileOf (int recordBytes)
    {
        juce::MemoryBlock file;
        file.append ("not the marker at all....!", 27);

        for (int i = 0; i < recordBytes; ++i)
        {
            const auto byte = (juce::uint8) (1 + i % 250);
            file.append (&byte, 1);
        }

        return file;
    }

    class StartupTest : public ShellTest
    {
    protected:
        juce::MemoryBlock fillFromFile (const juce::MemoryBlock* content)
        {
            auto file = ZephynAudioProcessor::getArrangementBankFile();

            if (content != nullptr)
            {
                file.getParentDirectory().createDirectory();
                file.replaceWithData (content->getData(), content->getSize());
            }

            processor->model.plugBank.records.reset();
            NV4EditorApplication::fillArrangementSlots (*processor);

            if (content != nullptr)
            {
                juce::MemoryBlock after;
                file.loadFileAsData (after);
                EXPECT_EQ (after, *content) << "start-up never writes the arrangement bank file";
            }
            else
            {
                EXPECT_FALSE (file.existsAsFile()) << "start-up never creates the arrangement bank file";
            }

            return processor->model.plugBank.records;
        }
    };
}

TEST_F (StartupTest, WithoutAFileTheFiveFactoryArrangementsAndEmptySlots)
{
    const auto records = fillFromFile (nullptr);
    ASSERT_EQ (records.getSize(), 19200u);

    for (int slot = 0; slot < 5; ++slot)
        expectRecord (records, slot, factorySlots[slot].name, factorySlots[slot].programs, factoryTail);

    expectEmptySlots (records, 5);
}

TEST_F (StartupTest, AFolderInPlaceOfTheFileCountsAsNoFile)
{
    ZephynAudioProcessor::getArrangementBankFile().createDirectory();
    const auto records = fillFromFile (nullptr);
    ASSERT_EQ (records.getSize(), 19200u);
    expectRecord (records, 0, "Starters", factorySlots[0].programs, factoryTail);
}

TEST_F (StartupTest, AnExistingFileIsUsedWhateverItHoldsAndCompletedTo64Slots)
{
    struct Case
    {
        const char* name;
        int recordBytes;
        size_t expectedSize;
        int wholeSlotsFromFile;
    };

    const Case cases[] = {
        { "full file with a junk header", 19200, 19200, 64 },
        { "longer file stays as read", 19300, 19300, 64 },
        { "two whole slots and a cut third", 650, 19200, 2 },
        { "header only", 0, 19200, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto file = bankFileOf (c.recordBytes);
        const auto records = fillFromFile (&file);

        ASSERT_EQ (records.getSize(), c.expectedSize);
        const auto fromFile = (size_t) c.wholeSlotsFromFile * PlugBank::recordSize;
        EXPECT_EQ (memcmp (records.getData(), static_cast<const char*> (file.getData()) + 27, fromFile), 0);
        expectEmptySlots (records, c.wholeSlotsFromFile);
    }

    // A file shorter than its header still counts as a file: no factory presets.
    const juce::MemoryBlock stub ("V53xx", 5);
    const auto records = fillFromFile (&stub);
    ASSERT_EQ (records.getSize(), 19200u);
    expectEmptySlots (records, 0);
}
