/*
 * Checks the writer that replaces a user file through a temporary file placed beside it. The old
 * content goes only once the new content is complete, and no temporary stays behind. A directory
 * in the target's place is left alone, leftovers of killed writes are removed at start-up, and a
 * symbolic link is written through rather than replaced. Each test runs in its own TempHome, so
 * the user folder starts fresh.
 */
#include "library/AtomicFileWriter.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <unistd.h>

namespace
{
    juce::MemoryBlock textBlock (const char* text)
    {
        return juce::MemoryBlock (text, strlen (text));
    }

    // Returns the text stored in the link, not the file it leads to. readlink adds no terminator,
    // so its returned length bounds the string, and a failure gives an empty string.
    std::string readlink (const juce::File& link)
    {
        char buffer[PATH_MAX];
        const auto length = ::readlink (link.getFullPathName().toRawUTF8(), buffer, sizeof (buffer));
        return length > 0 ? std::string (buffer, (size_t) length) : std::string();
    }
}

TEST (AtomicFileWriterTest, CreatesFolderAndReplacesWholeFile)
{
    TempHome home;
    const auto target = home.getUserFolder().getChildFile ("a.dat");

    // A shorter content written after a longer one must replace it whole rather than overwrite
    // only its start.
    ASSERT_TRUE (AtomicFileWriter::write (target, textBlock ("first, longer content")));
    ASSERT_TRUE (AtomicFileWriter::write (target, textBlock ("second")));
    EXPECT_EQ (target.loadFileAsString(), "second");
    // Counting without hidden files finds only the target; the next line also looks for hidden
    // temporaries.
    EXPECT_EQ (home.getUserFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories
                                                           | juce::File::ignoreHiddenFiles), 1);
    EXPECT_EQ (home.getUserFolder().findChildFiles (juce::File::findFiles, false, "*temp*").size(), 0);

    // An empty block still leaves a file, of size zero.
    ASSERT_TRUE (AtomicFileWriter::write (target, juce::MemoryBlock()));
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_EQ (target.getSize(), 0);
}

TEST (AtomicFileWriterTest, FailedWriteKeepsOldFileAndLeavesNoTemporary)
{
    TempHome home;
    const auto target = home.getUserFolder().getChildFile ("a.dat");
    ASSERT_TRUE (AtomicFileWriter::write (target, textBlock ("old")));

    // In the stream overload, the callback writes part of the new content and then returns false,
    // which must make the whole write fail.
    const auto written = AtomicFileWriter::write (target, [] (juce::OutputStream& stream)
                                                  {
                                                      stream.writeText ("half of the new", false, false, nullptr);
                                                      return false;
                                                  });
    EXPECT_FALSE (written);
    EXPECT_EQ (target.loadFileAsString(), "old");
    // Hidden files are counted here, so a temporary left behind would show up as a second file.
    EXPECT_EQ (home.getUserFolder().findChildFiles (juce::File::findFiles, false).size(), 1);
}

TEST (AtomicFileWriterTest, FolderInPlaceOfFileIsNeverTouched)
{
    TempHome home;
    const auto target = home.getUserFolder().getChildFile ("a.dat");
    // A directory with a file inside occupies the target's path.
    ASSERT_TRUE (target.getChildFile ("inside").create().wasOk());

    EXPECT_FALSE (AtomicFileWriter::write (target, textBlock ("x")));
    EXPECT_TRUE (target.isDirectory());
    EXPECT_TRUE (target.getChildFile ("inside").existsAsFile());
}

