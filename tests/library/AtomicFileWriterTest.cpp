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
