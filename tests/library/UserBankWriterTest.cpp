#include "fixtures/BankTextBuilder.h"
#include "library/FileMan.h"
#include "library/UserBankWriter.h"
#include "model/NV3Class.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace
{
    juce::MemoryBlock readAll (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return block;
    }

    void writeText (const juce::File& file, const char* text)
    {
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (file.replaceWithText (text));
    }
}

TEST (UserBankWriterTest, WrittenBanksLoadAgainToTheSameRecords)
{
    TempHome home;
    NV3Class store;

    for (auto typeCode : { 138, 155, 156, 160, 133, 103, 163, 164, 168 })
        store.loadBank (typeCode);

    store.programBank->bank.replaceRecord (5, fixtures::makeNamedBody ("Edited", 400), nullptr, 0);
    const auto programs = store.programBank->bank.data;
    const auto offsets = store.programBank->bank.offsets;

    UserBankWriter::writeAll (store);

    for (auto typeCode : { 138, 155, 156, 160, 133, 103, 163, 164 })
        EXPECT_EQ (readAll (FileMan::getUserBankFile (typeCode)), store.getBankHolder (typeCode)->bank.data) << typeCode;

    // Never the arpeggiator bank; songs and algorithms were not loaded.
    for (auto typeCode : { 168, 112, 149 })
        EXPECT_FALSE (FileMan::getUserBankFile (typeCode).exists()) << typeCode;

    NV3Class reloaded;
    reloaded.loadBank (138);
    EXPECT_EQ (reloaded.programBank->bank.data, programs);
    EXPECT_EQ (reloaded.programBank->bank.offsets, offsets);
    EXPECT_EQ (reloaded.programBank->bank.getRecordName (5).trimEnd(), "Edited");
}

TEST (UserBankWriterTest, EmptyHoldersLeaveUserFilesAndFoldersAlone)
{
    TempHome home;
    writeText (FileMan::getUserSongBankFile(), "my songs");
    writeText (FileMan::getUserAlgorithmBankFile(), "my algorithms");
    writeText (FileMan::getUserBankFile (168), "my arpeggios");
    ASSERT_TRUE (FileMan::getUserKeyMapBankFile().createDirectory().wasOk());

    NV3Class store;
    store.loadBank (168);
    store.loadBank (133);
    UserBankWriter::writeAll (store);

    EXPECT_EQ (FileMan::getUserSongBankFile().loadFileAsString(), "my songs");
    EXPECT_EQ (FileMan::getUserAlgorithmBankFile().loadFileAsString(), "my algorithms");
    EXPECT_EQ (FileMan::getUserBankFile (168).loadFileAsString(), "my arpeggios");
    EXPECT_TRUE (FileMan::getUserKeyMapBankFile().isDirectory());
    EXPECT_FALSE (FileMan::getUserProgramBankFile().exists());
}
