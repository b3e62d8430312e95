#include "app/AboutPanel.h"
#include "app/ShellFixture.h"
#include "app/ZephynAudioProcessorEditor.h"
#include "library/FileMan.h"
#include "support/MessageLoop.h"

namespace
{
    using QuitTest = ShellTest;
    using EditorTest = ShellTest;

    juce::String contentOf (const juce::File& file)
    {
        return file.loadFileAsString();
    }
}

TEST_F (QuitTest, DeletingTheMainComponentWritesSettingsAndUserBanksAndClosesMidi)
{
    const auto songFile = FileMan::getUserSongBankFile();
    const auto arpFile = FileMan::getUserFile ("V5310_Arp_Data.dat");
    const auto programFile = FileMan::getUserProgramBankFile();
    FileMan::getUserFolder().createDirectory();
    songFile.replaceWithText ("songs stay");
    arpFile.replaceWithText ("arpeggios stay");
    programFile.createDirectory();

    auto main = makeMainComp();
    main->setSize (900, 700);
    main.reset();

    EXPECT_TRUE (MidiCntrState::getSettingsFile().existsAsFile());
    EXPECT_TRUE (MidiCntrState::getSettingsFile().loadFileAsString().contains ("900"));

    // A folder where a bank file belongs stays a folder; the other kinds are still written.
    EXPECT_TRUE (programFile.isDirectory());
    for (auto* file : { "V5310_Multi Data.dat", "V5310_FX Chain Data.dat", "V5310_KeyMap_Data.dat" })
        EXPECT_GT (FileMan::getUserFile (file).getSize(), 0) << file;

    // Holders without data and the arpeggiator bank leave their files alone.
    EXPECT_EQ (contentOf (songFile), "songs stay");
    EXPECT_EQ (contentOf (arpFile), "arpeggios stay");
    EXPECT_FALSE (FileMan::getUserAlgorithmBankFile().exists());

    EXPECT_FALSE (model->midiDevices->outputEnabled);
    EXPECT_EQ (model->stateListeners.size(), 0);

    // Nothing reaches the deleted component any more.
    model->postStateEvent (4, 0, 0, 0);
    MessageLoop::pump (20);
}

TEST_F (EditorTest, OpensAtTheStoredSizeWithinItsLimitsAndKeepsTheLastSize)
{
    {
        ZephynAudioProcessorEditor editor (*processor);
        EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 1028, 730));
        EXPECT_EQ (editor.getMainComp()->getBounds(), juce::Rectangle<int> (0, 0, 1028, 730));

        struct Case
        {
            juce::Rectangle<int> asked, allowed;
        };

        const Case cases[] = {
            { { 0, 0, 300, 100 }, { 0, 0, 452, 150 } },
            { { 0, 0, 2000, 1500 }, { 0, 0, 1233, 1092 } },
            { { 0, 0, 800, 600 }, { 0, 0, 800, 600 } },
        };

        auto& limits = editor.getSizeLimits();

        for (const auto& c : cases)
        {
            auto bounds = c.asked;
            limits.checkBounds (bounds, editor.getBounds(), juce::Rectangle<int> (0, 0, 4000, 4000),
                                false, false, true, true);
            EXPECT_EQ (bounds, c.allowed);
        }

        editor.setSize (800, 600);
        EXPECT_EQ (editor.getMainComp()->getBounds(), juce::Rectangle<int> (0, 0, 800, 600));
    }

    EXPECT_EQ (processor->editorWidth, 800);
    EXPECT_EQ (processor->editorHeight, 600);

    ZephynAudioProcessorEditor reopened (*processor);
    EXPECT_EQ (reopened.getBounds(), juce::Rectangle<int> (0, 0, 800, 600));
}
