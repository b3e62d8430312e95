// Preparing banks ahead of the model: a load takes exactly the bank it would
// have read and indexed, each bank prepared ahead is taken once, and what is
// not taken is dropped.
#include "library/BankPreload.h"
#include "library/FileMan.h"
#include "library/WorkerGroup.h"
#include "model/NV3Class.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
    constexpr int keyMaps = 133;
    constexpr int intonation = 103;
    constexpr int programs = 138;

    juce::MemoryBlock textOf (const char* text)
    {
        return { text, std::strlen (text) };
    }

    void writeUserBank (int typeCode, const juce::MemoryBlock& text)
    {
        const auto file = FileMan::getUserBankFile (typeCode);
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (file.replaceWithData (text.getData(), text.getSize()));
    }

    // The bank as loading it without anything prepared leaves it.
    ObjBankData loadedDirectly (int typeCode)
    {
        ObjBankData bank;
        bank.resetForTypeCode (typeCode);
        bank.indexBankText (NV3Class::readBankText (typeCode));
        return bank;
    }

    void expectSameBank (const ObjBankData& found, const ObjBankData& expected)
    {
        EXPECT_EQ (found.typeCode, expected.typeCode);
        EXPECT_EQ (found.data, expected.data);
        EXPECT_EQ (found.offsets, expected.offsets);
        EXPECT_EQ (found.loadedSize, expected.loadedSize);
        EXPECT_EQ (found.searchTag, expected.searchTag);
        EXPECT_EQ (found.searchPosition, expected.searchPosition);
        EXPECT_EQ (found.capacity, expected.capacity);
    }

    bool take (int typeCode, ObjBankData& bank)
    {
        return BankPreload::take (typeCode, bank);
    }
}

TEST (BankPreload, EachListedBankIsTakenOnceAsALoadWouldMakeIt)
{
    TempHome home;
    writeUserBank (keyMaps, textOf ("KeyM*Dat*>0001 first KeyM*Dat*>0003 third"));
    BankPreload::start ({ keyMaps, intonation, keyMaps }, 2);

    for (auto typeCode : { keyMaps, intonation, keyMaps })
    {
        SCOPED_TRACE (typeCode);
        ObjBankData bank;
        ASSERT_TRUE (take (typeCode, bank));
        expectSameBank (bank, loadedDirectly (typeCode));
    }

    ObjBankData untouched;
    untouched.resetForTypeCode (programs);
    EXPECT_FALSE (take (keyMaps, untouched));
    EXPECT_FALSE (take (programs, untouched));
    EXPECT_EQ (untouched.typeCode, programs);
    EXPECT_TRUE (untouched.data.isEmpty());
    BankPreload::finish();
}

TEST (BankPreload, LoadingTakesTheBankPreparedAheadAndLaterLoadsReadTheFile)
{
    TempHome home;
    writeUserBank (keyMaps, textOf ("KeyM first"));
    BankPreload::start ({ keyMaps }, 1);

    NV3Class store;
    store.loadBank (keyMaps);
    EXPECT_EQ (store.keyMapBank.bank.data, textOf ("KeyM first"));

    writeUserBank (keyMaps, textOf ("KeyM second"));
    store.loadBank (keyMaps);
    EXPECT_EQ (store.keyMapBank.bank.data, textOf ("KeyM second"));
    BankPreload::finish();
}

TEST (BankPreload, FinishDropsWhatWasNotTakenAndAStartDropsAnEarlierOne)
{
    TempHome home;
    ObjBankData bank;
    BankPreload::start ({ keyMaps, intonation }, 2);
    BankPreload::start ({ intonation }, 1);
    EXPECT_FALSE (take (keyMaps, bank));

    BankPreload::finish();
    EXPECT_FALSE (take (intonation, bank));
}

TEST (WorkerGroup, RunsEveryTaskOnceWhateverTheThreadCount)
{
    for (int threads : { 0, 1, 3, 40 })
    {
        SCOPED_TRACE (threads);
        std::vector<std::atomic<int>> runs (25);
        std::vector<WorkerGroup::Task> tasks;

        for (auto& count : runs)
            tasks.push_back ([&count] { ++count; });

        WorkerGroup group (std::move (tasks), threads);
        group.join();
        group.join();

        for (auto& count : runs)
            EXPECT_EQ (count.load(), 1);
    }

    WorkerGroup nothingToDo ({}, 2);
}
