/*
 * Drives LscrollClass and iScrollClass through the shared press, drag, release and wheel helpers
 * and checks the resulting value, event code and change messages. Each fixture test builds a fresh
 * bar with make, which sets size and mode, then maximum and segmented, and registers the Counter
 * as a change listener. Counter.arrived pumps the message loop so JUCE's asynchronous change
 * messages land before the count is read. Cases cover plain stepping, the image strip of mode 0
 * with end buttons and thumb, drag strips of mode 2, segmented strips, the range bar of mode 1, a
 * zero maximum, and how a shown thumb is sized and painted.
 */
#include "ControlTestSupport.h"
#include "support/MessageLoop.h"
#include "widgets/LscrollClass.h"

#include <gtest/gtest.h>

using namespace ControlTest;

namespace
{
    struct Counter : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }

        // Whether a change message arrived since the last call.
        bool arrived()
        {
            // Change messages are delivered asynchronously, so the loop must run before count is
            // read; clearing count afterwards makes each call see only messages sent since the
            // previous one.
            MessageLoop::pump (15);
            const auto any = count > 0;
            count = 0;
            return any;
        }

        int count = 0;
    };

    class ScrollBarTest : public ::testing::Test
    {
    protected:
        // Replaces the previous bar, so a reference returned by an earlier call must not be used
        // after the next one.
        LscrollClass& make (int w, int h, int mode, bool horizontal, int maximum, int segmented = 0)
        {
            bar = std::make_unique<LscrollClass>();
            bar->setup (0, 0, w, h, mode, horizontal);
            bar->maximum = maximum;
            bar->segmented = segmented;
            bar->addChangeListener (&counter);
            return *bar;
        }

        std::unique_ptr<LscrollClass> bar;
        Counter counter;
    };
}

TEST_F (ScrollBarTest, SetupByMode)
{
    auto& range = make (20, 127, 1, false, 127);
    EXPECT_EQ (range.minimum, 0);
    EXPECT_EQ (range.maximum, 127);
    EXPECT_EQ (range.getBounds(), juce::Rectangle<int> (0, 0, 20, 127));
    EXPECT_TRUE (range.isOpaque());
}

TEST_F (ScrollBarTest, StepClampsAndReportsOnlyChanges)
{
    // With maximum 20, step adds its argument and clamps to 0..20. A message follows only when the
    // value really moves, so a step at either limit stays silent.
    auto& strip = make (36, 600, 0, false, 20);
    strip.step (5);
    EXPECT_EQ (strip.value, 5);
    EXPECT_TRUE (counter.arrived());
    strip.step (100);
    EXPECT_EQ (strip.value, 20);
    EXPECT_TRUE (counter.arrived());
    strip.step (1);
    EXPECT_FALSE (counter.arrived());
    strip.step (-50);
    EXPECT_EQ (strip.value, 0);
    EXPECT_TRUE (counter.arrived());
    strip.step (-1);
    EXPECT_FALSE (counter.arrived());
}

TEST_F (ScrollBarTest, ImageBarPressesStepAndTheThumbDrags)
{
    // 600 high: the track between the 16-pixel ends is 526 px for 100 steps.
    struct Case { int value; float y; int expected; bool drags; };
    // From value 50, a press on either end button or on the track beside the thumb moves the value
    // by 10, clamped to 0..100. Only a press on the thumb starts a drag.
    const Case cases[] {
        { 50, 10, 40, false },    // upper end
        { 5, 10, 0, false },
        { 50, 590, 60, false },   // lower end
        { 50, 100, 40, false },   // above the thumb at 279
        { 50, 300, 50, true },    // on the thumb
        { 50, 400, 60, false },   // below it
        { 95, 590, 100, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.y);
        auto& strip = make (36, 600, 0, false, 100);
        strip.value = c.value;
        press (strip, 10, c.y);
        EXPECT_EQ (strip.value, c.expected);
        EXPECT_EQ (strip.dragging, c.drags);
        EXPECT_EQ (strip.eventCode, LscrollClass::changing);
    }

    auto& strip = make (36, 600, 0, false, 100);
    strip.value = 50;
    press (strip, 10, 300);
    // The target y is 37 plus 20 steps of 5.26 px (526 px / 100) plus one pixel, which lands on
    // value 20. The drag to 900 lies far past the track and clamps at 100.
    dragOnly (strip, { 10, 300 }, { 10, 37 + 5.26f * 20 + 1 });
    EXPECT_EQ (strip.value, 20);
    dragOnly (strip, { 10, 300 }, { 10, 900 });
    EXPECT_EQ (strip.value, 100);
    release (strip, 10, 900);
    EXPECT_EQ (strip.eventCode, LscrollClass::releasedCode);
}

