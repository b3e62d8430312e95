/*
 * Checks FileMan's file dialogs and user file paths without showing a dialog. ScriptedChooser
 * replaces FileMan's chooser hook for its lifetime: it records the title, start, filter and mode
 * it was given, then either returns a fixed answer or cancels. It restores the earlier hook when
 * destroyed. The tests cover the save-extension rule, where each dialog starts before and after
 * the user folder exists, that a cancel keeps the earlier choice, that an unknown kind or invalid
 * mode is handled, and the name of each user bank file.
 */
#include "library/FileMan.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace
{
    // Answers the dialog as a user would, and remembers what it was shown.
    struct ScriptedChooser
    {
        explicit ScriptedChooser (bool choose, juce::File answer = {})
            : previous (FileMan::chooser())
        {
            // The hook captures this, so each scripted chooser must outlive every browse that uses
            // it. The result is written only on a choice, so a cancel leaves the caller's file as
            // it was.
            FileMan::chooser() = [this, choose, answer] (const juce::String& title, const juce::File& start,
                                                         const juce::String& filter, bool save, juce::File& result)
            {
                ++calls;
                shownTitle = title;
                shownStart = start;
                shownFilter = filter;
                shownSave = save;

                if (choose)
                    result = answer;

                return choose;
            };
        }

        // Restoring on destruction lets chooser scopes nest. The inner one must end before an
        // outer one is installed.
        ~ScriptedChooser() { FileMan::chooser() = previous; }

        FileMan::Chooser previous;
        int calls = 0;
        juce::String shownTitle, shownFilter;
        juce::File shownStart;
        bool shownSave = false;
    };

    // Used only as a path; nothing is created there.
    const juce::File chosenFolder ("/tmp/chosen");
}

TEST (FileManTest, SaveExtensionRule)
{
    const juce::StringArray libraryWildcards { "*.v53xx_arrlib" };

    struct Case { const char* typed; const char* expected; };
    // In these cases a name keeps its ending if it already has the library extension or a
    // two-character extension. A one-character extension or a trailing dot still gets the
    // extension added.
    const Case cases[] = {
        { "Mine", "Mine.v53xx_arrlib" },
        { "Mine.v53xx_arrlib", "Mine.v53xx_arrlib" },
        { "Mine.ab", "Mine.ab" },
        { "x.a", "x.a.v53xx_arrlib" },
        { "Mine.", "Mine..v53xx_arrlib" },
    };

    for (auto& c : cases)
        EXPECT_EQ (FileMan::withSaveExtension (chosenFolder.getChildFile (c.typed), libraryWildcards),
                   chosenFolder.getChildFile (c.expected)) << c.typed;

    // With no wildcards, the name is left unchanged.
    EXPECT_EQ (FileMan::withSaveExtension (chosenFolder.getChildFile ("Mine"), {}), chosenFolder.getChildFile ("Mine"));
}

TEST (FileManTest, SaveDialogStartsAtDefaultNameAndAppendsExtension)
{
    TempHome home;
    ScriptedChooser dialog (true, chosenFolder.getChildFile ("Songs"));
    FileMan files;

    ASSERT_TRUE (files.browse (FileMan::saveMode, FileMan::saveArrangementsKind, "Untitled"));
    EXPECT_TRUE (dialog.shownSave);
    EXPECT_EQ (dialog.shownTitle, "Save Arrangements");
    EXPECT_EQ (dialog.shownFilter, "*.v53xx_arrlib");
    // In a fresh home the user folder does not exist yet, so the save dialog starts at application
    // data plus the default name.
    EXPECT_EQ (dialog.shownStart,
               juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Untitled"));
    // The extension is added to the chosen name, not the name passed in.
    EXPECT_EQ (files.chosenFile, chosenFolder.getChildFile ("Songs.v53xx_arrlib"));
}

TEST (FileManTest, OpenDialogKeepsChosenNameAndCancelKeepsEarlierChoice)
{
    TempHome home;
    FileMan files;

    {
        ScriptedChooser dialog (true, chosenFolder.getChildFile ("Old"));
        ASSERT_TRUE (files.browse (FileMan::openMode, FileMan::loadArrangementsKind, {}));
        EXPECT_FALSE (dialog.shownSave);
        EXPECT_EQ (dialog.shownStart, juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory));
        EXPECT_EQ (files.chosenFile, chosenFolder.getChildFile ("Old"));
    }

    ScriptedChooser cancelled (false);
    // A cancel returns false and leaves the earlier choice in chosenFile.
    EXPECT_FALSE (files.browse (FileMan::openMode, FileMan::loadArrangementsKind, {}));
    EXPECT_EQ (files.chosenFile, chosenFolder.getChildFile ("Old"));
}

