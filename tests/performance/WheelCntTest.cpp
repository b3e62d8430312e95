/*
 * Tests the wheel control on its own: its 0 to 127 value, the film-strip frame it shows, mouse
 * drags, wheel steps and the change messages it broadcasts. Listeners count change messages per
 * wheel, and the messages arrive only when the message loop is pumped, so each check follows a
 * pump. The pitch wheel is built at 64 with spring-back, the modulation wheel at 0 without.
 */
#include "performance/WheelCnt.h"
#include "support/MessageLoop.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

using WidgetTest::mouseAt;

namespace
{
    struct MessageCounter : juce::ChangeListener
    {
        // Counts change callbacks from the one wheel it listens to.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };

    class WheelCntTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            pitch.setBounds (12, 160, 44, 200);
            modulation.setBounds (76, 160, 44, 200);
            pitch.addChangeListener (&pitchMessages);
            modulation.addChangeListener (&modulationMessages);
        }

        // Delivers every pending change message (each broadcaster coalesces its
        // own, so the counts are taken per user step).
        static void deliver() { MessageLoop::pump (5); }

        // Presses at fromY, then drags to each y in turn, pumping after each step so its change
        // message arrives on its own, and records the value each step leaves. messages takes the
        // counter's running total, not a count for this drag alone.
        void drag (WheelCnt& wheel, int fromY, std::initializer_list<int> toY, std::vector<int>& values, int& messages,
                   MessageCounter& counter)
        {
            wheel.mouseDown (mouseAt (wheel, 20, (float) fromY));
            for (auto y : toY)
            {
                wheel.mouseDrag (mouseAt (wheel, 20, (float) y));
                deliver();
                values.push_back ((int) wheel.value);
            }
            messages = counter.count;
        }

        WheelCnt pitch { 64, true };
        WheelCnt modulation { 0, false };
        MessageCounter pitchMessages, modulationMessages;
    };
}

TEST_F (WheelCntTest, ConstructionClampsAndShowsTheFrameOfTheValue)
{
    EXPECT_EQ (pitch.value, 64.0f);
    EXPECT_EQ (pitch.getFrame(), 17);
    EXPECT_TRUE (pitch.springBack);
    EXPECT_FALSE (modulation.springBack);
    EXPECT_EQ (WheelCnt (300, false).value, 127.0f);
    EXPECT_EQ (WheelCnt (-3, false).value, 0.0f);
}

TEST_F (WheelCntTest, FrameIsTheValueTimesThirtyFourOver127Truncated)
{
    // The value times 34 over 127, truncated: 64 gives 2176 over 127, about 17.1, so frame 17; 4
    // gives about 1.07, frame 1; 3 gives about 0.8, frame 0.
    const std::pair<int, int> cases[] { { 0, 0 }, { 3, 0 }, { 4, 1 }, { 63, 16 }, { 64, 17 }, { 126, 33 }, { 127, 34 } };

    for (const auto& [value, frame] : cases)
    {
        modulation.setValue (value);
        EXPECT_EQ (modulation.getFrame(), frame) << value;
    }
}

TEST_F (WheelCntTest, DragMovesOneUnitPerPixelAndStopsAtTheEnds)
{
    modulation.setValue (120);
    std::vector<int> values;
    int messages = 0;
    // Moving up adds one unit per pixel: from 120, y 95 gives 125, and y 90 would give 130,
    // clamped to 127.
    drag (modulation, 100, { 95, 90, 85, 80, 80 }, values, messages, modulationMessages);

    EXPECT_EQ (values, (std::vector<int> { 125, 127, 127, 127, 127 }));
    EXPECT_EQ (messages, 2);  // 125 and 127; nothing once the end is reached

    values.clear();
    // Moving down 10 pixels from 127 gives 117; 200 pixels down would go below zero and stops at
    // 0.
    drag (modulation, 50, { 60, 250 }, values, messages, modulationMessages);
    EXPECT_EQ (values, (std::vector<int> { 117, 0 }));
    EXPECT_EQ (modulation.getFrame(), 0);
}

