// The small widgets: the label's press edges and looks, the progress
// segments, the dimming curtain and the window-tool strip's press and release
// combinations, hover and close.
#include "widgets/OrbLabel.h"
#include "widgets/WinMovCan.h"
#include "widgets/courtain.h"
#include "widgets/progBarSM.h"

#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace WidgetTest;

namespace
{
    struct ChangeCount : juce::ChangeListener
    {
        // Registers on construction and unregisters on destruction, so it must not outlive the
        // broadcaster it refers to.
        explicit ChangeCount (juce::ChangeBroadcaster& b) : broadcaster (b) { broadcaster.addChangeListener (this); }
        ~ChangeCount() override { broadcaster.removeChangeListener (this); }

        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }

        // Whether the gesture sent a change message.
        template <typename Gesture>
        bool reported (Gesture&& gesture)
        {
            const int before = count;
            gesture();
            // Delivers pending change messages at once instead of waiting for the message loop, so
            // the count is settled before the comparison.
            broadcaster.dispatchPendingMessages();
            return count > before;
        }

        juce::ChangeBroadcaster& broadcaster;
        int count = 0;
    };

    struct ToolLog : winToolListener
    {
        std::vector<int> codes;
        // Records each tool code the strip reports, in order.
        void windowToolClicked (int code) override { codes.push_back (code); }
    };
}

TEST (OrbLabel, ReportsPressesInsideItsOutermostLeftColumnAndTopRow)
{
    OrbLabel label;
    label.setSize (100, 20);
    ChangeCount changes (label);

    struct Case { float x, y; bool reports; };

    // In a 100 x 20 label, a press at x 0 or y 0 is ignored, while x 1, y 1 and the far corner
    // (99, 19) report. Points at 100, 20 or negative coordinates lie outside.
    for (const auto& c : { Case { 0, 10, false }, Case { 1, 10, true }, Case { 10, 0, false }, Case { 10, 1, true },
                           Case { 99, 19, true }, Case { 100, 10, false }, Case { 10, 20, false }, Case { -1, -1, false } })
    {
        EXPECT_EQ (changes.reported ([&] { label.mouseDown (mouseAt (label, c.x, c.y)); }), c.reports) << c.x << ", " << c.y;
    }
}

TEST (OrbLabel, PaintsPictureFillFrameAndText)
{
    OrbLabel label;
    label.setSize (60, 20);
    label.fillColour = juce::Colour (0xff103050);
    label.frameColour = juce::Colour (0xffe6c86c);

    struct Case { int style; juce::Colour edge; juce::Colour inside; };

    // Style 0 paints nothing. Style 1 fills edge and inside with fillColour. Style 2 draws the
    // edge in frameColour around that fill. The edge is sampled on the left, top and bottom-right
    // borders, and the inside 2 px in.
    const Case cases[] {
        { 0, {},                          {} },
        { 1, juce::Colour (0xff103050),   juce::Colour (0xff103050) },
        { 2, juce::Colour (0xffe6c86c),   juce::Colour (0xff103050) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.style);
        label.style = c.style;
        const auto image = paint (label);
        EXPECT_EQ (image.getPixelAt (0, 10), c.edge);
        EXPECT_EQ (image.getPixelAt (30, 0), c.edge);
        EXPECT_EQ (image.getPixelAt (59, 19), c.edge);
        EXPECT_EQ (image.getPixelAt (2, 10), c.inside);
    }

    // With style -1 the 4 x 2 orange picture covers (55, 15); near tolerates small colour
    // differences from drawing it into the label.
    label.style = -1;
    label.picture = paintWith (4, 2, [] (juce::Graphics& g) { g.fillAll (juce::Colours::orange); });
    EXPECT_TRUE (near (paint (label).getPixelAt (55, 15), juce::Colours::orange));

    label.style = 0;
    label.fontName = "Arial";
    label.fontSize = 14.0f;
    // Left-justified text inks the left half and leaves the last 15 px blank.
    label.justification = juce::Justification::centredLeft;
    label.setText ("TEXT");
    const auto left = paint (label);
    EXPECT_FALSE (isBlank (left, { 0, 0, 30, 20 }));
    EXPECT_TRUE (isBlank (left, { 45, 0, 15, 20 }));
}