TEST_F (ScrollBarTest, ReleaseReportsEvenWithoutChangeExceptForSegments)
{
    // Plain strip: a click near the top still ends with releasedCode and a change message.
    auto& strip = make (20, 200, 2, false, 20);
    click (strip, 5, 5);
    EXPECT_EQ (strip.eventCode, LscrollClass::releasedCode);
    EXPECT_TRUE (counter.arrived());

    // With three segments, a click leaves eventCode at 0 and sends nothing.
    auto& segments = make (700, 30, 2, true, 2, LscrollClass::segmentedStrip);
    click (segments, 300, 5);
    EXPECT_EQ (segments.eventCode, 0);
    EXPECT_FALSE (counter.arrived());
}

TEST_F (ScrollBarTest, SegmentedStrip)
{
    // With maximum 1, each click at x 600 flips the value between 0 and 1.
    auto& toggle = make (700, 30, 2, true, 1, LscrollClass::segmentedStrip);
    std::vector<int> values;
    for (int i = 0; i < 3; ++i)
    {
        click (toggle, 600, 10);
        values.push_back (toggle.value);
    }
    EXPECT_EQ (values, (std::vector<int> { 1, 0, 1 }));
    EXPECT_TRUE (counter.arrived());

    // Three segments of 233 px: the segment under x, away from the boundaries.
    auto& segments = make (700, 30, 2, true, 2, LscrollClass::segmentedStrip);
    // x 900 and -40 lie outside the strip and clamp to the last and first segment.
    const std::pair<float, int> positions[] { { 100, 0 }, { 350, 1 }, { 600, 2 }, { 900, 2 }, { 120, 0 }, { -40, 0 } };
    press (segments, 100, 10);
    for (auto [x, expected] : positions)
    {
        dragOnly (segments, { 100, 10 }, { x, 10 });
        EXPECT_EQ (segments.value, expected) << x;
    }
    release (segments, 0, 10);

    // Maximum 5 means six segments, and 2 px shared among them leaves each 0 px wide. The drag
    // must still leave the value at 0.
    auto& tooNarrow = make (2, 30, 2, true, 5, LscrollClass::segmentedStrip);
    press (tooNarrow, 1, 10);
    dragOnly (tooNarrow, { 1, 10 }, { 2, 10 });
    EXPECT_EQ (tooNarrow.value, 0);
}

TEST_F (ScrollBarTest, DragStrips)
{
    // Vertical: 200 px for 20 steps, 10 px a step; dragging up lowers the value.
    auto& vertical = make (20, 200, 2, false, 20);
    // From 10, 30 px up is three steps down, giving 7. 50 px below the press gives 15.
    vertical.value = 10;
    press (vertical, 5, 100);
    dragOnly (vertical, { 5, 100 }, { 5, 70 });
    EXPECT_EQ (vertical.value, 7);
    EXPECT_EQ (vertical.eventCode, LscrollClass::changing);
    dragOnly (vertical, { 5, 100 }, { 5, 150 });
    EXPECT_EQ (vertical.value, 15);
    dragOnly (vertical, { 5, 100 }, { 5, -1 });
    dragOnly (vertical, { 5, 100 }, { 5, -1 });
    // Above the top edge, each drag event moves one step, so two events take 15 to 13.
    EXPECT_EQ (vertical.value, 13);
    release (vertical, 5, -1);

    // Horizontal: one step per maximum pixels, rightwards up.
    auto& horizontal = make (300, 20, 2, true, 10);
    // At 300 px wide with maximum 10, 50 px right of the press is five steps, taking 3 to 8. A
    // longer drag clamps at 10, and one event left of the edge takes one step back to 9.
    horizontal.value = 3;
    press (horizontal, 100, 5);
    dragOnly (horizontal, { 100, 5 }, { 150, 5 });
    EXPECT_EQ (horizontal.value, 8);
    dragOnly (horizontal, { 100, 5 }, { 300, 5 });
    EXPECT_EQ (horizontal.value, 10);
    dragOnly (horizontal, { 100, 5 }, { -3, 5 });
    EXPECT_EQ (horizontal.value, 9);
}

TEST_F (ScrollBarTest, RangeBarKeepsItsSpan)
{
    // 127 px for 127 steps is one step per pixel. The press picks the high end, 40. Dragging moves
    // both ends together and keeps the span of 20 as either end meets 127 or 0.
    auto& range = make (20, 127, 1, false, 127);
    range.low = 20;
    range.high = 40;
    press (range, 5, 100);
    EXPECT_EQ (range.value, 40);
    dragOnly (range, { 5, 100 }, { 5, 90 });
    EXPECT_EQ (range.high, 50);
    EXPECT_EQ (range.low, 30);
    dragOnly (range, { 5, 100 }, { 5, -200 });
    EXPECT_EQ (range.high, 127);
    EXPECT_EQ (range.low, 107);
    dragOnly (range, { 5, 100 }, { 5, 400 });
    EXPECT_EQ (range.high, 20);
    EXPECT_EQ (range.low, 0);
}

