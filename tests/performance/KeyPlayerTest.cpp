/*
 * Tests the same key player against the LinkTest fixture's model and fake ports, comparing raw
 * MIDI bytes. The table test runs its cases in sequence on one player, so each case starts from
 * the state the one before left behind. The other tests cover all-notes-off, the octave and
 * velocity limits, the status timer, key-state releases, focus loss, a closed output and the
 * keyboard channel. Two of them replace the player's `isKeyDown` check.
 */
#include "PerformanceTestSupport.h"
#include "performance/KeyPlayClass.h"

using namespace PerformanceTest;

namespace
{
    class KeyPlayerTest : public LinkTest
    {
    protected:
        bool press (int keyCode)   { return player.keyPressed (juce::KeyPress (keyCode)); }

        KeyPlayClass player { &model };
    };
}

TEST_F (KeyPlayerTest, KeysActAsTheirTableSays)
{
    struct Case { int keyCode; bool used; const char* sent; const char* status; };
    // Velocities 0x64 and 0x69 are 100 and 105. 'J' gives 46 (0x2E), A#2. 'P' releases the flagged
    // notes 36, 37, 46 and 47 in ascending order before moving to base 48, so the next 'Z' gives
    // 0x30.
    const Case cases[] {
        { 'Z', true,  "90 24 64", "Play Chn: 1 Key: C2 Vel: 100" },
        { 'Z', true,  "",         "Play Chn: 1 Key: C2 Vel: 100" },  // key repeat: played once
        { 'S', true,  "90 25 64", "Play Chn: 1 Key: C#2 Vel: 100" },
        { 'M', true,  "90 2F 64", "Play Chn: 1 Key: B2 Vel: 100" },
        { 'I', true,  "",         "Note Velocity: 105" },
        { 'J', true,  "90 2E 69", "Play Chn: 1 Key: A#2 Vel: 105" },
        { 'U', true,  "",         "Note Velocity: 100" },
        { 'P', true,  "80 24 00 80 25 00 80 2E 00 80 2F 00", "Octave 2" },  // sounding notes released first
        { 'Z', true,  "90 30 64", "Play Chn: 1 Key: C3 Vel: 100" },
        { 'O', true,  "80 30 00", "Octave 1" },
        { juce::KeyPress::upKey, true, "", "Octave 1" },
        { juce::KeyPress::downKey, true, "", "Octave 1" },
        { juce::KeyPress::leftKey, true, "", "Octave 1" },
        { juce::KeyPress::rightKey, true, "", "Octave 1" },
        { juce::KeyPress::F5Key, true, "", "Octave 1" },
        { juce::KeyPress::F6Key, true, "", "Octave 1" },
        { juce::KeyPress::F1Key, false, "", "Octave 1" },
        { juce::KeyPress::F4Key, false, "", "Octave 1" },
        { 300, false, "", "Octave 1" },
        { 'z', false, "", "Octave 1" },  // a lower-case code passes on
        { '1', false, "", "Octave 1" },
        { 'A', false, "", "Octave 1" },
    };

    for (const auto& c : cases)
    {
        ports.clearSent();
        EXPECT_EQ (press (c.keyCode), c.used) << c.keyCode;
        EXPECT_EQ (ports.sentBytes(), hexBytes (c.sent)) << c.keyCode;
        EXPECT_EQ (player.getStatusText(), c.status) << c.keyCode;
    }
}

TEST_F (KeyPlayerTest, SpaceSilencesEveryNoteAndClearsEveryFlag)
{
    press ('Z');
    press ('X');
    ports.clearSent();

    EXPECT_TRUE (press (' '));
    EXPECT_EQ (ports.sentBytes(), allNoteOffs (1));
    EXPECT_EQ (player.getStatusText(), "All Notes OFF");
    for (int note = 0; note < 128; ++note)
        EXPECT_FALSE (player.isNoteFlagged (note));

    ports.clearSent();
    // All flags were cleared, so the same key sounds again.
    press ('Z');  // playable again
    EXPECT_EQ (ports.sentBytes(), hexBytes ("90 24 64"));
}

TEST_F (KeyPlayerTest, VelocityAndOctaveStayWithinTheirLimitsAndStillShowTheStatus)
{
    juce::StringArray octaveTexts;
    juce::Array<int> bases;
    for (int i = 0; i < 8; ++i)
    {
        player.handleKey ('p');
        octaveTexts.add (player.getStatusText());
        bases.add (player.getBaseNote());
    }
    // Bases step by 12 from 36 up to the cap of 120.
    EXPECT_EQ (bases, juce::Array<int> ({ 48, 60, 72, 84, 96, 108, 120, 120 }));
    EXPECT_EQ (octaveTexts.joinIntoString ("|"), "Octave 2|Octave 3|Octave 4|Octave 5|Octave 6|Octave 7|Octave 8|Octave 8");

    // Ten steps take the base from 120 to 0, and the eleventh is clamped. The status still reports
    // the move.
    for (int i = 0; i < 11; ++i)
        player.handleKey ('o');
    EXPECT_EQ (player.getBaseNote(), 0);
    EXPECT_EQ (player.getStatusText(), "Octave -2");

    for (int i = 0; i < 21; ++i)
        player.handleKey ('u');
    EXPECT_EQ (player.getVelocity(), 0);
    EXPECT_EQ (player.getStatusText(), "Note Velocity: 0");

    ports.clearSent();
    player.handleKey ('z');
    // At base 0, 'z' is note 0, sent with velocity 0.
    EXPECT_EQ (ports.sentBytes(), hexBytes ("90 00 00"));  // velocity 0 goes out as it is

    // Twenty-four steps of 5 from 0 reach 120. One more reaches 125, and later steps keep it
    // there.
    for (int i = 0; i < 24; ++i)
        player.handleKey ('i');
    EXPECT_EQ (player.getVelocity(), 120);
    player.handleKey ('i');
    EXPECT_EQ (player.getVelocity(), 125);
    player.handleKey ('i');
    EXPECT_EQ (player.getVelocity(), 125);
    EXPECT_EQ (player.getStatusText(), "Note Velocity: 125");
}

