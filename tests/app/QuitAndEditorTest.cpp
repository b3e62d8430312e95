/*
 * Tests what deleting the main component does: it writes the settings and user bank files, turns
 * off MIDI output and drops its state listeners, even while another thread keeps delivering MIDI.
 * It also tests the plugin editor's sizing: it opens at the processor's stored size, clamps asked
 * sizes to its limits and stores its last size back on the processor. Both fixtures are ShellTest,
 * which provides the model, ports and processor used here.
 */
#include "app/AboutPanel.h"
#include "app/ShellFixture.h"
#include "app/ZephynAudioProcessorEditor.h"
#include "library/FileMan.h"
#include "support/MessageLoop.h"

#include <atomic>
#include <thread>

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
    // A folder takes the program bank file's path, so writing that bank cannot replace it.
    programFile.createDirectory();

    auto main = makeMainComp();
    main->setSize (900, 700);
    // Deleting the component is what triggers the writes checked below.
    main.reset();

    EXPECT_TRUE (MidiCntrState::getSettingsFile().existsAsFile());
    // The settings hold the window size the component was given; 900 is its width.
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
    // Pumping runs any queued callback, so a delivery to the deleted component would happen here.
    MessageLoop::pump (20);
}

// The input thread keeps delivering notes and replies while the main
// component drains the queues and then quits: nothing reaches the deleted
// component, and once the input is closed nothing more arrives.
TEST_F (QuitTest, QuitWhileMidiArrives)
{
    auto main = makeMainComp();
    const auto identity = V5310Simulator::makeIdentityReply (70, 0, 7, 0);
    const juce::MidiMessage reply (identity.data(), (int) identity.size());
    const juce::MidiMessage head (identity.data(), 6);
    std::atomic<bool> stop { false };
    std::atomic<int> delivered { 0 };

    std::thread midiThread ([&]
    {
        // Each round delivers a note on and a note off. Every 16th round sends a full identity
        // reply, and the others send only its first 6 bytes, followed by a partial sysex. Only the
        // note-on results are counted.
        for (int note = 0; ! stop; note = (note + 1) % 128)
        {
            delivered += ports.deliver ("in-1", juce::MidiMessage::noteOn (1, note, (juce::uint8) 100));
            ports.deliver ("in-1", juce::MidiMessage::noteOff (1, note));
            ports.deliver ("in-1", note % 16 == 0 ? reply : head);
            ports.deliverPartialSysex ("in-1");
        }
    });

    // The component is deleted only after more than 300 note-ons have been counted, so the quit
    // happens while input is flowing.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return delivered > 300; }, 10000));
    main.reset();
    MessageLoop::pump (20);

    const auto afterQuit = delivered.load();
    MessageLoop::pump (50);
    // The count staying fixed shows that deliveries stop once the input is closed.
    EXPECT_EQ (delivered.load(), afterQuit);
    EXPECT_EQ (ports.inputCounts ("in-1").open, 0);

    // The thread captures `ports` by reference, so it is stopped and joined before the fixture is
    // torn down.
    stop = true;
    midiThread.join();

    // What had arrived is still handled, with no main component to tell.
    model->processWaitingMessages();
    EXPECT_EQ (model->stateListeners.size(), 0);
}

TEST_F (EditorTest, OpensAtTheStoredSizeWithinItsLimitsAndKeepsTheLastSize)
{
    {
        // The editor opens at the processor's stored size, 1028 by 730, and the main component
        // fills it.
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
            // The arguments mean only the bottom and right edges are stretched, as in a corner
            // drag. The asked size is clamped to 452 by 150 at the small end and 1233 by 1092 at
            // the large end, while 800 by 600 passes unchanged.
            limits.checkBounds (bounds, editor.getBounds(), juce::Rectangle<int> (0, 0, 4000, 4000),
                                false, false, true, true);
            EXPECT_EQ (bounds, c.allowed);
        }

        editor.setSize (800, 600);
        EXPECT_EQ (editor.getMainComp()->getBounds(), juce::Rectangle<int> (0, 0, 800, 600));
    }

    // The editor was destroyed at the end of the block, and the processor now holds its last size.
    EXPECT_EQ (processor->editorWidth, 800);
    EXPECT_EQ (processor->editorHeight, 600);

    ZephynAudioProcessorEditor reopened (*processor);
    EXPECT_EQ (reopened.getBounds(), juce::Rectangle<int> (0, 0, 800, 600));
}
