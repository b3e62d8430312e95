// Film strips and sheets hold their frames and cells exactly where the
// controls read them: the pointer of each frame sits at the angle the control
// means by that frame, and cells that stand for different things differ.
#include "widgets/EmbeddedImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace
{
    using PixelTest = std::function<bool (juce::Colour)>;

    bool isWhite (juce::Colour c) { return c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() > 200; }
    bool isBlue (juce::Colour c) { return c.getBlue() > 150 && c.getRed() < 80 && c.getGreen() > 100; }

    // Centre of the pixels that pass the test, or nothing when none does.
    std::optional<juce::Point<float>> centroid (const juce::Image& image, juce::Rectangle<int> area, const PixelTest& test)
    {
        double sx = 0.0, sy = 0.0;
        int count = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (test (image.getPixelAt (x, y)))
                {
                    sx += x;
                    sy += y;
                    ++count;
                }
        if (count == 0)
            return std::nullopt;
        return juce::Point<float> ((float) (sx / count), (float) (sy / count));
    }

    // Angle of the marked pixels around the frame's centre, in degrees
    // clockwise from straight up (-180 to 180).
    std::optional<float> pointerAngle (const juce::Image& image, juce::Rectangle<int> frame, const PixelTest& test)
    {
        const auto mark = centroid (image, frame, test);
        if (! mark)
            return std::nullopt;
        const auto centre = frame.toFloat().getCentre();
        return juce::radiansToDegrees (std::atan2 (mark->x - centre.x, centre.y - mark->y));
    }

    float angleBetween (float a, float b)
    {
        return std::abs (std::remainder (a - b, 360.0f));
    }

    bool sameRegion (const juce::Image& first, juce::Rectangle<int> a, const juce::Image& second, juce::Rectangle<int> b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (first.getPixelAt (a.getX() + x, a.getY() + y) != second.getPixelAt (b.getX() + x, b.getY() + y))
                    return false;
        return true;
    }

    bool sameImage (const juce::Image& a, const juce::Image& b)
    {
        return a.getBounds() == b.getBounds() && sameRegion (a, a.getBounds(), b, b.getBounds());
    }

    float brightest (const juce::Image& image)
    {
        float most = 0.0f;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                most = juce::jmax (most, image.getPixelAt (x, y).getBrightness());
        return most;
    }

    float averageBrightness (const juce::Image& image, juce::Rectangle<int> area)
    {
        double sum = 0.0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                sum += image.getPixelAt (x, y).getBrightness();
        return (float) (sum / (area.getWidth() * area.getHeight()));
    }

    struct KnobFrame
    {
        const char* strip;
        int firstX, pitch, size;
        int frame;
        float degrees;
        float tolerance; // small frames put the pointer on few pixels
        bool (*isPointer) (juce::Colour);
    };
}

// The parameter knobs turn 4.6 degrees a frame from -145 (frame 0) to about
// +145 (frame 63); the jog knob's frame f points (f - 1) x 10 degrees.
TEST (EmbeddedImageGeometry, KnobFramesPointWhereTheControlsExpect)
{
    const KnobFrame cases[] {
        { "res_knob_large.png", 0, 108, 108, 0, -145.0f, 5.0f, isWhite },
        { "res_knob_large.png", 0, 108, 108, 32, 2.2f, 5.0f, isWhite },
        { "res_knob_large.png", 0, 108, 108, 63, 144.8f, 5.0f, isWhite },
        { "res_knob_small.png", 0, 25, 25, 0, -145.0f, 12.0f, isWhite },
        { "res_knob_small.png", 0, 25, 25, 63, 144.8f, 12.0f, isWhite },
        { "bigknob_strip.png", 0, 201, 200, 1, 0.0f, 5.0f, isBlue },
        { "bigknob_strip.png", 0, 201, 200, 10, 90.0f, 5.0f, isBlue },
        { "bigknob_strip.png", 0, 201, 200, 19, 180.0f, 5.0f, isBlue },
        { "bigknob_strip.png", 0, 201, 200, 28, -90.0f, 5.0f, isBlue },
        { "bigknob_strip.png", 0, 201, 200, 35, -20.0f, 5.0f, isBlue },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.strip) + " frame " + juce::String (c.frame));
        const auto strip = getEmbeddedImage (c.strip);
        ASSERT_TRUE (strip.isValid());
        const juce::Rectangle<int> frame (c.firstX + c.pitch * c.frame, 0, c.size, c.size);
        ASSERT_LE (frame.getRight(), strip.getWidth());
        const auto angle = pointerAngle (strip, frame, c.isPointer);
        ASSERT_TRUE (angle.has_value());
        EXPECT_LT (angleBetween (*angle, c.degrees), c.tolerance) << "pointer at " << *angle;
    }
}