TEST_F (ScrollBarTest, WheelStepsWithinTheRange)
{
    auto& strip = make (20, 200, 2, false, 20);
    // Each wheel notch moves wheelStep steps: up gives 3, and two notches down from 3 stop at 0.
    strip.wheelStep = 3;
    WidgetTest::wheel (strip, 1.0f);
    EXPECT_EQ (strip.value, 3);
    EXPECT_EQ (strip.eventCode, LscrollClass::changing);
    WidgetTest::wheel (strip, -1.0f);
    WidgetTest::wheel (strip, -1.0f);
    EXPECT_EQ (strip.value, 0);
}

TEST_F (ScrollBarTest, ZeroMaximumMovesNothing)
{
    for (int mode : { 0, 1, 2 })
    {
        SCOPED_TRACE (mode);
        // Every mode gets maximum 0. Press, drag, wheel and step must all leave value 0, and
        // painting must not throw.
        auto& strip = make (36, 600, mode, mode == 2, 0);
        strip.maximum = 0;
        press (strip, 10, 300);
        dragOnly (strip, { 10, 300 }, { 40, 100 });
        WidgetTest::wheel (strip, 1.0f);
        strip.step (4);
        EXPECT_EQ (strip.value, 0);
        EXPECT_NO_THROW (WidgetTest::paint (strip));
    }
}

TEST (iScrollTest, TopIsTheMaximumAndTheFirstDragJumps)
{
    iScrollClass bar;
    // setup takes only the x position; the bar comes out 80 x 480 at y 60.
    bar.setup (900);
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (900, 60, 80, 480));

    // The press alone leaves the value untouched; the first drag sets it from the pointer's y.
    press (bar, 40, 300);
    EXPECT_EQ (bar.value, 0);

    // 406 px of travel for 100 steps.
    const std::pair<float, int> positions[] { { 37, 100 }, { 300, 36 }, { 443, 0 }, { -50, 100 }, { 470, 0 } };
    // y 37 is the top and reads the maximum, 100. y 443 (37 + 406) reads 0, and y 300 reads 36.
    // Points beyond either end clamp.
    for (auto [y, expected] : positions)
    {
        dragOnly (bar, { 40, 300 }, { 40, y });
        EXPECT_EQ (bar.value, expected) << y;
    }

    // getThumbY counts down from the top: the maximum puts the thumb at 0, and value 0 puts it at
    // the full travel of 406.
    bar.value = 100;
    EXPECT_EQ (bar.getThumbY(), 0);
    bar.value = 0;
    EXPECT_EQ (bar.getThumbY(), 406);

    // With no range, a drag leaves the value alone.
    bar.maximum = 0;
    dragOnly (bar, { 40, 300 }, { 40, 37 });
    EXPECT_EQ (bar.value, 0);
}

// A strip that scrolls more content than it shows draws a thumb of the
// thumb's size where the value lies, or lights the chosen segment.
TEST_F (ScrollBarTest, AStripsThumbShowsWhereTheViewLies)
{
    struct Case
    {
        int w, h;
        bool horizontal;
        int segmented, maximum, value;
        int start, length;
    };

    // Vertical 44 x 460 with maximum 1000: the 42-px thumb starts at 0, (460 - 42) / 2 = 209 and
    // 418 for values 0, 500 and 1000. A horizontal 600 px strip at value 4 of 8 gives (600 - 42) /
    // 2 = 279. A segmented strip lights one segment: 700 / 3 = 233 px for maximum 2, and 700 / 4 =
    // 175 px for maximum 3, where the fourth segment starts at 525.
    const Case cases[] = {
        {44, 460, false, 0, 1000, 0, 0, 42},     {44, 460, false, 0, 1000, 500, 209, 42},
        {44, 460, false, 0, 1000, 1000, 418, 42}, {600, 30, true, 0, 8, 4, 279, 42},
        {700, 30, true, 2, 2, 0, 0, 233},        {700, 30, true, 2, 3, 3, 525, 175},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + " x " + juce::String (c.h) + ", value " + juce::String (c.value));
        auto& strip = make (c.w, c.h, 2, c.horizontal, c.maximum, c.segmented);
        strip.thumbShown = true;
        strip.value = c.value;
        EXPECT_EQ (strip.getThumbSpan(), juce::Range<int>::withStartAndLength (c.start, c.length));

        const auto image = WidgetTest::paint (strip);
        const auto middle = c.start + c.length / 2;
        const auto across = (c.horizontal ? c.h : c.w) / 2;
        const auto at = [&c, across] (int along) { return c.horizontal ? juce::Point<int> (along, across) : juce::Point<int> (across, along); };
        const auto thumbColour = image.getPixelAt (at (middle).x, at (middle).y);
        // Samples a pixel clear of the thumb: halfway to its start when the start lies beyond the
        // thumb's length, else 10 px past its end.
        const auto outside = c.start > c.length ? c.start / 2 : c.start + c.length + 10;
        EXPECT_NE (thumbColour, image.getPixelAt (at (outside).x, at (outside).y)) << "the thumb stands out";

        strip.thumbShown = false;
        const auto plain = WidgetTest::paint (strip);
        EXPECT_NE (thumbColour, plain.getPixelAt (at (middle).x, at (middle).y)) << "only a marked strip draws it";
    }
}
