#include "library/UnreadUserFiles.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
    const UserFileRead unreadable { UserFileRead::Outcome::unreadable, {} };

    // What fails when the disk is full: part of the content goes out, then no more.
    const AtomicFileWriter::ContentWriter diskFull = [] (juce::OutputStream& stream)
    {
        stream.writeText ("part of the new", false, false, nullptr);
        return false;
    };

    const AtomicFileWriter::ContentWriter newContent = [] (juce::OutputStream& stream)
    {
        return stream.writeText ("new", false, false, nullptr);
    };

    ino_t inodeOf (const juce::File& file)
    {
        struct stat info {};
        return lstat (file.getFullPathName().toRawUTF8(), &info) == 0 ? info.st_ino : 0;
    }
}

// An unread file is set aside only once its replacement is complete: a write
// that fails leaves it under its own name, still noted, and nothing aside.
TEST (UnreadUserFilesTest, AFailedWriteLeavesTheUnreadFileWhereItWas)
{
    struct Case
    {
        const char* name;
        std::function<void (const juce::File&)> make;
    };

    const Case cases[] = {
        { "file", [] (const juce::File& f) { ASSERT_TRUE (f.replaceWithText ("damaged")); } },
        { "folder", [] (const juce::File& f) { ASSERT_TRUE (f.getChildFile ("inside").create().wasOk()); } },
        { "FIFO", [] (const juce::File& f) { ASSERT_EQ (mkfifo (f.getFullPathName().toRawUTF8(), 0600), 0); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TempHome home;
        UnreadUserFiles::clear();
        const auto file = home.getUserFolder().getChildFile ("a.dat");
        ASSERT_TRUE (home.getUserFolder().createDirectory().wasOk());
        c.make (file);
        const auto inode = inodeOf (file);
        UnreadUserFiles::note (file, unreadable);

        EXPECT_TRUE (UnreadUserFiles::write (file, diskFull).failed());
        EXPECT_EQ (inodeOf (file), inode);
        EXPECT_TRUE (UnreadUserFiles::contains (file));
        EXPECT_EQ (home.getUserFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
        UnreadUserFiles::clear();
    }
}

// Each unread file written over is kept under the first set-aside name that
// is free, never over an older one; a linked file is kept beside the file
// the link leads to, and the link stays.
TEST (UnreadUserFilesTest, EachSetAsideFileKeepsItsOwnName)
{
    TempHome home;
    UnreadUserFiles::clear();
    const auto folder = home.getUserFolder();
    const auto file = folder.getChildFile ("a.dat");
    ASSERT_TRUE (folder.createDirectory().wasOk());

    for (auto damaged : { "first damage", "second damage", "third damage" })
    {
        ASSERT_TRUE (file.replaceWithText (damaged));
        UnreadUserFiles::note (file, unreadable);
        ASSERT_TRUE (UnreadUserFiles::write (file, newContent).wasOk());
        EXPECT_FALSE (UnreadUserFiles::contains (file));
    }

    EXPECT_EQ (file.loadFileAsString(), "new");
    EXPECT_EQ (UnreadUserFiles::getSetAsideFile (file).getFileName(), "a.dat.unreadable");
    EXPECT_EQ (UnreadUserFiles::getSetAsideFile (file).loadFileAsString(), "first damage");
    EXPECT_EQ (UnreadUserFiles::getSetAsideFile (file, 2).getFileName(), "a.dat.unreadable-2");
    EXPECT_EQ (UnreadUserFiles::getSetAsideFile (file, 2).loadFileAsString(), "second damage");
    EXPECT_EQ (UnreadUserFiles::getSetAsideFile (file, 3).loadFileAsString(), "third damage");

    const auto linked = folder.getChildFile ("linked.dat");
    const auto kept = folder.getSiblingFile ("kept.dat");
    ASSERT_TRUE (kept.replaceWithText ("damaged, kept elsewhere"));
    ASSERT_EQ (symlink (kept.getFullPathName().toRawUTF8(), linked.getFullPathName().toRawUTF8()), 0);
    UnreadUserFiles::note (linked, unreadable);

    ASSERT_TRUE (UnreadUserFiles::write (linked, newContent).wasOk());
    EXPECT_TRUE (linked.isSymbolicLink());
    EXPECT_EQ (kept.loadFileAsString(), "new");
    EXPECT_EQ (UnreadUserFiles::getSetAsideFile (kept).loadFileAsString(), "damaged, kept elsewhere");
    EXPECT_FALSE (UnreadUserFiles::getSetAsideFile (linked).exists());
    UnreadUserFiles::clear();
}
