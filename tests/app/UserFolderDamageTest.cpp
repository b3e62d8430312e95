// Start-up against a user folder damaged the ways real folders get damaged:
// every user file the same way in one row. Start-up finishes, reads nothing
// it should not, lists the files it did not read, and quit leaves every
// listed file as it was (but for the ports file's own rule of rewriting a
// short file) until what it holds is changed: then it is moved aside once.
#include "app/ZephynAudioProcessor.h"
#include "library/ArrangementLibraryFile.h"
#include "library/FactoryBanks.h"
#include "library/FactoryPresets.h"
#include "library/FileMan.h"
#include "library/Lib_Manager_Comp.h"
#include "library/OrbFile.h"
#include "library/SettingsFiles.h"
#include "library/UnreadUserFiles.h"
#include "library/UserBankWriter.h"
#include "support/FakeMidiPorts.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
    enum Files
    {
        programBank = 1 << 0,
        settings = 1 << 1,
        ports = 1 << 2,
        favourites = 1 << 3,
        arrangementBank = 1 << 4,
        library = 1 << 5,
        songBank = 1 << 6,
        algorithmBank = 1 << 7,
        none = 0,
        allStartupFiles = programBank | settings | ports | favourites | arrangementBank | songBank | algorithmBank,
        allFiles = allStartupFiles | library
    };

    struct UserFile
    {
        Files flag;
        juce::File file;
        juce::MemoryBlock goodContent;
    };

    juce::MemoryBlock textBytes (const juce::String& text)
    {
        return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
    }

    juce::MemoryBlock goodArrangementBank()
    {
        auto bank = textBytes ("V53xx_Plugin_BankVersion100");
        juce::MemoryBlock records (64 * 300);
        records.fillWith (0x41);
        bank.append (records.getData(), records.getSize());
        return bank;
    }

    // The defaults as a run leaves them (the panel marker and its values, the
    // keyboard on channel 1), so that a run that changes nothing has nothing to write.
    juce::MemoryBlock goodSettings()
    {
        juce::StringArray items;
        makeDefaultSettings (items);
        items.set (10, "333");
        items.set (17, "402");
        items.set (42, "1");
        return textBytes (joinSettingsItems (items));
    }

    std::vector<UserFile> userFiles()
    {
        juce::MemoryBlock favouriteBytes (SettingsFiles::favoritesSize);
        favouriteBytes.fillWith (7);

        return {
            { programBank, FileMan::getUserProgramBankFile(), FactoryBanks::load (138) },
            { settings, MidiCntrState::getSettingsFile(), goodSettings() },
            { ports, MidiCntrState::getPortsFile(), SettingsFiles::makePortsFileImage ({ "In A", "Out A", "NONE" }) },
            { favourites, MidiCntrState::getFavoritesFile(), favouriteBytes },
            { arrangementBank, ZephynAudioProcessor::getArrangementBankFile(), goodArrangementBank() },
            { library, Lib_Manager_Comp::getLibraryFile(),
              ArrangementLibraryFile::encode ({ textBytes ("first entry"), textBytes ("second entry") }) },
            { songBank, FileMan::getUserSongBankFile(), FactoryBanks::load (112) },
            { algorithmBank, FileMan::getUserAlgorithmBankFile(), FactoryBanks::load (149) },
        };
    }

    // The kind, size and inode of a directory entry, and the bytes of a
    // small regular file: equal states mean the entry was left alone.
    struct EntryState
    {
        bool found = false;
        mode_t mode = 0;
        off_t size = 0;
        ino_t inode = 0;
        juce::MemoryBlock bytes;

        bool operator== (const EntryState& other) const
        {
            return found == other.found && mode == other.mode && size == other.size && inode == other.inode
                   && bytes.getSize() == other.bytes.getSize() && (bytes.isEmpty() || bytes == other.bytes);
        }
    };

    EntryState stateOf (const juce::File& file)
    {
        EntryState state;
        struct stat info {};
        state.found = lstat (file.getFullPathName().toRawUTF8(), &info) == 0;

        if (! state.found)
            return state;

        state.mode = info.st_mode;
        state.size = info.st_size;
        state.inode = info.st_ino;

        if (S_ISREG (info.st_mode) && info.st_size < (64 << 20))
            file.loadFileAsData (state.bytes);

        return state;
    }

    void writeBytes (const juce::File& file, const void* data, size_t size)
    {
        ASSERT_TRUE (file.replaceWithData (data, size));
    }

    using Damage = std::function<void (const UserFile&)>;

    const Damage emptyFile = [] (const UserFile& f) { ASSERT_TRUE (f.file.create().wasOk()); };

    const Damage halfFile = [] (const UserFile& f)
    {
        writeBytes (f.file, f.goodContent.getData(), f.goodContent.getSize() / 2);
    };

    Damage randomMegabyteOf (juce::int64 seed)
    {
        return [seed] (const UserFile& f)
        {
            juce::MemoryBlock noise (1000000);
            juce::Random random (seed);
            random.fillBitsRandomly (noise.getData(), noise.getSize());
            writeBytes (f.file, noise.getData(), noise.getSize());
        };
    }

    const Damage randomMegabyte = randomMegabyteOf (33);

    const Damage sparseOverEveryBound = [] (const UserFile& f)
    {
        ASSERT_TRUE (f.file.create().wasOk());
        ASSERT_EQ (truncate (f.file.getFullPathName().toRawUTF8(), (off_t) 40 << 30), 0);
    };

    const Damage fifo = [] (const UserFile& f) { ASSERT_EQ (mkfifo (f.file.getFullPathName().toRawUTF8(), 0600), 0); };

    const Damage folder = [] (const UserFile& f) { ASSERT_TRUE (f.file.getChildFile ("inside").create().wasOk()); };

    const Damage goodFile = [] (const UserFile& f) { writeBytes (f.file, f.goodContent.getData(), f.goodContent.getSize()); };

    // Everything start-up reads and the library, then what quit writes.
    struct Run
    {
        juce::Array<juce::File> listed;
        juce::StringArray bankWriteFailures;
        juce::Array<juce::MemoryBlock> libraryShown;
    };

    // What the user changes in each file between start-up and quit.
    using Change = std::function<void (ZephynAudioProcessor&, OrbFile& libraryList)>;

    const Change changeNothing = [] (ZephynAudioProcessor&, OrbFile&) {};

    Run startAndQuit (const Change& change = changeNothing)
    {
        UnreadUserFiles::clear();
        Run run;
        FakeMidiPortLayer noPorts;
        ZephynAudioProcessor processor (noPorts);
        processor.loadArrangementBank();
        processor.model.loadFavorites();

        OrbFile libraryList (Lib_Manager_Comp::getLibraryFile(), 302);
        libraryList.openLibrary (FactoryPresets::getDefaultLibrary());
        run.libraryShown = libraryList.getEntries();
        run.listed = UnreadUserFiles::list();

        change (processor, libraryList);

        // The MIDI page's OK, as after a look at the page.
        processor.model.syncPortsFile (1);

        if (libraryList.shouldWriteOnClose())
            libraryList.saveLibraryFile (libraryList.getLibraryFile());

        processor.model.syncSettingsFile (1);
        for (auto& failure : UserBankWriter::writeChanged (processor.model.store))
            run.bankWriteFailures.add (AtomicFileWriter::describeFailure (failure.file, juce::Result::fail (failure.reason)));
        UnreadUserFiles::clear();
        return run;
    }

    juce::Array<juce::MemoryBlock> defaultLibraryEntries()
    {
        juce::Array<juce::MemoryBlock> entries;
        ArrangementLibraryFile::decode (FactoryPresets::getDefaultLibrary(), entries);
        return entries;
    }
}

