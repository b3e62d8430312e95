/*
 * Checks how start-up fills the arrangement slots. With no usable bank file the records hold the
 * five factory arrangements followed by empty slots. A file is taken only when its records come to
 * exactly 19200 bytes after a 27-byte header. fillFromFile writes the file, clears the records,
 * runs the fill and checks that the file was neither changed nor created, and the record helpers
 * then compare each slot byte by byte.
 */
#include "app/NV4EditorApplication.h"
#include "app/ShellFixture.h"
#include "fixtures/ExpectedFactoryArrangements.h"
#include "library/PlugBank.h"
#include "library/UnreadUserFiles.h"

namespace
{
    using namespace ExpectedFactoryArrangements;

    const juce::uint8* slotBytes (const juce::MemoryBlock& records, int slot)
    {
        return static_cast<const juce::uint8*> (records.getData()) + slot * PlugBank::recordSize;
    }

    void expectRecord (const juce::MemoryBlock& records, int slot, const juce::String& name,
                       const int* programs, const std::map<int, int>& tail)
    {
        SCOPED_TRACE ("slot " + juce::String (slot + 1));
        const auto* bytes = slotBytes (records, slot);

        // The first PlugBank::nameLength bytes of a slot are read as its name and compared with
        // the expected name, space-padded to 24 characters.
        EXPECT_EQ (juce::String::createStringFromData (bytes, PlugBank::nameLength), name.paddedRight (' ', 24));

        // Bytes 24 to 55 hold one big-endian 16-bit program per channel. Channel 3 is bytes 30 and
        // 31, so 0x01 then 0x02 reads 258. Without a program list, every channel expects 1.
        for (int channel = 0; channel < 16; ++channel)
            EXPECT_EQ ((bytes[24 + 2 * channel] << 8) | bytes[25 + 2 * channel], programs != nullptr ? programs[channel] : 1);

        // From byte 56 to the record's end, every byte is 0 unless tail gives it a value. ASSERT
        // leaves the helper at the first wrong byte instead of reporting every later one.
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
        // The literal's 26 characters plus its terminating zero make up the 27-byte header that
        // the tests skip over.
        file.append ("not the marker at all....!", 27);

        for (int i = 0; i < recordBytes; ++i)
        {
            // Record bytes cycle from 1 to 250 and are never 0: the byte at index 250 holds 1
            // again.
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

            // The records are reset first, so what is checked comes only from this fill and not
            // from the fixture's start or an earlier case.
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
        expectRecord (records, slot, slots[slot].name, slots[slot].programs, factoryTail);

    expectEmptySlots (records, 5);
}

TEST_F (StartupTest, AFolderInPlaceOfTheFileCountsAsNoFile)
{
    ZephynAudioProcessor::getArrangementBankFile().createDirectory();
    const auto records = fillFromFile (nullptr);
    ASSERT_EQ (records.getSize(), 19200u);
    expectRecord (records, 0, "Starters", slots[0].programs, factoryTail);
}

// A file of a whole bank's size is used whatever its header holds; any other
// (cut short, longer, a header alone, shorter than a header) is told and kept,
// and the slots are filled as without a file.
TEST_F (StartupTest, OnlyAFileOfAWholeBanksSizeIsUsed)
{
    struct Case
    {
        const char* name;
        int recordBytes;
        bool used;
    };

    const Case cases[] = {
        { "full file with a junk header", 19200, true },
        { "longer file", 19300, false },
        { "two whole slots and a cut third", 650, false },
        { "header only", 0, false },
        { "shorter than a header", -22, false },
    };

    const auto withoutFile = fillFromFile (nullptr);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto file = bankFileOf (juce::jmax (0, c.recordBytes));
        // The file is cut to 27 plus recordBytes. For example, 650 gives 677 bytes, and -22 gives
        // 5 bytes, a header cut short.
        file.setSize ((size_t) juce::jmin ((int) file.getSize(), 27 + c.recordBytes));
        UnreadUserFiles::clear();
        const auto records = fillFromFile (&file);

        EXPECT_EQ (UnreadUserFiles::contains (ZephynAudioProcessor::getArrangementBankFile()), ! c.used);

        if (c.used)
        {
            ASSERT_EQ (records.getSize(), 19200u);
            EXPECT_EQ (memcmp (records.getData(), static_cast<const char*> (file.getData()) + 27, 19200), 0);
        }
        else
        {
            EXPECT_EQ (records, withoutFile);
        }
    }

    UnreadUserFiles::clear();
}
