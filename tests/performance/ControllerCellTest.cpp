/*
 * Tests ChannelCntrClass, the per-channel controller cell, at half scale in a 240 x 79 area.
 * Values go in through numbered slots: drawbars 0 to 8, wheels 11 and 12, knobs 20 to 28 and lamps
 * 30 to 38. Each write repaints only its slot's area, and painting places marks and lamps by
 * value. Paint results are compared with reference images drawn from the same artwork, within a
 * small colour tolerance.
 */
#include "performance/ChannelCntrClass.h"
#include "performance/PerformancePagesSupport.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/WidgetTestSupport.h"

namespace
{
    class ControllerCellTest : public PerformancePageTest
    {
    protected:
        // Channel 5's cell, at the scale and size the controllers page gives its cells.
        void SetUp() override
        {
            cell = std::make_unique<ChannelCntrClass> (processor.get(), 5);
            cell->scale = 0.5f;
            cell->setBounds (0, 0, 240, 79);
            cell->setVisible (true);
        }

        // Whether the 6 x 4 drawbar mark shows with its top-left corner at (x, y).
        bool drawbarMarkAt (const juce::Image& image, int x, int y)
        {
            // Draws the model's dot image at the same spot on a blank image of the cell's size,
            // then compares that area with tolerance 3.
            const auto mark = WidgetTest::paintWith (240, 79, [&] (juce::Graphics& g)
            {
                g.drawImage (model->orbResor.dot, x, y, 6, 4, 0, 0, 6, 4);
            });
            return WidgetTest::sameArea (image, { x, y, 6, 4 }, mark, { x, y }, 3);
        }

        std::unique_ptr<ChannelCntrClass> cell;
    };
}

// Slots keep the low eight bits as a signed byte: 300 - 256 = 44, 200 - 256 = -56, and 256 wraps
// to 0. Slot 11 starts at 64.
TEST_F (ControllerCellTest, SlotsKeepTheLowEightBitsSigned)
{
    EXPECT_EQ (cell->getValue (11), 64);
    EXPECT_TRUE (cell->isOpaque());

    struct Case { int slot, value, stored; };
    const Case cases[] = {
        { 0, 127, 127 }, { 8, -3, -3 }, { 11, 300, 44 }, { 12, 200, -56 },
        { 20, 64, 64 }, { 28, 256, 0 }, { 30, 1, 1 }, { 38, 127, 127 },
    };

    for (const auto& c : cases)
    {
        cell->setValue (c.slot, c.value);
        EXPECT_EQ (cell->getValue (c.slot), c.stored) << c.slot;
    }

    // Unlisted slots from 13 up are ignored.
    for (int slot : { 13, 19, 29, 39, 99 })
    {
        cell->setValue (slot, 5);
        EXPECT_EQ (cell->getValue (slot), 0) << slot;
    }
}

// Drawbar slots step 15 pixels from x 47, and knob and lamp slots step 15 from x 45. So slot 8 is
// at 47 + 8 * 15 = 167 and slot 28 at 45 + 8 * 15 = 165.
TEST_F (ControllerCellTest, EachSlotRepaintsItsOwnClippedArea)
{
    auto& recorder = RepaintRecorder::install (*cell);

    struct Case { int slot; juce::Rectangle<int> area; };
    const Case cases[] = {
        { 0,  { 47, 25, 11, 52 } },
        { 8,  { 167, 25, 11, 52 } },
        { 11, { 16, 31, 8, 40 } },
        { 12, { 30, 31, 8, 40 } },
        { 20, { 45, 0, 22, 22 } },
        { 28, { 165, 0, 22, 22 } },
        { 30, { 45, 62, 14, 14 } },
        { 38, { 165, 62, 14, 14 } },
    };

    for (const auto& c : cases)
    {
        recorder.clear();
        cell->setValue (c.slot, 1);
        ASSERT_EQ (recorder.areas.size(), 1u) << c.slot;
        EXPECT_EQ (recorder.areas[0], c.area) << c.slot;
        EXPECT_EQ (cell->slotArea (c.slot), c.area);
    }

    // A narrow cell clips the knob column's area; one outside it repaints nothing.
    cell->setSize (100, 79);
    recorder.clear();
    cell->setValue (25, 1);   // column 5 at x 122: outside
    cell->setValue (24, 1);   // column 4 at x 107: outside
    cell->setValue (23, 1);   // column 3 at x 92: 90 to 100
    ASSERT_EQ (recorder.areas.size(), 1u);
    // Column 3's knob area, 90 to 112, is cut at the cell's right edge, 100.
    EXPECT_EQ (recorder.areas[0], juce::Rectangle<int> (90, 0, 10, 22));
}