TEST (UserFolderDamageTest, StartUpReadsWhatItCanListsTheRestAndQuitKeepsEveryFile)
{
    struct Case
    {
        const char* name;
        Damage damage;
        int listed;             // the files the start-up message names
        int rewritten;          // the files their own rules may write anew
        bool libraryShowsDefault;
    };

    // Half a settings file still holds whole items: it is read, and written
    // at quit as ever. Half a bank lacks its end, half a library its last
    // entry's bytes, half an arrangement bank its last records: none is read.
    // Good files that nothing changed are not written again.
    const Case cases[] = {
        { "0 bytes", emptyFile, allFiles & ~ports, ports, true },
        { "half", halfFile, allFiles & ~settings, settings, true },
        { "1 MB random", randomMegabyte, allFiles, none, true },
        { "sparse, larger than any bound", sparseOverEveryBound, allFiles, none, true },
        { "FIFO", fifo, allFiles, none, true },
        { "folder", folder, allFiles, none, true },
        { "good", goodFile, none, none, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TempHome home;
        ASSERT_TRUE (FileMan::getUserFolder().createDirectory().wasOk());

        const auto files = userFiles();
        std::vector<EntryState> before;

        for (const auto& f : files)
        {
            c.damage (f);
            before.push_back (stateOf (f.file));
        }

        const auto run = startAndQuit();

        for (const auto& f : files)
        {
            SCOPED_TRACE (f.file.getFileName());
            EXPECT_EQ (run.listed.contains (f.file), (c.listed & f.flag) != 0);

            if ((c.rewritten & f.flag) == 0)
            {
                EXPECT_TRUE (stateOf (f.file) == before[(size_t) (&f - files.data())]) << "left as it was";
            }

            EXPECT_FALSE (UnreadUserFiles::getSetAsideFile (f.file).exists()) << "nothing changed, nothing moved";
        }

        EXPECT_TRUE (run.bankWriteFailures.isEmpty()) << run.bankWriteFailures.joinIntoString ("\n");
        EXPECT_EQ (UnreadUserFiles::describe (run.listed).endsWith ("\nThe factory data is used in their place; the files are kept."),
                   c.listed != none);

        if (c.libraryShowsDefault)
        {
            EXPECT_EQ (run.libraryShown, defaultLibraryEntries());
        }
    }
}

// A listed file whose content the user changes is moved aside as
// "<name>.unreadable" as the new content is written, and only once; a later
// damaged file takes the next free name, "<name>.unreadable-2".
TEST (UserFolderDamageTest, AChangedUnreadFileIsMovedAsideOnceThenWritten)
{
    struct Case
    {
        Files flag;
        Change change;
    };

    const Case cases[] = {
        { programBank, [] (ZephynAudioProcessor& p, OrbFile&)
          {
              p.model.store.loadDeferredBanks();
              p.model.store.programBank->bank.replaceRecord (1, textBytes ("Changed program     "), nullptr, 0);
          } },
        { settings, [] (ZephynAudioProcessor& p, OrbFile&) { p.model.settingsItems.set (20, "5"); } },
        { ports, [] (ZephynAudioProcessor& p, OrbFile&)
          {
              p.model.portNames.set (0, "In B");
              EXPECT_TRUE (p.model.savePortsFile().wasOk());
          } },
        { favourites, [] (ZephynAudioProcessor& p, OrbFile&)
          {
              p.model.favorites[0] = 1;
              EXPECT_TRUE (p.model.saveFavorites().wasOk());
          } },
        { library, [] (ZephynAudioProcessor&, OrbFile& list) { list.addEntry ("Mine", textBytes ("payload")); } },
    };

    for (const auto& c : cases)
    {
        TempHome home;
        ASSERT_TRUE (FileMan::getUserFolder().createDirectory().wasOk());
        const auto all = userFiles();
        const auto& f = *std::find_if (all.begin(), all.end(), [&c] (const UserFile& u) { return u.flag == c.flag; });
        SCOPED_TRACE (f.file.getFileName());

        randomMegabyte (f);
        const auto damaged = stateOf (f.file);
        const auto aside = UnreadUserFiles::getSetAsideFile (f.file);

        const auto first = startAndQuit (c.change);
        EXPECT_TRUE (first.listed.contains (f.file));
        EXPECT_EQ (stateOf (aside).bytes, damaged.bytes) << "the damaged bytes, moved aside";
        EXPECT_TRUE (f.file.existsAsFile());
        EXPECT_NE (stateOf (f.file).bytes, damaged.bytes) << "the change written";

        // The written file reads: a second changed run leaves the set-aside file alone.
        const auto second = startAndQuit (c.change);
        EXPECT_FALSE (second.listed.contains (f.file));
        EXPECT_EQ (stateOf (aside).bytes, damaged.bytes);

        // Damaged once more and changed: the new damage takes the next name.
        randomMegabyteOf (34) (f);
        const auto damagedAgain = stateOf (f.file);
        const auto third = startAndQuit (c.change);
        EXPECT_TRUE (third.listed.contains (f.file));
        EXPECT_EQ (stateOf (aside).bytes, damaged.bytes);
        EXPECT_EQ (stateOf (UnreadUserFiles::getSetAsideFile (f.file, 2)).bytes, damagedAgain.bytes);
    }
}

// A user folder that cannot take files is reported at quit, with nothing
// listed. One that cannot be entered has every file start-up reads listed,
// and quit, with nothing changed, writes none of them and fails on none.
TEST (UserFolderDamageTest, AFolderThatCannotTakeFilesIsReportedAtQuitOneThatCannotBeEnteredAtStartUp)
{
    struct Case
    {
        const char* name;
        std::function<void()> spoil;
        bool cannotBeEntered;
    };

    const auto folderPath = [] { return FileMan::getUserFolder().getFullPathName(); };
    const auto readOnly = [folderPath]
    {
        ASSERT_TRUE (FileMan::getUserFolder().createDirectory().wasOk());
        goodFile (userFiles().front());
        ASSERT_EQ (chmod (folderPath().toRawUTF8(), 0555), 0);
    };
    const auto regularFile = [] { ASSERT_TRUE (FileMan::getUserFolder().replaceWithText ("not a folder")); };
    const auto linkToItself = [folderPath]
    {
        ASSERT_EQ (symlink (FileMan::getUserFolder().getFileName().toRawUTF8(), folderPath().toRawUTF8()), 0);
    };
    const auto noPermissions = [folderPath]
    {
        ASSERT_TRUE (FileMan::getUserFolder().createDirectory().wasOk());

        for (const auto& f : userFiles())
            goodFile (f);

        ASSERT_EQ (chmod (folderPath().toRawUTF8(), 0), 0);
    };

    std::vector<Case> cases { { "user folder is a regular file", regularFile, false },
                              { "user folder is a link to itself", linkToItself, true } };

    // The superuser writes into and enters any folder.
    if (geteuid() != 0)
    {
        cases.push_back ({ "user folder is read-only", readOnly, false });
        cases.push_back ({ "user folder has no permissions", noPermissions, true });
    }

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TempHome home;
        ASSERT_TRUE (FileMan::getUserFolder().getParentDirectory().createDirectory().wasOk());
        c.spoil();

        const auto run = startAndQuit();
        chmod (folderPath().toRawUTF8(), 0755);
        const auto failures = run.bankWriteFailures.joinIntoString ("\n");

        if (c.cannotBeEntered)
        {
            for (const auto& f : userFiles())
            {
                EXPECT_TRUE (run.listed.contains (f.file)) << f.file.getFileName();
            }

            EXPECT_TRUE (failures.isEmpty()) << failures;
        }
        else
        {
            EXPECT_TRUE (run.listed.isEmpty());
            EXPECT_TRUE (UnreadUserFiles::describe (run.listed).isEmpty()) << "no message";
            EXPECT_TRUE (failures.contains (FileMan::getUserMultiBankFile().getFullPathName())) << failures;
        }
    }
}
