// Reading banks ahead of the model: a load takes exactly the bytes it would
// have read, each read ahead is taken once, and what is not taken is dropped.
#include "library/BankTextPreload.h"
#include "library/FactoryBanks.h"
#include "library/FileMan.h"
#include "library/WorkerGroup.h"
#include "model/NV3Class.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
    // Bank type codes as the bank-loading calls take them. Programs is never passed to start, so
    // it stands for a kind that was never read ahead.
    constexpr int keyMaps = 133;
    constexpr int intonation = 103;
    constexpr int programs = 138;

    juce::MemoryBlock textOf (const char* text)
    {
        // The block holds the string's bytes without the terminating zero, so it compares equal to
        // a file written from the same text.
        return { text, std::strlen (text) };
    }

    void writeUserBank (int typeCode, const juce::MemoryBlock& text)
    {
        // Writes the text where FileMan puts the user copy of this kind, creating the folder
        // first. A failed ASSERT here returns only from this helper, not from the calling test.
        const auto file = FileMan::getUserBankFile (typeCode);
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (file.replaceWithData (text.getData(), text.getSize()));
    }

    juce::MemoryBlock take (int typeCode)
    {
        // The block is seeded with "untouched" so that a failed take comes back as an empty block,
        // while a successful take returns exactly the bytes handed over.
        juce::MemoryBlock text ("untouched", 9);
        return BankTextPreload::take (typeCode, text) ? text : juce::MemoryBlock();
    }
}

TEST (BankTextPreload, EachListedReadIsTakenOnceWithTheBytesALoadWouldRead)
{
    TempHome home;
    writeUserBank (keyMaps, textOf ("KeyM user copy"));
    // keyMaps is listed twice, so it can be taken twice; the user file written above must win over
    // the factory text.
    BankTextPreload::start ({ keyMaps, intonation, keyMaps }, 2);

    EXPECT_EQ (take (keyMaps), textOf ("KeyM user copy"));
    // No user intonation file exists in this home, so the text read ahead must equal the factory
    // bank.
    EXPECT_EQ (take (intonation), FactoryBanks::load (intonation));
    EXPECT_EQ (take (keyMaps), textOf ("KeyM user copy"));

    juce::MemoryBlock left ("untouched", 9);
    // A third take of keyMaps fails because only two were listed, and programs was never listed.
    // Neither failed take may write to the block.
    EXPECT_FALSE (BankTextPreload::take (keyMaps, left));
    EXPECT_FALSE (BankTextPreload::take (programs, left));
    EXPECT_EQ (left, juce::MemoryBlock ("untouched", 9));
    BankTextPreload::finish();
}

TEST (BankTextPreload, LoadingTakesTheTextReadAheadAndLaterLoadsReadTheFile)
{
    TempHome home;
    writeUserBank (keyMaps, textOf ("KeyM first"));
    BankTextPreload::start ({ keyMaps }, 1);

    NV3Class store;
    // This load uses the text read ahead. Rewriting the file afterwards shows that the second load
    // reads the file again rather than reusing a copy already taken.
    store.loadBank (keyMaps);
    EXPECT_EQ (store.keyMapBank.bank.data, textOf ("KeyM first"));

    writeUserBank (keyMaps, textOf ("KeyM second"));
    store.loadBank (keyMaps);
    EXPECT_EQ (store.keyMapBank.bank.data, textOf ("KeyM second"));
    BankTextPreload::finish();
}

TEST (BankTextPreload, FinishDropsWhatWasNotTakenAndAStartDropsAnEarlierOne)
{
    TempHome home;
    BankTextPreload::start ({ keyMaps, intonation }, 2);
    // Starting again drops the reads of the first start, so keyMaps is gone even though it was
    // listed there.
    BankTextPreload::start ({ intonation }, 1);
    EXPECT_TRUE (take (keyMaps).isEmpty());

    // Intonation was listed but never taken, so finish discards it.
    BankTextPreload::finish();
    EXPECT_TRUE (take (intonation).isEmpty());
}

TEST (WorkerGroup, RunsEveryTaskOnceWhateverTheThreadCount)
{
    // Zero threads and 40 threads, more than the 25 tasks, must still run each task exactly once.
    for (int threads : { 0, 1, 3, 40 })
    {
        SCOPED_TRACE (threads);
        // Atomic counters, because tasks may run on several threads at once.
        std::vector<std::atomic<int>> runs (25);
        std::vector<WorkerGroup::Task> tasks;

        for (auto& count : runs)
            tasks.push_back ([&count] { ++count; });

        WorkerGroup group (std::move (tasks), threads);
        group.join();
        // A second join must neither rerun the tasks nor block.
        group.join();

        for (auto& count : runs)
            EXPECT_EQ (count.load(), 1);
    }

    // A group with no tasks must be built and destroyed without an explicit join.
    WorkerGroup nothingToDo ({}, 2);
}
