// Preparing banks ahead of the model: a load takes exactly the bank it would
// have read and indexed, each bank prepared ahead is taken once, and what is
// not taken is dropped. A record read ahead from its bank's first bytes is
// the record the whole bank gives, whatever the bank file holds.
#include "fixtures/BankTextBuilder.h"
#include "library/BankPreload.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"
#include "library/WorkerGroup.h"
#include "model/NV3Class.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
    // The three type codes used below: key maps, intonation and programs.
    constexpr int keyMaps = 133;
    constexpr int intonation = 103;
    constexpr int programs = 138;

    // A key-map bank text: the text between the kind's bank tags.
    juce::MemoryBlock textOf (const char* text)
    {
        // For example, "abc" becomes "KeyM*Bank>abc<KeyM*Bank". The block holds the UTF-8 bytes
        // with no terminating null.
        const auto framed = "KeyM*Bank>" + juce::String (text) + "<KeyM*Bank";
        return { framed.toRawUTF8(), framed.getNumBytesAsUTF8() };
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
        // This is the reference bank: reset for the type code, then indexed from the whole text
        // that readBankText gives.
        ObjBankData bank;
        bank.resetForTypeCode (typeCode);
        bank.indexBankText (NV3Class::readBankText (typeCode));
        return bank;
    }

    void expectSameBank (const ObjBankData& found, const ObjBankData& expected)
    {
        // The search fields are compared too, so a prepared bank must match a direct load field
        // for field.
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

    // (The framework's comparison of two empty blocks hands memcmp null pointers.)
    void expectSameBytes (const juce::MemoryBlock& found, const juce::MemoryBlock& expected)
    {
        // Sizes are checked first, so skipping the byte comparison for an empty block still
        // catches any length mismatch.
        ASSERT_EQ (found.getSize(), expected.getSize());

        if (! expected.isEmpty())
        {
            EXPECT_EQ (found, expected);
        }
    }

    // Bytes that hold no tag.
    juce::MemoryBlock filler (size_t size)
    {
        juce::MemoryBlock bytes (size);
        // Filled with '.' bytes, this pushes records past a chosen offset without forming any tag.
        bytes.fillWith ('.');
        return bytes;
    }
}

TEST (BankPreload, EachListedBankIsTakenOnceAsALoadWouldMakeIt)
{
    TempHome home;
    // The key-map file holds records 1 and 3. Intonation has no user file, so it is prepared from
    // whatever readBankText gives for it.
    writeUserBank (keyMaps, textOf ("KeyM*Dat*>0001 first KeyM*Dat*>0003 third"));
    // Key maps are listed twice, so two takes of that code succeed. The 2 is the worker thread
    // count.
    BankPreload::start ({ keyMaps, intonation, keyMaps }, 2);

    for (auto typeCode : { keyMaps, intonation, keyMaps })
    {
        SCOPED_TRACE (typeCode);
        ObjBankData bank;
        ASSERT_TRUE (take (typeCode, bank));
        expectSameBank (bank, loadedDirectly (typeCode));
    }

    // Once all three listed banks are taken, another key-map take fails, as does a code that was
    // never listed. Both failures leave the target bank's reset state unchanged.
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
    // The first load takes the prepared bank. Nothing prepared is left, so the second load below
    // reads the rewritten file.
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
    // This second start drops the first start's key-map bank. After finish, even the intonation
    // bank from the second start cannot be taken.
    BankPreload::start ({ intonation }, 1);
    EXPECT_FALSE (take (keyMaps, bank));

    BankPreload::finish();
    EXPECT_FALSE (take (intonation, bank));
}

TEST (BankPreload, WaitingForThePreparationReturnsOnlyOnceEveryBankAndRecordIsRead)
{
    constexpr int setups = 155;
    const auto setupBank = [] (const char* name)
    {
        return fixtures::BankTextBuilder (setups).addRecord (1, fixtures::makeNamedBody (name, 300)).build().text;
    };

    TempHome home;
    writeUserBank (keyMaps, textOf ("KeyM first"));
    writeUserBank (setups, setupBank ("One"));
    const auto firstSetup = loadedDirectly (setups).copyRecord (1);
    // The third argument lists records to read ahead as {type code, id} pairs. The wait covers
    // both the bank and record 1, so the rewrites below cannot reach them.
    BankPreload::start ({ keyMaps }, 1, { { setups, 1 } });
    BankPreload::waitUntilPrepared();

    // Read before the wait returned: later changes to the files do not reach them.
    writeUserBank (keyMaps, textOf ("KeyM second"));
    writeUserBank (setups, setupBank ("Two"));
    ObjBankData bank;
    BankPreload::RecordRead record;
    ASSERT_TRUE (take (keyMaps, bank));
    EXPECT_EQ (bank.data, textOf ("KeyM first"));
    ASSERT_TRUE (BankPreload::takeRecord ({ setups, 1 }, record));
    EXPECT_EQ (record.bytes, firstSetup);

    // Taken or dropped, nothing is left to wait for.
    BankPreload::waitUntilPrepared();
    BankPreload::finish();
    BankPreload::waitUntilPrepared();
}

