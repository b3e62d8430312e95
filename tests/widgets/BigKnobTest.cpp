// The big jog knob: pointer positions to steps and directions, the wheel's
// wrap, the centre that has no angle, and the film-strip frame it paints.
#include "widgets/BigKnob.h"
#include "widgets/EmbeddedImages.h"

#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace WidgetTest;

namespace
{
    // Counts the knob's change messages, delivered at once after each gesture.
    struct Reports : juce::ChangeListener
    {
        explicit Reports (BigKnob& k) : knob (k) { knob.addChangeListener (this); }
        ~Reports() override { knob.removeChangeListener (this); }

        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }

        // Dispatching the knob's pending messages at once makes its asynchronous change message
        // arrive inside the call; the result is how many arrived, 0 or 1 here, since a broadcaster
        // merges repeated change messages.
        int afterDrag (float x, float y)
        {
            const int before = count;
            knob.mouseDrag (mouseAt (knob, x, y));
            knob.dispatchPendingMessages();
            return count - before;
        }

        int afterWheel (float deltaY)
        {
            const int before = count;
            wheel (knob, deltaY);
            knob.dispatchPendingMessages();
            return count - before;
        }

        BigKnob& knob;
        int count = 0;
    };

    // Point at the given angle, clockwise from straight below, around (50, 50), the centre these
    // tests use: 90 degrees at radius 40 gives (50 - 40, 50 + 0) = (10, 50), the left.
    juce::Point<float> onCircle (double degrees, double radius = 40.0)
    {
        const double r = juce::degreesToRadians (degrees);
        return { (float) (50.0 - radius * std::sin (r)), (float) (50.0 + radius * std::cos (r)) };
    }
}

TEST (BigKnob, IsA120PixelSquareThatStartsAtStepZero)
{
    BigKnob knob;
    EXPECT_EQ (knob.getWidth(), 120);
    EXPECT_EQ (knob.getHeight(), 120);
    EXPECT_EQ (knob.getStep(), 0);
    EXPECT_EQ (knob.getDirection(), 0);
}

TEST (BigKnob, DraggingToPointerPositions)
{
    struct Case { float x, y; int step; int direction; int reports; };

    // One knob, in this order: each row starts where the one before ended.
    const Case cases[] {
        { 50, 90, 0,  0,  0 },   // straight below: angle 0, no change
        { 10, 50, 8,  1,  1 },   // left: 90 degrees
        { 10, 49, 8,  1,  0 },   // a little further, same step
        { 50, 10, 17, 1,  1 },   // above: 180
        { 90, 50, 26, 1,  1 },   // right: 270
        { 51, 90, 34, 1,  1 },   // just right of straight below: the last step a drag reaches
        { 50, 50, 34, 1,  0 },   // the exact centre has no angle
        { 50, 90, 0,  -1, 1 },   // across straight below, back to 0
        { 49, 90, 0,  -1, 0 },
        { 90, 50, 26, 1,  1 },   // the knob jumps to the pointer
        { 10, 50, 8,  -1, 1 },
    };

    BigKnob knob;
    Reports reports (knob);

    // Each row starts from the step the row before left, so moving a row changes the direction and
    // report count expected after it.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.x) + ", " + juce::String (c.y));
        EXPECT_EQ (reports.afterDrag (c.x, c.y), c.reports);
        EXPECT_EQ (knob.getStep(), c.step);
        EXPECT_EQ (knob.getDirection(), c.direction);
    }
}

TEST (BigKnob, AngleIsMeasuredClockwiseFromStraightBelow)
{
    struct Case { float x, y; double degrees; };

    for (const auto& c : { Case { 50, 80, 0 }, Case { 20, 50, 90 }, Case { 50, 20, 180 }, Case { 80, 50, 270 },
                           Case { 20, 80, 45 }, Case { 80, 20, 225 } })
    {
        const auto angle = BigKnob::angleAroundCentre ({ c.x, c.y });
        ASSERT_TRUE (angle.has_value());
        EXPECT_NEAR (*angle, c.degrees, 1e-9) << c.x << ", " << c.y;
    }

    EXPECT_FALSE (BigKnob::angleAroundCentre ({ 50.0f, 50.0f }).has_value());
    // Step 35 needs a full 360, which the drag cases show a drag does not reach (its last is 34,
    // just right of below); only the wheel reaches 35.
    EXPECT_EQ (BigKnob::stepForAngle (360.0), 35);
    EXPECT_EQ (BigKnob::stepForAngle (359.9), 34);
}

TEST (BigKnob, TurningRoundReportsEveryStepOnceInTheDirectionOfTheTurn)
{
    BigKnob knob;
    Reports reports (knob);
    std::vector<int> steps;

    // Half-degree steps clockwise from 0 reach each of steps 1 to 34 once, every report with
    // direction +1.
    for (double a = 0.0; a < 360.0; a += 0.5)
        if (reports.afterDrag (onCircle (a).x, onCircle (a).y) > 0)
        {
            EXPECT_EQ (knob.getDirection(), 1) << a;
            steps.push_back (knob.getStep());
        }

    ASSERT_EQ (steps.size(), 34u);

    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ (steps[i], (int) i + 1);

    // The way back, from 359.5 down, must end at step 0 again.
    for (double a = 359.5; a >= 0.0; a -= 0.5)
        if (reports.afterDrag (onCircle (a).x, onCircle (a).y) > 0)
        {
            EXPECT_EQ (knob.getDirection(), -1) << a;
        }

    EXPECT_EQ (knob.getStep(), 0);
    // 34 reports going round and 34 coming back.
    EXPECT_EQ (reports.count, 68);
}