TEST (progBarSM, CentresItsSegmentsAndLightsTheFilledOnes)
{
    // Segments are 24 x 12 on a 30-px pitch. Ten take 300 px, and centring them in 320 gives x 10,
    // while (40 - 12) / 2 gives y 14, so index 9 sits at 10 + 9 x 30 = 280. Three in 101 x 31 give
    // (101 - 90) / 2 = 5 and (31 - 12) / 2 = 9, both truncated.
    progBarSM bar (10, 320, 40);
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 0, 320, 40));
    EXPECT_EQ (bar.getSegmentBounds (0), juce::Rectangle<int> (10, 14, 24, 12));
    EXPECT_EQ (bar.getSegmentBounds (9), juce::Rectangle<int> (280, 14, 24, 12));
    EXPECT_EQ (progBarSM (3, 101, 31).getSegmentBounds (0), juce::Rectangle<int> (5, 9, 24, 12));

    bar.filled = 3;
    const auto image = paint (bar);
    const juce::Colour background (0xbc000000);

    for (int i = 0; i < 10; ++i)
    {
        SCOPED_TRACE (i);
        const auto s = bar.getSegmentBounds (i);
        // filled 3 lights indexes 0 to 2. Each segment's left and bottom border take the lit or
        // unlit border colour, and its centre takes the lit fill or, when unlit, the translucent
        // bar background.
        const bool lit = i < 3;
        EXPECT_TRUE (near (image.getPixelAt (s.getX(), s.getCentreY()), juce::Colour (lit ? 0xffaae4fb : 0xff204d5e)));
        EXPECT_TRUE (near (image.getPixelAt (s.getCentreX(), s.getBottom() - 1), juce::Colour (lit ? 0xffaae4fb : 0xff204d5e)));
        EXPECT_TRUE (near (image.getPixelAt (s.getCentreX(), s.getCentreY()), lit ? juce::Colour (0xff39a4ff) : background));
    }

    // The background shows between the segments and above them.
    EXPECT_TRUE (near (image.getPixelAt (9, 20), background));
    EXPECT_TRUE (near (image.getPixelAt (160, 5), background));
}

TEST (progBarSMAndCourtain, AnyPressReports)
{
    progBarSM bar (4, 200, 30);
    courtain curtain;
    curtain.setSize (200, 40);

    ChangeCount barChanges (bar), curtainChanges (curtain);

    // Corners and middle alike: any press on either widget sends a change message.
    for (auto point : { juce::Point<float> (0, 0), juce::Point<float> (100, 15), juce::Point<float> (199, 29) })
    {
        EXPECT_TRUE (barChanges.reported ([&] { bar.mouseDown (mouseAt (bar, point.x, point.y)); }));
        EXPECT_TRUE (curtainChanges.reported ([&] { curtain.mouseDown (mouseAt (curtain, point.x, point.y)); }));
    }

    // The curtain paints translucent black over its whole area.
    EXPECT_TRUE (near (paint (curtain).getPixelAt (100, 20), juce::Colour (0x99000000)));
}

TEST (WinMovCan, AreasOfTheFullAndTheReducedStrip)
{
    // Across 70 px, x 0 to 17 is area 122, 18 to 34 is 120 and 35 to 69 is 121. half, with only
    // the first flag set, splits the same way as full, while reduced reports 122 everywhere.
    WinMovCan full (true, true, false), reduced (false, false, false), half (true, false, false);
    EXPECT_EQ (full.getWidth(), 70);
    EXPECT_EQ (full.getHeight(), 22);

    struct Case { int x; int area; };

    for (const auto& c : { Case { 0, 122 }, Case { 17, 122 }, Case { 18, 120 }, Case { 34, 120 }, Case { 35, 121 }, Case { 69, 121 } })
    {
        EXPECT_EQ (full.areaAt (c.x), c.area) << c.x;
        EXPECT_EQ (half.areaAt (c.x), c.area) << c.x;
        EXPECT_EQ (reduced.areaAt (c.x), 122) << c.x;
    }
}