TEST (BankPreload, ARecordReadAheadIsTheRecordOfTheWholeBankWhateverTheFileHolds)
{
    constexpr int setups = 155;
    using fixtures::makeNamedBody;
    const auto inOrder = [] (size_t fillerBefore)
    {
        // Record 1 comes after fillerBefore '.' bytes, followed by records 2 and 3.
        return fixtures::BankTextBuilder (setups).addRawBytes (filler (fillerBefore)).addRecord (1, makeNamedBody ("One", 300))
            .addRecord (2, makeNamedBody ("Two", 200)).addRecord (3, makeNamedBody ("Three", 100)).build().text;
    };
    // Where the first piece read (64 KiB) ends inside record 2's opening tag.
    const auto tagCutByFirstPiece = [&inOrder]
    {
        const auto placed = fixtures::BankTextBuilder (setups).addRecord (1, makeNamedBody ("One", 300)).build();
        // The filler size comes from the size of a bank holding only record 1. For example, a
        // 400-byte one-record bank gives 65536 - 5 - 400 + 10 = 65141 filler bytes.
        return inOrder ((size_t) (65536 - 5 - placed.text.getSize()) + 10);
    };

    struct Case
    {
        const char* name;
        std::function<void (const juce::File&)> make;
        bool noted;
    };

    const auto userBank = [] (juce::MemoryBlock text)
    {
        // The text is captured by value, so each case writes its own bytes when make runs.
        return [text] (const juce::File& file) { ASSERT_TRUE (file.replaceWithData (text.getData(), text.getSize())); };
    };

    const Case cases[] = {
        { "records in order", userBank (inOrder (0)), false },
        { "record 1 past the first piece", userBank (inOrder (200000)), false },
        { "record 2's tag cut by the first piece", userBank (tagCutByFirstPiece()), false },
        // (Past the first piece too, so that the first bytes are not the whole file.)
        { "record 2 missing", userBank (fixtures::BankTextBuilder (setups).addRecord (1, makeNamedBody ("One", 300))
                                            .addRecord (3, makeNamedBody ("Three", 100))
                                            .addRawBytes (filler (200000)).addRecord (2, makeNamedBody ("Two", 200))
                                            .build().text), false },
        { "records out of order", userBank (fixtures::BankTextBuilder (setups).addRecord (2, makeNamedBody ("Two", 200))
                                                .addRecord (1, makeNamedBody ("One", 300))
                                                .addRecord (3, makeNamedBody ("Three", 100))
                                                .addRawBytes (filler (200000)).build().text), false },
        { "no bank tags: noted, the factory bank", userBank (filler (100000)), true },
        { "no user file: the factory bank", [] (const juce::File&) {}, false },
        { "a folder: noted, the factory bank", [] (const juce::File& file) { ASSERT_TRUE (file.createDirectory().wasOk()); },
          true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TempHome home;
        UnreadUserFiles::clear();
        const auto file = FileMan::getUserBankFile (setups);
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        c.make (file);

        // Only setup record 1 is read ahead, and no banks are. The take must succeed even for a
        // missing file or a folder.
        BankPreload::start ({}, 1, { { setups, 1 } });
        BankPreload::RecordRead record;
        ASSERT_TRUE (BankPreload::takeRecord ({ setups, 1 }, record));
        BankPreload::finish();
        // Only the file without bank tags and the folder are noted as unread.
        EXPECT_EQ (UnreadUserFiles::contains (file), c.noted);

        const auto whole = loadedDirectly (setups);
        // The record read ahead must match a copy from the whole bank loaded directly, in both
        // bytes and length.
        expectSameBytes (record.bytes, whole.copyRecord (1));
        EXPECT_EQ (record.length, whole.getRecordLength (1));
    }

    UnreadUserFiles::clear();
}

TEST (WorkerGroup, RunsEveryTaskOnceWhateverTheThreadCount)
{
    // Zero threads, one thread, and more threads than the 25 tasks must all run each task exactly
    // once.
    for (int threads : { 0, 1, 3, 40 })
    {
        SCOPED_TRACE (threads);
        // The counters are atomic because tasks may run on several threads at once.
        std::vector<std::atomic<int>> runs (25);
        std::vector<WorkerGroup::Task> tasks;

        for (auto& count : runs)
            tasks.push_back ([&count] { ++count; });

        WorkerGroup group (std::move (tasks), threads);
        group.join();
        // Calling join a second time must not run any task again.
        group.join();

        for (auto& count : runs)
            EXPECT_EQ (count.load(), 1);
    }

    // A group with no tasks is left to its destructor without a call to join.
    WorkerGroup nothingToDo ({}, 2);
}