TEST_F (KeyPlayerTest, NotesAboveTheRangeAreNeitherFlaggedNorSent)
{
    // Seven rises from base 36 give base 120.
    for (int i = 0; i < 7; ++i)
        player.handleKey ('p');
    ports.clearSent();

    // 129 and 131 lie above 127, yet `handleKey` still reports both keys as used.
    EXPECT_TRUE (player.handleKey ('n'));  // 120 + 9
    EXPECT_TRUE (player.handleKey ('m'));
    EXPECT_TRUE (ports.sentBytes().empty());
    EXPECT_TRUE (player.handleKey ('v'));  // 125 still plays
    EXPECT_EQ (ports.sentBytes(), hexBytes ("90 7D 64"));
}

// Pressing a note key starts the 750 ms status timer.
TEST_F (KeyPlayerTest, StatusClearsWhenItsTimerFires)
{
    press ('Z');
    EXPECT_TRUE (player.isTimerRunning());
    EXPECT_EQ (player.getTimerInterval(), 750);

    // Calling the callback directly stops the timer and clears the status, with no wait.
    player.timerCallback();
    EXPECT_FALSE (player.isTimerRunning());
    EXPECT_TRUE (player.getStatusText().isEmpty());
}

TEST_F (KeyPlayerTest, KeyStateChangeReleasesOneNoteWhoseKeyIsUp)
{
    // No key is down on this machine's keyboard, so each call finds one note to release.
    player.isKeyDown = [] (int) { return false; };
    // The stub reports every key as up, so each `keyStateChanged` call releases one note, lowest
    // first: 36, then 38. The third call finds nothing left and returns false.
    press ('Z');
    press ('X');
    ports.clearSent();

    EXPECT_TRUE (player.keyStateChanged (false));
    EXPECT_EQ (ports.sentBytes(), hexBytes ("80 24 00"));
    EXPECT_TRUE (player.keyStateChanged (false));
    EXPECT_FALSE (player.keyStateChanged (false));
    EXPECT_EQ (ports.sentBytes(), hexBytes ("80 24 00 80 26 00"));
}

TEST_F (KeyPlayerTest, KeyStateChangeKeepsTheNotesOfKeysStillDown)
{
    press ('Z');
    press ('X');
    ports.clearSent();

    // The stub is installed after the presses and reports only Z as down, in either case. So only
    // X's note is released, and note 36 stays flagged.
    player.isKeyDown = [] (int keyCode) { return keyCode == 'z' || keyCode == 'Z'; };

    EXPECT_TRUE (player.keyStateChanged (false));
    EXPECT_FALSE (player.keyStateChanged (false));
    EXPECT_EQ (ports.sentBytes(), hexBytes ("80 26 00")) << "only X's note is released";
    EXPECT_TRUE (player.isNoteFlagged (36));
}

TEST_F (KeyPlayerTest, LosingTheFocusReleasesSoundingNotes)
{
    press ('Z');
    press ('C');
    ports.clearSent();

    player.focusLost (juce::Component::focusChangedDirectly);
    // Focus loss releases both sounding notes in ascending order and clears their flags, so Z can
    // play again.
    EXPECT_EQ (ports.sentBytes(), hexBytes ("80 24 00 80 28 00"));
    EXPECT_FALSE (player.isNoteFlagged (36));

    ports.clearSent();
    press ('Z');
    EXPECT_EQ (ports.sentBytes(), hexBytes ("90 24 64"));
}

TEST_F (KeyPlayerTest, DisabledOutputSendsNothingButFlagsTheNote)
{
    closeOutput();
    press ('Z');
    EXPECT_TRUE (ports.sentBytes().empty());
    // With the output closed, the note is still flagged, so pressing the key again would send
    // nothing until that note is released.
    EXPECT_TRUE (player.isNoteFlagged (36));
}

TEST_F (KeyPlayerTest, PlaysOnTheKeyboardChannel)
{
    model.keyboardChannel = 5;
    press ('Z');
    player.keyStateChanged (false);
    // Both the note-on and the note-off use the model's keyboard channel, 5.
    EXPECT_EQ (ports.sentBytes(), joined ({ noteOn (5, 36, 100), noteOff (5, 36) }));
    EXPECT_EQ (player.getStatusText(), "Play Chn: 5 Key: C2 Vel: 100");
}
