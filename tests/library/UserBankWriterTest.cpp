/*
 * Exercises UserBankWriter::writeChanged, which writes the user bank files of an NV3Class store.
 * Banks are loaded into the store by type code, edited with replaceRecord and then written; the
 * tests check which files are written, that they load again to the same data and offsets, how an
 * unreadable file found at start-up is moved aside through UnreadUserFiles, and that a failed
 * write comes back as one failure while the other banks are still written. Each test runs inside
 * its own TempHome.
 */
#include "fixtures/BankTextBuilder.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"
#include "library/UserBankWriter.h"
#include "model/NV3Class.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace
{
    juce::MemoryBlock readAll (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return block;
    }

    // What a directory entry is, how large and which inode: a file written
    // anew (through a rename) is a new inode.
    std::tuple<bool, mode_t, off_t, ino_t> stateOf (const juce::File& file)
    {
        // Zeroed, and each field is reported as 0 when lstat fails, so two missing entries compare
        // equal; lstat does not follow links.
        struct stat info {};
        const auto found = lstat (file.getFullPathName().toRawUTF8(), &info) == 0;
        return { found, found ? info.st_mode : 0, found ? info.st_size : 0, found ? info.st_ino : 0 };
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

    // Nine banks are loaded, 168 among them.
    for (auto typeCode : { 138, 155, 156, 160, 133, 103, 163, 164, 168 })
        store.loadBank (typeCode);

    // Record 5 of the program bank is replaced by a body named "Edited".
    store.programBank->bank.replaceRecord (5, fixtures::makeNamedBody ("Edited", 400), nullptr, 0);
    const auto programs = store.programBank->bank.data;
    const auto offsets = store.programBank->bank.offsets;

    UserBankWriter::writeChanged (store);

    // Each written file must equal its bank's data bytes exactly.
    for (auto typeCode : { 138, 155, 156, 160, 133, 103, 163, 164 })
        EXPECT_EQ (readAll (FileMan::getUserBankFile (typeCode)), store.getBankHolder (typeCode)->bank.data) << typeCode;

    // Never the arpeggiator bank; songs and algorithms were not loaded.
    for (auto typeCode : { 168, 112, 149 })
        EXPECT_FALSE (FileMan::getUserBankFile (typeCode).exists()) << typeCode;

    // A fresh store reads the written program file back.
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
    // A folder takes the key map file's path.
    ASSERT_TRUE (FileMan::getUserKeyMapBankFile().createDirectory().wasOk());

    NV3Class store;
    // Only 168 and 133 are loaded; songs, algorithms and programs are not.
    store.loadBank (168);
    store.loadBank (133);
    UserBankWriter::writeChanged (store);

    EXPECT_EQ (FileMan::getUserSongBankFile().loadFileAsString(), "my songs");
    EXPECT_EQ (FileMan::getUserAlgorithmBankFile().loadFileAsString(), "my algorithms");
    EXPECT_EQ (FileMan::getUserBankFile (168).loadFileAsString(), "my arpeggios");
    EXPECT_TRUE (FileMan::getUserKeyMapBankFile().isDirectory());
    // The program bank was not loaded, so its file is never created.
    EXPECT_FALSE (FileMan::getUserProgramBankFile().exists());
}

// Which banks quit writes, for each state of the user file found at start-up
// and whether the bank changed in the run. A file that could not be read is
// kept while its bank is unchanged and moved aside, once, when it changed: to
// the first set-aside name that is free, never over an older one.
TEST (UserBankWriterTest, OnlyBanksThatNeedItAreWrittenAndUnreadFilesAreMovedAsideFirst)
{
    // sparseOverBound is an empty file grown to 1 << 32 bytes by truncate without writing any
    // data.
    enum class Found { goodFile, nothing, emptyFile, folder, fifo, sparseOverBound };
    enum class Aside { none, emptyFile, folder, fifo };

    struct Case
    {
        const char* name;
        Found found;
        bool olderAsideExists;
        bool changed;
        bool written;
        Aside aside;
    };

    // Only a changed bank or a missing file leads to a write; files found unreadable are left as
    // found while their bank is unchanged.
    const Case cases[] = {
        { "good file, unchanged", Found::goodFile, false, false, false, Aside::none },
        { "good file, changed", Found::goodFile, false, true, true, Aside::none },
        { "no file, unchanged", Found::nothing, false, false, true, Aside::none },
        { "empty file, unchanged", Found::emptyFile, false, false, false, Aside::none },
        { "empty file, changed", Found::emptyFile, false, true, true, Aside::emptyFile },
        { "folder, changed, an older one aside", Found::folder, true, true, true, Aside::folder },
        { "fifo, unchanged", Found::fifo, false, false, false, Aside::none },
        { "fifo, changed", Found::fifo, true, true, true, Aside::fifo },
        { "sparse file over the bound, unchanged", Found::sparseOverBound, false, false, false, Aside::none },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TempHome home;
        const auto file = FileMan::getUserKeyMapBankFile();
        const auto older = UnreadUserFiles::getSetAsideFile (file);
        // With an older set-aside file present, the new one must take the second name.
        const auto aside = UnreadUserFiles::getSetAsideFile (file, c.olderAsideExists ? 2 : 1);
        const auto path = file.getFullPathName().toRawUTF8();
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());

        switch (c.found)
        {
            // A file the key map bank reads as good.
            case Found::goodFile:  writeText (file, "KeyM*Bank>KeyM*Dat*>0001Mine<KeyM*Dat*0001<KeyM*Bank"); break;
            case Found::nothing:   break;
            case Found::emptyFile:
            // Both start as an empty file; the sparse one is grown below.
            case Found::sparseOverBound: ASSERT_TRUE (file.create().wasOk()); break;
            case Found::folder:    ASSERT_TRUE (file.getChildFile ("inside").create().wasOk()); break;
            case Found::fifo:      ASSERT_EQ (mkfifo (path, 0600), 0); break;
        }

        if (c.found == Found::sparseOverBound)
        {
            ASSERT_EQ (truncate (path, (off_t) 1 << 32), 0);
        }

        if (c.olderAsideExists)
            writeText (older, "older");

        // Taken before the store loads, to compare with afterwards when nothing should be written.
        const auto found = stateOf (file);

        NV3Class store;
        store.loadBank (133);
        auto& bank = store.keyMapBank.bank;

        if (c.changed)
            bank.replaceRecord (1, fixtures::makeNamedBody ("Changed", 40), nullptr, 0);

        // No case expects a failure.
        EXPECT_TRUE (UserBankWriter::writeChanged (store).isEmpty());

        if (c.written)
        {
            EXPECT_EQ (readAll (file), bank.data);
        }
        else
        {
            // Same kind, size and inode as before the store loaded.
            EXPECT_EQ (stateOf (file), found) << "left as it was";
        }

        switch (c.aside)
        {
            case Aside::none:      EXPECT_FALSE (aside.exists()); break;
            case Aside::emptyFile: EXPECT_TRUE (aside.existsAsFile() && aside.getSize() == 0); break;
            case Aside::folder:    EXPECT_TRUE (aside.getChildFile ("inside").existsAsFile()); break;
            case Aside::fifo:
            {
                struct stat info {};
                EXPECT_TRUE (lstat (aside.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode));
                break;
            }
        }

        if (c.olderAsideExists)
        {
            EXPECT_EQ (older.loadFileAsString(), "older");
        }

        // Once written, the bank is not written again until it changes again.
        const auto written = stateOf (file);
        EXPECT_TRUE (UserBankWriter::writeChanged (store).isEmpty());
        EXPECT_EQ (stateOf (file), written);
    }
}

