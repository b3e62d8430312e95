// Every file format the library side reads: what the reader accepts and the
// writer writes back reads again to the same content. The inputs are ones a
// fuzzer made and the reader accepted (tests/fuzz/roundtrip/<format>/).
#include "library/ArrangementLibraryFile.h"
#include "library/FileMan.h"
#include "library/SettingsFiles.h"
#include "library/UserBankWriter.h"
#include "model/MidiCntrState.h"
#include "support/FakeMidiPorts.h"
#include "support/FuzzMadeInputs.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
    class RoundTripTest : public testing::Test
    {
    protected:
        static void place (const juce::File& file, const juce::MemoryBlock& content)
        {
            ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
            ASSERT_TRUE (file.replaceWithData (content.getData(), content.getSize()));
        }

        TempHome home;
        FakeMidiPortLayer ports;
        MidiCntrState model { ports };
    };

    // The file holds every line break as CR LF.
    juce::StringArray withWrittenLineBreaks (juce::StringArray items)
    {
        for (auto& item : items)
            item = item.replace ("\r\n", "\n").replace ("\n", "\r\n");

        return items;
    }
}

TEST_F (RoundTripTest, SettingsFiles)
{
    const auto file = MidiCntrState::getSettingsFile();
    const auto inputs = fuzzMadeInputs ("settings");
    ASSERT_FALSE (inputs.isEmpty());

    for (const auto& input : inputs)
    {
        SCOPED_TRACE (input.getFileName());
        place (file, fileBytes (input));
        ASSERT_GE (SettingsFiles::parseSettingsItems (file.loadFileAsString()).size(), 3) << "not accepted";
        model.syncSettingsFile (0);
        const auto read = withWrittenLineBreaks (model.settingsItems);

        model.syncSettingsFile (1);
        const auto written = fileBytes (file);
        model.syncSettingsFile (0);
        EXPECT_EQ (model.settingsItems, read);

        model.syncSettingsFile (1);
        EXPECT_EQ (fileBytes (file), written);
    }
}

TEST_F (RoundTripTest, PortsFiles)
{
    const auto inputs = fuzzMadeInputs ("ports");
    ASSERT_FALSE (inputs.isEmpty());

    for (const auto& input : inputs)
    {
        SCOPED_TRACE (input.getFileName());
        juce::StringArray names { "", "", "spare" };

        // One with a separator twice over is no ports file: refused, the names left alone.
        if (! SettingsFiles::readPortNames (fileBytes (input), names))
        {
            EXPECT_EQ (names, juce::StringArray ({ "", "", "spare" }));
            continue;
        }

        // After the first save the file no longer changes: the names read
        // back are the names saved, and saving them gives the same bytes.
        const auto written = SettingsFiles::makePortsFileImage (names);
        auto again = juce::StringArray { "x", "y", "spare" };
        ASSERT_TRUE (SettingsFiles::readPortNames (written, again));
        EXPECT_EQ (again, names);
        EXPECT_EQ (SettingsFiles::makePortsFileImage (again), written);
    }
}

TEST_F (RoundTripTest, LibraryFiles)
{
    const auto inputs = fuzzMadeInputs ("library");
    ASSERT_FALSE (inputs.isEmpty());

    for (const auto& input : inputs)
    {
        SCOPED_TRACE (input.getFileName());
        juce::Array<juce::MemoryBlock> entries, again;
        ASSERT_TRUE (ArrangementLibraryFile::decode (fileBytes (input), entries));

        const auto written = ArrangementLibraryFile::encode (entries);
        ASSERT_TRUE (ArrangementLibraryFile::decode (written, again));
        EXPECT_TRUE (sameBlocks (again, entries));
        EXPECT_EQ (ArrangementLibraryFile::encode (again), written);
    }
}

// Bank inputs are named after their kind's type code ("138-...").
TEST_F (RoundTripTest, UserBankFiles)
{
    const auto inputs = fuzzMadeInputs ("banks");
    ASSERT_FALSE (inputs.isEmpty());

    for (const auto& input : inputs)
    {
        SCOPED_TRACE (input.getFileName());
        const auto typeCode = input.getFileName().getIntValue();
        auto& bank = model.store.getBankHolder (typeCode)->bank;
        place (FileMan::getUserBankFile (typeCode), fileBytes (input));

        model.store.loadBank (typeCode);
        const auto offsets = bank.offsets;
        juce::Array<juce::MemoryBlock> records;
        for (int id = 0; id <= bank.capacity; ++id)
            records.add (bank.copyRecord (id));
        ASSERT_TRUE (std::any_of (offsets.begin(), offsets.end(), [] (int offset) { return offset != 0; }))
            << "no record indexed";

        UserBankWriter::writeChanged (model.store);
        model.store.loadBank (typeCode);
        EXPECT_EQ (bank.offsets, offsets);

        for (int id = 0; id <= bank.capacity; ++id)
            ASSERT_TRUE (sameBytes (bank.copyRecord (id), records[id])) << id;
    }
}
