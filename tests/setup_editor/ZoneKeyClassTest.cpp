#include "setup_editor/ZoneKeyClass.h"

#include "support/MessageLoop.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
    struct ChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }
        int messages = 0;
    };

    void drag (ZoneKeyClass& strip, float fromX, float toX)
    {
        strip.mouseDown (WidgetTest::mouseAt (strip, fromX, 5.0f));
        strip.mouseDrag (WidgetTest::mouseAt (strip, toX, 5.0f, {fromX, 5.0f}));
    }

    // Which columns of the strip show the keyboard undarkened: a column is
    // undarkened when it matches the strip painted with the whole range open.
    std::pair<int, int> undarkenedColumns (int width, int low, int high)
    {
        ZoneKeyClass strip (width, 2);
        strip.setBounds (0, 0, width, width == 505 ? 34 : 14);
        strip.setKeyRange (0, 127);
        const auto open = WidgetTest::paint (strip);
        strip.setKeyRange (low, high);
        const auto ranged = WidgetTest::paint (strip);

        int first = -1, last = -1;
        for (int x = 0; x < strip.getWidth(); ++x)
        {
            const bool same = WidgetTest::sameArea (ranged, {x, 0, 1, strip.getHeight()}, open, {x, 0}, 0);
            if (same && first < 0)
                first = x;
            if (same)
                last = x;
        }
        return {first, last};
    }
} // namespace

TEST (ZoneKeyClass, DragMovesTheWholeRangeAndKeepsItOnTheKeyboard)
{
    struct Case
    {
        int width, low, high;
        float fromX, toX;
        int expectedLow, expectedHigh;
    };
    const Case cases[] = {
        {341, 36, 60, 100.0f, 140.0f, 50, 74},   // 40 px at 341/127 px a note: 14 notes up
        {341, 36, 60, 100.0f, 340.0f, 103, 127}, // stops at the top with its width
        {341, 36, 60, 300.0f, 0.0f, 0, 24},      // stops at the bottom with its width
        {505, 60, 60, 200.0f, 220.0f, 65, 65},   // a single key moves as one
        {505, 70, 20, 200.0f, 240.0f, 30, 30},   // an upside-down range moves as one key
        {505, 0, 127, 100.0f, 400.0f, 0, 127},   // the whole keyboard cannot move
    };
    for (const auto& c : cases)
    {
        ZoneKeyClass strip (c.width, 2);
        strip.setBounds (0, 0, c.width, 35);
        strip.setKeyRange (c.low, c.high);
        drag (strip, c.fromX, c.toX);
        EXPECT_EQ (strip.getKeyLow(), c.expectedLow) << c.width << " " << c.low << "-" << c.high;
        EXPECT_EQ (strip.getKeyHigh(), c.expectedHigh) << c.width << " " << c.low << "-" << c.high;
    }
}

TEST (ZoneKeyClass, ReportsEachMovingDragStepAndSelectOnlyPressesWithoutEditing)
{
    ZoneKeyClass strip (341, 2);
    strip.setBounds (0, 0, 341, 14);
    strip.setKeyRange (36, 60);
    ChangeCounter counter;
    strip.addChangeListener (&counter);

    strip.mouseDown (WidgetTest::mouseAt (strip, 100.0f, 5.0f));
    strip.mouseDrag (WidgetTest::mouseAt (strip, 101.0f, 5.0f, {100.0f, 5.0f})); // under one note: no step
    MessageLoop::pump (20);
    EXPECT_EQ (counter.messages, 0);
    strip.mouseDrag (WidgetTest::mouseAt (strip, 120.0f, 5.0f, {100.0f, 5.0f}));
    MessageLoop::pump (20);
    EXPECT_EQ (counter.messages, 1);

    ZoneKeyClass selecting (341, 2);
    selecting.setBounds (0, 0, 341, 14);
    selecting.setSelectOnly (true);
    selecting.setKeyRange (36, 60);
    ChangeCounter selections;
    selecting.addChangeListener (&selections);
    drag (selecting, 100.0f, 200.0f);
    MessageLoop::pump (20);
    EXPECT_EQ (selections.messages, 1);
    EXPECT_EQ (selecting.getKeyLow(), 36);
    EXPECT_EQ (selecting.getKeyHigh(), 60);

    strip.removeChangeListener (&counter);
    selecting.removeChangeListener (&selections);
}

TEST (ZoneKeyClass, DarkensEverythingOutsideTheRange)
{
    struct Case
    {
        int width, low, high, firstOpen, lastOpen;
    };
    const Case cases[] = {
        {505, 60, 71, 245, 293},
        {341, 60, 71, 175, 209},
        {341, 64, 64, 185, 189}, // one key stays open when both ends are equal
    };
    for (const auto& c : cases)
    {
        const auto [first, last] = undarkenedColumns (c.width, c.low, c.high);
        EXPECT_EQ (first, c.firstOpen) << c.width << " " << c.low << "-" << c.high;
        EXPECT_EQ (last, c.lastOpen) << c.width << " " << c.low << "-" << c.high;
    }
}