TEST_F (WheelCntTest, PitchWheelSpringsBackToTheCentreOnceAndTheModulationWheelStays)
{
    // Up 20 pixels from the centre gives 84; the release returns the wheel to 64, and each change
    // sends one message.
    pitch.mouseDown (mouseAt (pitch, 20, 100));
    pitch.mouseDrag (mouseAt (pitch, 20, 80));
    deliver();
    EXPECT_EQ (pitch.value, 84.0f);
    pitch.mouseUp (mouseAt (pitch, 20, 80));
    deliver();
    EXPECT_EQ (pitch.value, 64.0f);
    EXPECT_EQ (pitchMessages.count, 2);

    pitch.mouseDown (mouseAt (pitch, 20, 100));
    pitch.mouseUp (mouseAt (pitch, 20, 100));  // already at the centre: nothing to report
    deliver();
    EXPECT_EQ (pitchMessages.count, 2);

    modulation.mouseDown (mouseAt (modulation, 20, 100));
    modulation.mouseDrag (mouseAt (modulation, 20, 70));
    modulation.mouseUp (mouseAt (modulation, 20, 70));
    deliver();
    EXPECT_EQ (modulation.value, 30.0f);
    EXPECT_EQ (modulationMessages.count, 1);
}

TEST_F (WheelCntTest, EachWheelEventMovesOneUnitWhateverItsSize)
{
    // Each event moves one unit in the sign of its delta, and a zero delta moves nothing: 1, 2, 2,
    // 1, 0, then 0 again at the floor.
    const std::pair<float, int> steps[] { { 0.5f, 1 }, { 3.0f, 2 }, { 0.0f, 2 }, { -0.01f, 1 }, { -5.0f, 0 }, { -1.0f, 0 } };
    int expectedMessages = 0, previous = 0;

    for (const auto& [delta, value] : steps)
    {
        WidgetTest::wheel (modulation, delta);
        deliver();
        // Only a change of value is broadcast, so the step that stays at 0 adds no message.
        expectedMessages += value != previous ? 1 : 0;
        previous = value;
        EXPECT_EQ (modulation.value, (float) value) << delta;
        EXPECT_EQ (modulationMessages.count, expectedMessages) << delta;
    }
}

TEST_F (WheelCntTest, SetValueClampsAndAnnouncesNothing)
{
    pitch.setValue (200);
    modulation.setValue (-20);
    deliver();
    EXPECT_EQ (pitch.value, 127.0f);
    // 127 gives frame 34, the last in the strip.
    EXPECT_EQ (pitch.getFrame(), 34);
    EXPECT_EQ (modulation.value, 0.0f);
    EXPECT_EQ (pitchMessages.count + modulationMessages.count, 0);
}

TEST_F (WheelCntTest, PaintDrawsTheFrameFromTheFilmStripScaledToTheDrawingSize)
{
    const auto frameDrawn = [] (int frame)
    {
        return WidgetTest::paintWith (44, 200, [frame] (juce::Graphics& g)
        {
            g.fillAll (juce::Colour (0xff0e0d0d));
            // Frame n is 65 by 260 pixels at x 1 + 68 n in the strip, drawn scaled to 44 by 200
            // over the background fill.
            g.drawImage (getEmbeddedImage ("wheel_strip.png"), 0, 0, 44, 200, 1 + 68 * frame, 0, 65, 260);
        });
    };

    for (const auto value : { 0, 64, 127 })
    {
        modulation.setValue (value);
        const auto painted = WidgetTest::paint (modulation);
        EXPECT_TRUE (WidgetTest::sameArea (painted, { 0, 0, 44, 200 }, frameDrawn (modulation.getFrame()), {}, 0)) << value;
    }

    // Frames 0 and 34 differ, so the matches above cannot come from frames that all look alike.
    EXPECT_FALSE (WidgetTest::sameArea (frameDrawn (0), { 0, 0, 44, 200 }, frameDrawn (34), {}, 0));
}