TEST (EmbeddedImageGeometry, FilmStripsHoldExactlyTheirFrames)
{
    struct Strip { const char* name; int firstX, pitch, frameWidth, frames; };
    const Strip strips[] { { "res_knob_large.png", 0, 108, 108, 66 }, { "res_knob_small.png", 0, 25, 25, 66 },
                           { "bigknob_strip.png", 0, 201, 200, 36 }, { "wheel_strip.png", 1, 68, 65, 35 } };
    for (const auto& strip : strips)
    {
        SCOPED_TRACE (strip.name);
        const auto width = getEmbeddedImage (strip.name).getWidth();
        const auto lastFrameEnd = strip.firstX + strip.pitch * (strip.frames - 1) + strip.frameWidth;
        EXPECT_LE (lastFrameEnd, width);
        EXPECT_GT (lastFrameEnd + strip.pitch, width); // no room for one more frame
    }
}

// The wheel's marker climbs as the value rises: frame 0 at the bottom, 17 in
// the middle, 34 at the top; frames start at x = 1 + 68 f and are 65 wide.
TEST (EmbeddedImageGeometry, WheelMarkerClimbsFrameByFrame)
{
    const auto strip = getEmbeddedImage ("wheel_strip.png");
    ASSERT_TRUE (strip.isValid());
    auto markerY = [&strip] (int frame)
    {
        const auto mark = centroid (strip, { 1 + 68 * frame, 0, 65, 260 }, isWhite);
        return mark ? mark->y : -1.0f;
    };
    const auto bottom = markerY (0);
    const auto middle = markerY (17);
    const auto top = markerY (34);
    EXPECT_GT (bottom, 200.0f);
    EXPECT_NEAR (middle, 130.0f, 15.0f);
    EXPECT_LT (top, 60.0f);
    EXPECT_GT (bottom, middle);
    EXPECT_GT (middle, top);
    EXPECT_FALSE (centroid (strip, { 0, 0, 1, 260 }, isWhite).has_value()); // nothing before frame 0
}

