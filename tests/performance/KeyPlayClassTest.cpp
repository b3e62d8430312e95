/*
 * Tests the computer-keyboard note player against a fake port layer with one output selected.
 * `press` goes through `keyPressed` with a key code, while `type` feeds characters to `handleKey`.
 * `sentNotes` turns each captured message into short text, so a test can compare the whole
 * sequence of notes sent, in order.
 */
#include "model/MidiCntrState.h"
#include "performance/KeyPlayClass.h"
#include "support/FakeMidiPorts.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
    class KeyPlayClassTest : public ::testing::Test
    {
    protected:
        KeyPlayClassTest()
        {
            // Registers an output, refreshes the device list and selects port 0, so that sends
            // reach the fake layer.
            ports.addOutput ("Out", "out");
            model.midiDevices->updateDeviceList (false);
            model.selectPort (0, 0);
        }

        bool press (int keyCode)          { return player.keyPressed (juce::KeyPress (keyCode)); }
        void type (const char* keys)      { for (auto* k = keys; *k != 0; ++k) player.handleKey (*k); }

        // "on 36 100" / "off 36" for each note message sent, in order.
        juce::StringArray sentNotes() const
        {
            juce::StringArray notes;

            for (const auto& bytes : ports.sentMessages())
            {
                // juce::MidiMessage treats a note-on with velocity 0 as a note-off, so such a
                // message appears here as "off".
                const juce::MidiMessage m (bytes.data(), (int) bytes.size());

                if (m.isNoteOn())
                    notes.add ("on " + juce::String (m.getNoteNumber()) + " " + juce::String (m.getVelocity())
                               + " ch" + juce::String (m.getChannel()));
                else if (m.isNoteOff())
                    notes.add ("off " + juce::String (m.getNoteNumber()));
            }

            return notes;
        }

        // Members are built in declaration order: the model needs `ports` and the player needs
        // `model`.
        FakeMidiPortLayer ports;
        MidiCntrState model { ports };
        KeyPlayClass player { &model };
    };
}

TEST_F (KeyPlayClassTest, NoteKeyPlaysOnceUntilReleased)
{
    EXPECT_TRUE (press ('Z'));
    // A second press of a key whose note is already flagged sends nothing, but still counts as
    // used.
    EXPECT_TRUE (press ('Z'));
    EXPECT_EQ (player.getStatusText(), "Play Chn: 1 Key: C2 Vel: 100");
    EXPECT_TRUE (player.keyStateChanged (false));
    EXPECT_FALSE (player.keyStateChanged (false)) << "nothing left to release";

    // 'm' plays 36 + 11 = 47 at the starting octave.
    type ("m");
    EXPECT_EQ (sentNotes(), juce::StringArray ({ "on 36 100 ch1", "off 36", "on 47 100 ch1" }));
}

TEST_F (KeyPlayClassTest, OctaveAndVelocityStepWithinTheirLimits)
{
    juce::StringArray octaves;

    // Each 'p' raises the octave by one until octave 8, base note 120, where it stops.
    for (int i = 0; i < 8; ++i)
    {
        type ("p");
        octaves.add (player.getStatusText());
    }

    EXPECT_EQ (player.getBaseNote(), 120);
    EXPECT_EQ (octaves.joinIntoString (","), "Octave 2,Octave 3,Octave 4,Octave 5,Octave 6,Octave 7,Octave 8,Octave 8");

    // Twenty-one steps down from 100 pass 0, and velocity stays clamped at 0.
    for (int i = 0; i < 21; ++i)
        type ("u");

    EXPECT_EQ (player.getVelocity(), 0);
    EXPECT_EQ (player.getStatusText(), "Note Velocity: 0");

    // Thirty steps up stop at the cap of 125.
    for (int i = 0; i < 30; ++i)
        type ("i");

    EXPECT_EQ (player.getVelocity(), 125);

    // 'h' at base 120 would be note 128, so it is neither flagged nor sent.
    type ("h");
    EXPECT_FALSE (player.isNoteFlagged (128));
    EXPECT_TRUE (sentNotes().isEmpty()) << "notes above 127 are not sent";
}

TEST_F (KeyPlayClassTest, SoundingNotesAreReleasedOnOctaveChangeAndFocusLoss)
{
    type ("zc");
    // Raising the octave first releases notes 36 and 40.
    type ("p");
    EXPECT_FALSE (player.isNoteFlagged (36));
    EXPECT_EQ (sentNotes(), juce::StringArray ({ "on 36 100 ch1", "on 40 100 ch1", "off 36", "off 40" }));

    ports.clearSent();
    // After the octave rise the base note is 48, so 'x' sounds note 50.
    type ("x");
    player.focusLost (juce::Component::focusChangedDirectly);
    EXPECT_EQ (sentNotes(), juce::StringArray ({ "on 50 100 ch1", "off 50" }));

    ports.clearSent();
    // Four steps take the base from 48 to 0, and the fifth is clamped.
    type ("ooooo");
    EXPECT_EQ (player.getBaseNote(), 0);
    EXPECT_TRUE (sentNotes().isEmpty()) << "nothing sounding, nothing sent";
}

TEST_F (KeyPlayClassTest, SpaceSendsEveryNoteOff)
{
    type ("z");
    ports.clearSent();
    EXPECT_TRUE (press (' '));
    // One note-off for each of the 128 notes.
    EXPECT_EQ (sentNotes().size(), 128);
    EXPECT_FALSE (player.isNoteFlagged (36));
    EXPECT_EQ (player.getStatusText(), "All Notes OFF");
}

TEST_F (KeyPlayClassTest, OnlyTheTableKeysAreUsed)
{
    EXPECT_TRUE (press (juce::KeyPress::upKey));
    EXPECT_TRUE (press (juce::KeyPress::leftKey));
    EXPECT_TRUE (press (juce::KeyPress::F5Key));
    EXPECT_TRUE (press (juce::KeyPress::F6Key));
    EXPECT_FALSE (press (juce::KeyPress::F1Key));
    EXPECT_FALSE (press ('1'));
    // Passed as a key code, a lower-case letter is not in the table and is not used.
    EXPECT_FALSE (press ('z')) << "a lower-case code becomes 154";
    EXPECT_FALSE (press ('A'));
    EXPECT_TRUE (sentNotes().isEmpty());
    EXPECT_TRUE (player.getStatusText().isEmpty());
}

TEST_F (KeyPlayClassTest, StatusClearsAfter750Milliseconds)
{
    type ("i");
    EXPECT_FALSE (player.getStatusText().isEmpty());
    // The status is cleared by a timer, so the loop runs for up to 2000 ms while waiting.
    EXPECT_TRUE (MessageLoop::pumpUntil ([this] { return player.getStatusText().isEmpty(); }, 2000));
}