// Once the user folder exists (start-up makes it), both dialogs open there.
TEST (FileManTest, DialogsOpenInTheUserFolder)
{
    TempHome home;
    ASSERT_TRUE (FileMan::getUserFolder().createDirectory().wasOk());
    ScriptedChooser dialog (true, chosenFolder.getChildFile ("Songs"));
    FileMan files;

    ASSERT_TRUE (files.browse (FileMan::saveMode, FileMan::saveArrangementsKind, "Untitled"));
    EXPECT_EQ (dialog.shownStart, FileMan::getUserFolder().getChildFile ("Untitled"));

    ASSERT_TRUE (files.browse (FileMan::openMode, FileMan::loadArrangementsKind, {}));
    EXPECT_EQ (dialog.shownStart, FileMan::getUserFolder());
}

TEST (FileManTest, UnknownKindKeepsTitleAndInvalidModeShowsNothing)
{
    // A cancelling chooser is enough here, since only what the dialog was shown is checked.
    ScriptedChooser dialog (false);
    FileMan files;

    files.browse (FileMan::openMode, FileMan::loadArrangementsKind, {});
    // Kind 50 keeps the title from the previous browse, but the filter and wildcards are left
    // empty.
    files.browse (FileMan::openMode, 50, {});
    EXPECT_EQ (dialog.shownTitle, "Load Arrangements");
    EXPECT_EQ (dialog.shownFilter, "");
    EXPECT_TRUE (files.wildcards.isEmpty());

    // Modes 0, 97 and 100 return false without reaching the chooser, so the count stays at the two
    // browses above.
    for (auto mode : { 0, 97, 100 })
        EXPECT_FALSE (files.browse (mode, FileMan::saveArrangementsKind, "x"));

    EXPECT_EQ (dialog.calls, 2);
}

TEST (FileManTest, UserFilesLieInTheFolderBesideApplicationData)
{
    TempHome home;
    // The user folder is a sibling of application data, and TempHome must agree with FileMan about
    // it.
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getSiblingFile ("Zephyn V5310");
    EXPECT_EQ (FileMan::getUserFolder(), folder);
    EXPECT_EQ (home.getUserFolder(), folder);

    const std::pair<juce::File, const char*> getters[] = {
        { FileMan::getUserProgramBankFile(), "V5310_Program Data.dat" },
        { FileMan::getUserMultiBankFile(), "V5310_Multi Data.dat" },
        { FileMan::getUserFxChainBankFile(), "V5310_FX Chain Data.dat" },
        { FileMan::getUserMultiInfoBankFile(), "V5310_Multi Info Data.dat" },
        { FileMan::getUserSongBankFile(), "V5310_Song_Data.dat" },
        { FileMan::getUserKeyMapBankFile(), "V5310_KeyMap_Data.dat" },
        { FileMan::getUserIntonationBankFile(), "V5310_Pat_Int_Data.dat" },
        { FileMan::getUserShiftPatternBankFile(), "V5310_Pat_Shift_Data.dat" },
        { FileMan::getUserVelocityPatternBankFile(), "V5310_Pat_Vel_Data.dat" },
        { FileMan::getUserAlgorithmBankFile(), "V5310_Alg Data.dat" },
        { FileMan::getUserBankFile (168), "V5310_Arp_Data.dat" },
    };

    for (auto& [file, name] : getters)
        EXPECT_EQ (file, folder.getChildFile (name));

    // A type code with no user file, such as 151, gives a default-constructed File.
    EXPECT_EQ (FileMan::getUserBankFile (151), juce::File());
}