TEST (WinMovCan, ReleaseReportsOnlyOverTheToolOfThePress)
{
    struct Case { const char* what; bool fullStrip; juce::Point<float> press, release; int code; };

    // A code comes only when the release lies over the tool that took the press. Bounds are
    // inclusive at 70 and 22 but not at 71, 23 or -1. The reduced strip reports 122 wherever it is
    // released.
    const Case cases[] {
        { "minimise",                         true,  { 25, 10 }, { 25, 10 }, 120 },
        { "minimise, released on full screen", true,  { 25, 10 }, { 40, 10 }, 0 },
        { "full screen",                      true,  { 40, 10 }, { 60, 5 },  121 },
        { "full screen, released on the edge", true,  { 40, 10 }, { 70, 22 }, 121 },
        { "full screen, released beyond x",   true,  { 40, 10 }, { 71, 10 }, 0 },
        { "close",                            true,  { 5, 10 },  { 10, 12 }, 122 },
        { "close, released below the strip",  true,  { 5, 10 },  { 5, 23 },  0 },
        { "close, released left of it",       true,  { 5, 10 },  { -1, 10 }, 0 },
        { "close, released above it",         true,  { 5, 10 },  { 5, -1 },  0 },
        { "reduced strip",                    false, { 40, 10 }, { 60, 10 }, 122 },
        { "reduced strip, released far off",  false, { 5, 10 },  { 300, -40 }, 122 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        WinMovCan strip (c.fullStrip, c.fullStrip, false);
        ToolLog log;
        strip.addListener (&log);
        // The third flag is false, so close must go to listeners, and calling quit fails the test.
        strip.quitApplication = [] { FAIL() << "only the main window's close quits"; };

        strip.mouseDown (mouseAt (strip, c.press.x, c.press.y));
        strip.mouseUp (mouseAt (strip, c.release.x, c.release.y, c.press));

        EXPECT_EQ (log.codes, c.code == 0 ? std::vector<int>() : std::vector<int> { c.code });
    }
}

TEST (WinMovCan, CloseOnTheMainWindowQuitsWithoutTellingAnyListener)
{
    for (bool fullStrip : { true, false })
    {
        SCOPED_TRACE (fullStrip);
        // The third flag is true: one close press and release quits exactly once, and no listener
        // hears 122.
        WinMovCan strip (fullStrip, fullStrip, true);
        ToolLog log;
        strip.addListener (&log);
        int quits = 0;
        strip.quitApplication = [&quits] { ++quits; };

        strip.mouseDown (mouseAt (strip, 5.0f, 10.0f));
        strip.mouseUp (mouseAt (strip, 6.0f, 10.0f));
        EXPECT_EQ (quits, 1);
        EXPECT_TRUE (log.codes.empty());

        // Other tools on that strip still report, and quit is not called again.
        if (fullStrip)
        {
            strip.mouseDown (mouseAt (strip, 25.0f, 10.0f));
            strip.mouseUp (mouseAt (strip, 25.0f, 10.0f));
            EXPECT_EQ (log.codes, std::vector<int> { 120 });
            EXPECT_EQ (quits, 1);
        }
    }
}

TEST (WinMovCan, HoverHighlightFollowsThePointer)
{
    WinMovCan strip (true, true, false);
    const auto idle = paint (strip);

    struct Case { float x; int hovered; int litX; };

    // Each case gives the hovered area and its lit square's x: close at 0, minimise at 18, full
    // screen at 34. Paint is compared with the idle image at zero tolerance, both on the square
    // and on the parts either side of it.
    for (const auto& c : { Case { 10, 122, 0 }, Case { 20, 120, 18 }, Case { 40, 121, 34 } })
    {
        SCOPED_TRACE (c.x);
        strip.mouseMove (mouseAt (strip, c.x, 10.0f));
        EXPECT_EQ (strip.getHoveredArea(), c.hovered);

        // Only the hovered button's 16 x 17 square changes.
        const auto lit = paint (strip);
        EXPECT_FALSE (sameArea (lit, { c.litX, 2, 16, 17 }, idle, { c.litX, 2 }, 0));
        EXPECT_TRUE (sameArea (lit, { 0, 0, c.litX, 22 }, idle, {}, 0));
        EXPECT_TRUE (sameArea (lit, { c.litX + 16, 0, 70 - c.litX - 16, 22 }, idle, { c.litX + 16, 0 }, 0));
    }

    // Leaving clears the hover to 0, and the strip paints as idle again.
    strip.mouseExit (mouseAt (strip, 80.0f, 10.0f));
    EXPECT_EQ (strip.getHoveredArea(), 0);
    EXPECT_TRUE (sameArea (paint (strip), { 0, 0, 70, 22 }, idle, {}, 0));

    WinMovCan reduced (false, false, false);
    // The reduced strip hovers as close at x 50, past the 16-px close square.
    reduced.mouseMove (mouseAt (reduced, 50.0f, 10.0f));
    EXPECT_EQ (reduced.getHoveredArea(), 122);
}
