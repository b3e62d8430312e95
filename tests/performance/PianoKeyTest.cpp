/*
 * Drives single piano keys with synthetic mouse events and checks the MIDI bytes they send on the
 * fake ports, the strike velocity, the bounds and the delayed pressed picture. The note sent is
 * twelve times the model's keyboard octave plus the key's index, on the model's keyboard channel.
 * Key 0 at octave 3 on channel 1 therefore sends 90 24 7F when struck at y 241. Touch mode and the
 * held flag, both read from the model, decide which mouse events strike or release a key.
 */
#include "PerformanceTestSupport.h"
#include "performance/PianoKey.h"

using namespace PerformanceTest;
using WidgetTest::mouseAt;

TEST (PianoKeyVelocity, FollowsTheStrikeHeightOnBothKeyTypes)
{
    struct Case { int type; int y; int velocity; };
    // Read together, the rows rise one per pixel to 127 and fall one per pixel after it, never
    // under 5. On a white key, y 200 gives 200 minus 114, 86, and y 300 gives 127 minus 59, 68. On
    // a black key the peak is at y 127, so y 200 gives 127 minus 73, 54.
    const Case cases[] {
        { PianoKey::white, 0, 5 },    { PianoKey::white, 50, 5 },   { PianoKey::white, 114, 5 },
        { PianoKey::white, 115, 5 },  { PianoKey::white, 119, 5 },  { PianoKey::white, 120, 6 },
        { PianoKey::white, 200, 86 }, { PianoKey::white, 241, 127 }, { PianoKey::white, 242, 126 },
        { PianoKey::white, 300, 68 }, { PianoKey::white, 363, 5 },  { PianoKey::white, 370, 5 },
        { PianoKey::black, 3, 5 },    { PianoKey::black, 5, 5 },    { PianoKey::black, 6, 6 },
        { PianoKey::black, 127, 127 }, { PianoKey::black, 128, 126 }, { PianoKey::black, 200, 54 },
        { PianoKey::black, 236, 18 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PianoKey::velocityAt (c.type, c.y), c.velocity) << "type " << c.type << " y " << c.y;
}

namespace
{
    class PianoKeyTest : public LinkTest
    {
    protected:
        void SetUp() override
        {
            LinkTest::SetUp();
            model.keyboardOctave = 3;
            model.keyboardChannel = 1;

            // Three keys at octave 3 on channel 1: keys 0 and 2 white, key 1 black, at x 130, 160
            // and 190, so they play notes 36, 37 and 38.
            for (int i = 0; i < 3; ++i)
            {
                keys[i] = std::make_unique<PianoKey> (&model);
                keys[i]->setKeyType (i, i == 1 ? PianoKey::black : PianoKey::white, 130 + 30 * i, 61);
            }
        }

        PianoKey& key (int i) { return *keys[i]; }

        std::unique_ptr<PianoKey> keys[3];
    };
}

TEST_F (PianoKeyTest, SetKeyTypeGivesEachTypeItsSizeAndLeavesOtherTypesAlone)
{
    EXPECT_EQ (key (0).getBounds(), juce::Rectangle<int> (130, 61, 60, 390));
    EXPECT_EQ (key (1).getBounds(), juce::Rectangle<int> (160, 61, 39, 237));

    // A type that is neither white nor black sets the index but leaves the bounds as they were.
    PianoKey odd (&model);
    odd.setBounds (1, 2, 3, 4);
    odd.setKeyType (7, 2, 500, 61);
    EXPECT_EQ (odd.getKeyIndex(), 7);
    EXPECT_EQ (odd.getBounds(), juce::Rectangle<int> (1, 2, 3, 4));
}

TEST_F (PianoKeyTest, StrikeAndReleaseSendTheKeysNoteOnTheKeyboardChannel)
{
    key (0).mouseDown (mouseAt (key (0), 10, 241));
    key (0).mouseDown (mouseAt (key (0), 10, 200));  // still pressed: not struck again
    EXPECT_EQ (ports.sentBytes(), hexBytes ("90 24 7F"));
    EXPECT_EQ (key (0).getVelocity(), 127);

    key (0).mouseUp (mouseAt (key (0), 10, 241));
    key (0).mouseUp (mouseAt (key (0), 10, 241));    // released already: nothing more
    EXPECT_EQ (ports.sentBytes(), hexBytes ("90 24 7F 80 24 00"));
    EXPECT_EQ (key (0).getVelocity(), 0);

    ports.clearSent();
    model.keyboardChannel = 10;
    model.keyboardOctave = 5;
    // Octave 5 and key index 1 give note 61; struck at y 200, a black key gives velocity 54.
    key (1).mouseDown (mouseAt (key (1), 10, 200));
    key (1).mouseUp (mouseAt (key (1), 10, 200));
    EXPECT_EQ (ports.sentBytes(), joined ({ noteOn (10, 61, 54), noteOff (10, 61) }));
}

TEST_F (PianoKeyTest, WhiteKeyStruckBelowTheCutOffPlaysNothing)
{
    // The white key is 390 high; a strike at 371 lies below 370, the last height that plays, which
    // gives the floor velocity 5.
    key (0).mouseDown (mouseAt (key (0), 10, 371));
    EXPECT_FALSE (key (0).isPressed());
    EXPECT_TRUE (ports.sentBytes().empty());

    key (0).mouseDown (mouseAt (key (0), 10, 370));
    EXPECT_EQ (ports.sentBytes(), noteOn (1, 36, 5));
}

TEST_F (PianoKeyTest, AKeyReleasesTheNoteItStruckAfterTheOctaveMoved)
{
    // The release uses the note fixed at the strike, 38 from octave 3, not 50 from the new octave
    // 4.
    key (2).mouseDown (mouseAt (key (2), 10, 241));
    model.keyboardOctave = 4;
    key (2).mouseUp (mouseAt (key (2), 10, 241));
    EXPECT_EQ (ports.sentBytes(), joined ({ noteOn (1, 38, 127), noteOff (1, 38) }));
}

TEST_F (PianoKeyTest, MouseRulesFollowTouchModeAndTheHeldFlag)
{
    enum Event { move, exitKey, down, up };
    struct Case { bool touch; bool heldBefore; bool pressedBefore; Event event; const char* sent; bool heldAfter; };
    const Case cases[] {
        // Touch mode off: a key sounds from mouse-down to mouse-up; moves play only while held.
        { false, false, false, move,    "",         false },
        { false, false, true,  exitKey, "",         false },
        { false, false, false, down,    "90 24 7F", true },
        { false, true,  true,  up,      "80 24 00", false },
        { false, true,  false, move,    "90 24 7F", true },
        { false, true,  true,  exitKey, "80 24 00", true },
        // Touch mode on: passing over plays, leaving releases; the held flag is left alone.
        { true,  false, false, move,    "90 24 7F", false },
        { true,  false, true,  move,    "",         false },
        { true,  false, true,  exitKey, "80 24 00", false },
        { true,  false, false, down,    "90 24 7F", false },
        { true,  true,  true,  up,      "80 24 00", true },
    };

    for (const auto& c : cases)
    {
        PianoKey k (&model);
        k.setKeyType (0, PianoKey::white, 130, 61);
        model.keyboardHover = c.touch ? 1 : 0;
        model.keyboardHeld = 0;

        // The flag is zero for this set-up strike and only then takes the case's value, so only
        // the event under test can change what is checked afterwards.
        if (c.pressedBefore)
            k.strike (241);

        model.keyboardHeld = c.heldBefore ? 1 : 0;
        ports.clearSent();

        const auto e = mouseAt (k, 10, 241);
        switch (c.event)
        {
            case move:    k.mouseMove (e); break;
            case exitKey: k.mouseExit (e); break;
            case down:    k.mouseDown (e); break;
            case up:      k.mouseUp (e); break;
        }

        const auto where = testing::Message() << "touch " << c.touch << " held " << c.heldBefore
                                              << " pressed " << c.pressedBefore << " event " << (int) c.event;
        EXPECT_EQ (ports.sentBytes(), hexBytes (c.sent)) << where;
        EXPECT_EQ (model.keyboardHeld != 0, c.heldAfter) << where;
        // Leaves the key released before it is destroyed at the end of the case.
        k.markReleased();
    }
}

TEST_F (PianoKeyTest, TouchModePassOverPlaysEachKeyUntilThePointerLeavesIt)
{
    model.keyboardHover = 1;

    for (int i = 0; i < 3; ++i)
    {
        // In touch mode the first move strikes, the second move on the same key strikes nothing,
        // and leaving releases. At y 100 a white key gives velocity 5 and the black key 100, as in
        // the velocity table.
        key (i).mouseEnter (mouseAt (key (i), 10, 100));
        key (i).mouseMove (mouseAt (key (i), 10, 100));
        key (i).mouseMove (mouseAt (key (i), 12, 100));
        key (i).mouseExit (mouseAt (key (i), 70, 100));
    }

    EXPECT_EQ (ports.sentBytes(), joined ({ noteOn (1, 36, 5), noteOff (1, 36),
                                            noteOn (1, 37, 100), noteOff (1, 37),
                                            noteOn (1, 38, 5), noteOff (1, 38) }));
}

TEST_F (PianoKeyTest, NothingReachesTheOutputWhileItIsDisabled)
{
    // With the output closed, the strike does not take: no bytes go out and no pressed state is
    // left.
    closeOutput();
    key (0).mouseDown (mouseAt (key (0), 10, 241));
    key (0).mouseUp (mouseAt (key (0), 10, 241));
    EXPECT_TRUE (ports.sentBytes().empty());
    EXPECT_FALSE (key (0).isPressed());
}

TEST_F (PianoKeyTest, PictureFollowsThroughTheDelayedRepaint)
{
    const auto normal = WidgetTest::paint (key (0));
    // Striking only starts the repaint timer; the key counts as drawn pressed once a paint has
    // actually run.
    key (0).strike (241);
    EXPECT_TRUE (key (0).isTimerRunning());
    EXPECT_EQ (key (0).getTimerInterval(), PianoKey::repaintDelayMs);
    EXPECT_FALSE (key (0).isDrawnPressed());

    const auto pressed = WidgetTest::paint (key (0));
    EXPECT_TRUE (key (0).isDrawnPressed());
    EXPECT_FALSE (WidgetTest::sameArea (normal, { 0, 0, 60, 390 }, pressed, {}, 0));

    // Calling the callback by hand stands for the delay running out, and it stops the timer.
    key (0).timerCallback();
    EXPECT_FALSE (key (0).isTimerRunning());
}
