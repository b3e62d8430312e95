#include "library/AtomicFileWriter.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace
{
    juce::MemoryBlock textBlock (const char* text)
    {
        return juce::MemoryBlock (text, strlen (text));
    }
}

TEST (AtomicFileWriterTest, CreatesFolderAndReplacesWholeFile)
{
    TempHome home;
    const auto target = home.getUserFolder().getChildFile ("a.dat");

    ASSERT_TRUE (AtomicFileWriter::write (target, textBlock ("first, longer content")));
    ASSERT_TRUE (AtomicFileWriter::write (target, textBlock ("second")));
    EXPECT_EQ (target.loadFileAsString(), "second");
    EXPECT_EQ (home.getUserFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories
                                                           | juce::File::ignoreHiddenFiles), 1);
    EXPECT_EQ (home.getUserFolder().findChildFiles (juce::File::findFiles, false, "*temp*").size(), 0);

    ASSERT_TRUE (AtomicFileWriter::write (target, juce::MemoryBlock()));
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_EQ (target.getSize(), 0);
}

TEST (AtomicFileWriterTest, FailedWriteKeepsOldFileAndLeavesNoTemporary)
{
    TempHome home;
    const auto target = home.getUserFolder().getChildFile ("a.dat");
    ASSERT_TRUE (AtomicFileWriter::write (target, textBlock ("old")));

    const auto written = AtomicFileWriter::write (target, [] (juce::OutputStream& stream)
                                                  {
                                                      stream.writeText ("half of the new", false, false, nullptr);
                                                      return false;
                                                  });
    EXPECT_FALSE (written);
    EXPECT_EQ (target.loadFileAsString(), "old");
    EXPECT_EQ (home.getUserFolder().findChildFiles (juce::File::findFiles, false).size(), 1);
}

TEST (AtomicFileWriterTest, FolderInPlaceOfFileIsNeverTouched)
{
    TempHome home;
    const auto target = home.getUserFolder().getChildFile ("a.dat");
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

    const auto elsewhere = home.getFolder().getChildFile (".V5310_Program Data_temp1a2b.dat");
    ASSERT_TRUE (elsewhere.replaceWithText ("x"));

    AtomicFileWriter::removeLeftovers ({ bank, settings });

    for (const auto& c : cases)
        EXPECT_EQ (folder.getChildFile (c.name).exists(), ! c.removed) << c.name;

    EXPECT_TRUE (elsewhere.exists()) << "only beside the targets";
}