TEST (BigKnob, WheelMovesOneStepAndWrapsAtBothEnds)
{
    BigKnob knob;
    Reports reports (knob);

    struct Case { float delta; int step; int direction; int reports; };

    // Any non-zero delta moves exactly one step, as 0.3 and -0.1 show; a zero delta moves nothing
    // and reports nothing.
    const Case cases[] {
        { -1.0f, 35, 1,  1 },   // 0 to 35 reports +1
        { 0.0f,  35, 1,  0 },
        { 1.0f,  0,  -1, 1 },   // 35 to 0 reports -1
        { 0.3f,  1,  1,  1 },
        { -0.1f, 0,  -1, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.delta);
        EXPECT_EQ (reports.afterWheel (c.delta), c.reports);
        EXPECT_EQ (knob.getStep(), c.step);
        EXPECT_EQ (knob.getDirection(), c.direction);
    }
}

TEST (BigKnob, WheelIsNotPassedToTheParent)
{
    struct Parent : juce::Component
    {
        int wheels = 0;
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { ++wheels; }
    };

    Parent parent;
    BigKnob knob;
    // The plain child shows that Parent does receive a wheel passed up, so the 0 after the knob's
    // wheel means the knob kept it.
    juce::Component plainChild;
    parent.addAndMakeVisible (knob);
    parent.addAndMakeVisible (plainChild);

    wheel (knob, 1.0f);
    EXPECT_EQ (parent.wheels, 0);

    wheel (plainChild, 1.0f);   // a plain component would have passed it on
    EXPECT_EQ (parent.wheels, 1);
}

TEST (BigKnob, PaintsTheFilmFrameOfItsStep)
{
    struct Case { int step; int frame; };

    // The listed pairs all fit frame = (step + 18) mod 35 + 1: step 17 gives 35 mod 35 + 1 = 1,
    // and steps 0 and 35 share frame 19.
    for (const auto& c : { Case { 0, 19 }, Case { 1, 20 }, Case { 16, 35 }, Case { 17, 1 }, Case { 34, 18 }, Case { 35, 19 } })
        EXPECT_EQ (BigKnob::filmFrameForStep (c.step), c.frame) << c.step;

    BigKnob knob;
    const auto strip = getEmbeddedImage ("bigknob_strip.png");
    const auto frame = [&strip] (int f)
    {
        // Frame f of the strip is 200 by 200 at x = 201 × f, drawn scaled into the knob's 100 by
        // 100 face; frame 19 starts at x 3819.
        return paintWith (100, 100, [&] (juce::Graphics& g) { g.drawImage (strip, 0, 0, 100, 100, 201 * f, 0, 200, 200); });
    };

    const auto atZero = paint (knob);
    EXPECT_TRUE (sameArea (atZero, { 0, 0, 100, 100 }, frame (19), {}));

    // Seventeen positive wheel moves from step 0 reach step 17, whose frame is 1.
    for (int i = 0; i < 17; ++i)
        wheel (knob, 1.0f);

    EXPECT_TRUE (sameArea (paint (knob), { 0, 0, 100, 100 }, frame (1), {}));
    // Frames 1 and 19 must differ, or the check above could pass with the frame unchanged.
    EXPECT_FALSE (sameArea (frame (1), { 0, 0, 100, 100 }, frame (19), {}));

    // The shadow shows beside the knob's face: (3, 3, 100, 100) in 0x55000000.
    EXPECT_TRUE (near (atZero.getPixelAt (101, 53), juce::Colour (0x55000000)));
    // The shadow, offset by 3, ends at x 103, so the columns from 104 on stay blank.
    EXPECT_TRUE (isBlank (atZero, { 104, 0, 16, 120 }));
}

TEST (BigKnob, AnOwnerCanMakeItOpaqueWithItsOwnBackground)
{
    BigKnob knob;
    knob.setOpaque (true);
    knob.hasBackground = true;
    knob.background = paintWith (120, 120, [] (juce::Graphics& g) { g.fillAll (juce::Colours::darkred); });

    const auto image = paint (knob);
    // (115, 115) lies outside both face and shadow, so only the owner's background shows there.
    EXPECT_TRUE (near (image.getPixelAt (115, 115), juce::Colours::darkred));
    // Inside the shadow the background shows under the translucent shadow.
    EXPECT_TRUE (near (image.getPixelAt (101, 53), juce::Colours::darkred.overlaidWith (juce::Colour (0x55000000))));
    // An opaque knob must cover every pixel of its bounds.
    EXPECT_TRUE (isCovered (image, image.getBounds()));
}