// Cells are read at (cell width x column, cell height x row); each category
// shows its own picture, and the plain "none" cell and unused cells differ
// from the pictures.
TEST (EmbeddedImageGeometry, CategorySheetsShowADifferentPicturePerCell)
{
    struct Sheet { const char* name; int cellWidth, cellHeight; };
    const Sheet sheets[] { { "category_pictures.png", 100, 50 }, { "category_icons.png", 100, 50 },
                           { "lcd_category_sheet.png", 424, 208 } };
    for (const auto& sheet : sheets)
    {
        SCOPED_TRACE (sheet.name);
        const auto image = getEmbeddedImage (sheet.name);
        ASSERT_TRUE (image.isValid());
        auto cell = [&sheet] (int column, int row)
        {
            return juce::Rectangle<int> (sheet.cellWidth * column, sheet.cellHeight * row, sheet.cellWidth, sheet.cellHeight);
        };
        auto sameCells = [&image] (juce::Rectangle<int> a, juce::Rectangle<int> b) { return sameRegion (image, a, image, b); };
        EXPECT_FALSE (sameCells (cell (1, 0), cell (4, 0)));   // piano, organ
        EXPECT_FALSE (sameCells (cell (1, 0), cell (1, 3)));   // piano variants
        EXPECT_FALSE (sameCells (cell (13, 0), cell (14, 1))); // acoustic, electric guitar
        EXPECT_FALSE (sameCells (cell (15, 0), cell (16, 0))); // drums, percussion
        EXPECT_FALSE (sameCells (cell (0, 0), cell (20, 0)));
        EXPECT_LE (cell (20, 4).getRight(), image.getWidth());
        EXPECT_LE (cell (20, 4).getBottom(), image.getHeight());
    }

    const auto pictures = getEmbeddedImage ("category_pictures.png");
    const auto none = pictures.getPixelAt (50, 25);
    EXPECT_GT (none.getBlue(), none.getRed() + 40); // the plain blue "none" cell
    EXPECT_EQ (pictures.getPixelAt (10, 10), pictures.getPixelAt (90, 40));
    EXPECT_LT (averageBrightness (pictures, { 500, 50, 100, 50 }), 0.01f); // unused cell (5, 1) stays black
}

TEST (EmbeddedImageGeometry, LitAndUnlitVariantsDiffer)
{
    const std::pair<const char*, const char*> pairs[] {
        { "btn_led_on.png", "btn_led_off.png" },
        { "wintool_strip_lit.png", "wintool_strip.png" },
        { "btn20_on.png", "btn20_off.png" },
        { "ctl_ab_face_lit.png", "ctl_ab_face.png" },
    };
    for (const auto& [lit, unlit] : pairs)
    {
        SCOPED_TRACE (lit);
        const auto on = getEmbeddedImage (lit);
        const auto off = getEmbeddedImage (unlit);
        ASSERT_EQ (on.getBounds(), off.getBounds());
        EXPECT_GT (brightest (on), brightest (off) + 0.05f);
    }
    EXPECT_FALSE (sameImage (getEmbeddedImage ("btn6_body.png"), getEmbeddedImage ("btn6_body_pressed.png")));
    EXPECT_FALSE (sameImage (getEmbeddedImage ("key_white.png"), getEmbeddedImage ("key_white_pressed.png")));
    EXPECT_FALSE (sameImage (getEmbeddedImage ("ctl_face_m.png"), getEmbeddedImage ("ctl_face_s.png")));
}

// Fader caps: brown at x 0, white at x 100, dark at x 200 (86 x 44 each); the
// sheet keeps alpha so the space around the caps is clear.
TEST (EmbeddedImageGeometry, FaderCapsSitInTheirColumns)
{
    const auto caps = getEmbeddedImage ("res_fader_caps.png");
    ASSERT_TRUE (caps.isValid());
    const auto brown = caps.getPixelAt (43, 10);
    const auto white = caps.getPixelAt (143, 10);
    const auto dark = caps.getPixelAt (243, 10);
    EXPECT_GT (brown.getRed(), brown.getBlue() + 30);
    EXPECT_GT (white.getBrightness(), 0.8f);
    EXPECT_LT (dark.getBrightness(), 0.35f);
    EXPECT_EQ (caps.getPixelAt (93, 22).getAlpha(), 0);
    EXPECT_EQ (caps.getPixelAt (150, 54).getAlpha(), 0);
}

TEST (EmbeddedImageGeometry, MeterIsRedAtTheTopAndGreenBelow)
{
    const auto meter = getEmbeddedImage ("vu_meter.png");
    ASSERT_TRUE (meter.isValid());
    const auto top = meter.getPixelAt (1, 1);
    const auto bottom = meter.getPixelAt (1, 105);
    EXPECT_GT (top.getRed(), top.getGreen());
    EXPECT_GT (bottom.getGreen(), bottom.getRed());
}