// Frames 0 to 62 cover values 0 to 127, with 64 landing on frame 31.
TEST_F (ControllerCellTest, KnobFrameFollowsTheValue)
{
    struct Case { int value, frame; };
    const Case cases[] = { { 0, 0 }, { 64, 31 }, { 127, 62 } };

    for (const auto& c : cases)
        EXPECT_EQ (ChannelCntrClass::knobFrame (c.value), c.frame) << c.value;
}

// Drawbar marks sit at their column's x and rise with the value: y 52 at 0, 38 at 64 and 25 at
// 127.
TEST_F (ControllerCellTest, MarkersAndLampsSitWhereTheValuesPutThem)
{
    struct Case { int slot, value; int x, y; };
    const Case drawbars[] = { { 0, 0, 47, 52 }, { 1, 127, 62, 25 }, { 2, 64, 77, 38 } };

    for (const auto& c : drawbars)
    {
        cell->setValue (c.slot, c.value);
        const auto image = WidgetTest::paint (*cell);
        EXPECT_TRUE (drawbarMarkAt (image, c.x, c.y)) << c.slot;
    }

    // Lamps: lit from 1 up; a stored 200 reads -56 and stays dark.
    struct LampCase { int value; juce::Colour colour; };
    const LampCase lamps[] = { { 127, juce::Colour (0xff00ffff) }, { 0, juce::Colour (0xffeeeeee) }, { 200, juce::Colour (0xffeeeeee) } };

    for (const auto& c : lamps)
    {
        cell->setValue (33, c.value);
        const auto image = WidgetTest::paint (*cell);
        // Sampled 2 pixels into column 3's lamp, on row 63.
        EXPECT_EQ (image.getPixelAt (ChannelCntrClass::columnX (3) + 2, 63), c.colour) << c.value;
    }
}

TEST_F (ControllerCellTest, WheelMarkersRunFromBottomToTop)
{
    const auto wheelMark = getEmbeddedImage ("wheel_marker.png");
    // The 13 x 17 wheel marker image, drawn shrunk to 6 x 8 at a given track position.
    const auto expectedAt = [&] (int trackX, int y)
    {
        return WidgetTest::paintWith (240, 79, [&] (juce::Graphics& g)
        {
            g.drawImage (wheelMark, trackX, y, 6, 8, 0, 0, 13, 17);
        });
    };

    struct Case { int slot, value, x, y; };
    // Markers move from y 61 at 0 to y 31 at 127, with 64 at 45. Slot 11's track is at x 16 and
    // slot 12's at x 30.
    const Case cases[] = {
        { 11, 64, 16, 45 }, { 11, 127, 16, 31 }, { 11, 0, 16, 61 },
        { 12, 0, 30, 61 }, { 12, 127, 30, 31 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.slot) + "=" + juce::String (c.value));
        cell->setValue (c.slot, c.value);
        const auto image = WidgetTest::paint (*cell);
        EXPECT_TRUE (WidgetTest::sameArea (image, { c.x, c.y, 6, 8 }, expectedAt (c.x, c.y), { c.x, c.y }, 4));
    }
}