// A killed write leaves its hidden temporary beside the target; start-up
// deletes exactly those, whatever unique name the writer chose.
TEST (AtomicFileWriterTest, LeftoverTemporariesOfTheTargetsAreRemovedAndNothingElse)
{
    TempHome home;
    const auto folder = home.getUserFolder();
    const auto bank = folder.getChildFile ("V5310_Program Data.dat");
    const auto settings = folder.getChildFile ("tessipv53xx.dat");
    ASSERT_TRUE (folder.createDirectory().wasOk());

    // The name the writer itself takes for a temporary of the bank.
    const auto writersOwn = juce::TemporaryFile (bank, juce::TemporaryFile::useHiddenFile).getFile();

    struct Case
    {
        juce::String name;
        bool removed;
    };

    // The first name is what TemporaryFile gives for the bank file: a hidden file beside it, the
    // form a killed write leaves. A removed name starts with a dot and continues with a target's
    // name, _temp, a hex or digit suffix (possibly with _ and a number) and the target's
    // extension. A kept name lacks the dot, the suffix or the extension, has a 12-digit suffix, or
    // belongs to a file that is not a target.
    const Case cases[] = {
        { writersOwn.getFileName(), true },
        { ".V5310_Program Data_temp1a2b3c4d.dat", true },
        { ".V5310_Program Data_tempffffffff2.dat", true },
        { ".V5310_Program Data_temp19_3.dat", true },
        { ".tessipv53xx_temp0.dat", true },
        { "V5310_Program Data.dat", false },
        { "V5310_Program Data_temp1a2b3c4d.dat", false },
        { ".V5310_Program Data_temp.dat", false },
        { ".V5310_Program Data_tempxyz.dat", false },
        { ".V5310_Program Data_temp1a2b3c4d.bak", false },
        { ".V5310_Program Data_temp123456789abc.dat", false },
        { ".Favorites_temp1a2b.dat", false },
        { ".my notes_temp12.txt", false },
    };

    for (const auto& c : cases)
        ASSERT_TRUE (folder.getChildFile (c.name).replaceWithText ("x")) << c.name;

    // The same pattern one folder up, where it sits beside no target.
    const auto elsewhere = home.getFolder().getChildFile (".V5310_Program Data_temp1a2b.dat");
    ASSERT_TRUE (elsewhere.replaceWithText ("x"));

    AtomicFileWriter::removeLeftovers ({ bank, settings });

    for (const auto& c : cases)
        EXPECT_EQ (folder.getChildFile (c.name).exists(), ! c.removed) << c.name;

    EXPECT_TRUE (elsewhere.exists()) << "only beside the targets";
}

// A user file may be a symbolic link to where the user keeps it: the write
// goes to the file the link leads to, and the link stays a link.
TEST (AtomicFileWriterTest, ALinkIsWrittenThroughAndStaysALink)
{
    struct Case
    {
        const char* name;
        const char* linkTarget;     // relative to the user folder
        bool targetExists;
        bool written;
    };

    // In the second case a.dat links to second-link, which links on to kept.dat. A dangling link
    // is written only when its folder exists, and a.dat linking to itself cannot be resolved, so
    // the write fails.
    const Case cases[] = {
        { "to a file elsewhere", "../elsewhere/kept.dat", true, true },
        { "to a link to a file elsewhere", "second-link", true, true },
        { "dangling, its folder there", "../elsewhere/kept.dat", false, true },
        { "dangling, its folder missing", "../missing/kept.dat", false, false },
        { "round in a circle", "a.dat", false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TempHome home;
        const auto folder = home.getUserFolder();
        const auto target = folder.getChildFile ("a.dat");
        const auto elsewhere = folder.getSiblingFile ("elsewhere").getChildFile ("kept.dat");
        ASSERT_TRUE (folder.createDirectory().wasOk());
        ASSERT_TRUE (elsewhere.getParentDirectory().createDirectory().wasOk());
        // second-link is made in every case, but only the second case points at it.
        ASSERT_EQ (symlink ("../elsewhere/kept.dat", folder.getChildFile ("second-link").getFullPathName().toRawUTF8()), 0);
        ASSERT_EQ (symlink (c.linkTarget, target.getFullPathName().toRawUTF8()), 0);

        if (c.targetExists)
        {
            ASSERT_TRUE (elsewhere.replaceWithText ("old"));
        }

        EXPECT_EQ (AtomicFileWriter::write (target, textBlock ("new")).wasOk(), c.written);
        // Whether the write succeeded or not, the link stays a link and its stored text is
        // unchanged.
        EXPECT_TRUE (target.isSymbolicLink());
        EXPECT_EQ (juce::String (readlink (target).c_str()), c.linkTarget);

        if (c.written)
        {
            EXPECT_EQ (elsewhere.loadFileAsString(), "new");
        }

        // No temporary is left beside the file the link leads to, and the missing folder is never
        // created.
        EXPECT_EQ (elsewhere.getParentDirectory().findChildFiles (juce::File::findFiles, false, "*temp*").size(), 0);
        EXPECT_FALSE (folder.getSiblingFile ("missing").exists());
    }
}