TEST (UserBankWriterTest, WritesThatFailAreReportedOneLineEachAndTheRestGoOn)
{
    TempHome home;
    const auto programs = FileMan::getUserProgramBankFile();
    ASSERT_TRUE (programs.getParentDirectory().createDirectory().wasOk());

    // A link into a folder that is not there: its file cannot be made.
    ASSERT_EQ (symlink ("../missing/programs.dat", programs.getFullPathName().toRawUTF8()), 0);

    NV3Class store;
    store.loadBank (138);
    store.loadBank (133);
    store.programBank->bank.replaceRecord (1, fixtures::makeNamedBody ("Changed", 400), nullptr, 0);

    // The key map bank had no file, so it is written as well as the changed program bank.
    const auto failures = UserBankWriter::writeChanged (store);
    // Only the program file fails; the key map file is still written, as the last check shows.
    ASSERT_EQ (failures.size(), 1);
    // The failure line starts with the full path followed by ": ".
    const auto line = AtomicFileWriter::describeFailure (failures[0].file, juce::Result::fail (failures[0].reason));
    EXPECT_TRUE (line.startsWith (programs.getFullPathName() + ": ")) << line;
    // The link is not replaced by a regular file.
    EXPECT_TRUE (programs.isSymbolicLink());
    EXPECT_EQ (readAll (FileMan::getUserKeyMapBankFile()), store.keyMapBank.bank.data);
}
