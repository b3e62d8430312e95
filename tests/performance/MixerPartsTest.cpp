/*
 * Tests the mixer's parts on their own: how a program name splits over two lines, which cell of
 * the category picture sheet a slot draws, how a meter falls and paints, how the header marks the
 * keyboard channel and what a meter tick repaints. The name and meter tests need no processor; the
 * header and repaint tests use MixerPartsTest for one. Meter ticks are driven by calling
 * timerCallback directly, not by waiting.
 */
#include "performance/ChMixerComp.h"
#include "performance/MixButt.h"
#include "performance/Mixer_Channel.h"
#include "performance/NameSlot.h"
#include "performance/PerformancePagesSupport.h"
#include "performance/Vu_Meter.h"
#include "support/MessageLoop.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/WidgetTestSupport.h"

// A name splits into two display lines by where its spaces fall and by its length.
TEST (NameSlot, NameSplitsAtTheFirstOrSecondSpace)
{
    struct Case { const char* name; const char* line1; const char* line2; };
    const Case cases[] = {
        { "Standard Grand",   "Standard",  "Grand" },
        { "Big Dark Strings", "Big Dark",  "Strings" },    // first space at 3, next at 8
        { "Big Strings",      "Big",       "Strings" },    // first space at 3, no other
        { "Warmer Pad X",     "Warmer",    "Pad X" },      // first space at 6
        { "A B C D",          "A B C D",   "" },           // 7 characters stay together
        { "Nine Char",        "Nine Char", "" },           // 9 characters
        { "NoSpacesAtAll",    "NoSpacesAtAll", "" },
        { "",                 "",          "" },
    };

    // A new program slot shows "Standard" before any name is given.
    NameSlot slot (NameSlot::programSlot, 0);
    EXPECT_EQ (slot.nameLine1, "Standard");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The same slot is reused, so each name must replace both lines, including with empty
        // ones.
        slot.setProgramName (c.name);
        EXPECT_EQ (slot.nameLine1, c.line1);
        EXPECT_EQ (slot.nameLine2, c.line2);
    }
}

// Each category owns a column of the picture sheet; its variant picks a row, and the cell is coded
// as column × 128 + row.
TEST (NameSlot, PictureCellFollowsCategoryAndVariant)
{
    struct Case { int category, variant, column, row; };
    // Variants with no own picture fall back to row 0, as category 1 variant 5 does.
    const Case cases[] = {
        { 0, 5, 0, 0 },
        { 1, 1, 1, 0 }, { 1, 2, 1, 1 }, { 1, 4, 1, 3 }, { 1, 5, 1, 0 },
        { 2, 0, 2, 0 }, { 2, 3, 2, 3 }, { 2, 4, 2, 0 },
        { 3, 2, 3, 1 }, { 3, 3, 3, 0 },
        { 4, 3, 4, 2 }, { 4, 1, 4, 0 },
        { 5, 1, 9, 1 }, { 5, 2, 9, 0 },
        { 6, 4, 6, 0 },
        { 7, 2, 5, 0 }, { 7, 3, 8, 0 }, { 7, 1, 7, 0 },
        { 8, 0, 10, 0 }, { 9, 0, 12, 0 }, { 10, 0, 19, 0 },
        { 11, 1, 13, 1 }, { 11, 2, 14, 1 }, { 11, 3, 13, 0 },
        { 12, 2, 16, 0 }, { 12, 1, 15, 0 },
        { 13, 0, 20, 0 },
        { 14, 3, 14, 3 },
        { 14, 130, 15, 2 },   // a variant of 128 or more runs into the next column
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.category) + "/" + juce::String (c.variant));
        EXPECT_EQ (NameSlot::pictureCell (c.category, c.variant), c.column * 128 + c.row);
    }
}

TEST (NameSlot, ProgramSlotDrawsThePictureCell)
{
    NameSlot slot (NameSlot::programSlot, 0);
    slot.setSize (58, 70);
    // Category 11 with variant 1 picks column 13, row 1.
    slot.category = 11;
    slot.variant = 1;

    const auto sheet = getEmbeddedImage ("category_pictures.png");
    const auto shown = WidgetTest::paint (slot);
    const auto expected = WidgetTest::paintWith (58, 70, [&] (juce::Graphics& g)
    {
        // Sheet cells are 100 × 50, so column 13, row 1 starts at (1300, 50); it is drawn half
        // size into 50 × 25.
        g.drawImage (sheet, 5, 42, 50, 25, 1300, 50, 100, 50);
    });
    // Only the inner area is compared, with a tolerance of 4, leaving the scaled edges aside.
    EXPECT_TRUE (WidgetTest::sameArea (shown, { 8, 45, 44, 19 }, expected, { 8, 45 }, 4));
}

// A struck meter falls by a fixed step each 60 ms tick until it reaches 0, where it stops.
TEST (VuMeter, FallsEverySixtyMillisecondsToDark)
{
    Vu_Meter meter;
    meter.noteOn (127);
    EXPECT_TRUE (meter.isFalling());
    EXPECT_EQ (meter.getTimerInterval(), 60);

    std::vector<int> levels;
    while (meter.isFalling())
    {
        // Ticks are driven directly, so the test does not depend on time.
        meter.timerCallback();
        levels.push_back (meter.getLevel());
    }

    // From 127 each tick subtracts 8; the sixteenth tick would reach -1 and is held at 0.
    const std::vector<int> expected { 119, 111, 103, 95, 87, 79, 71, 63, 55, 47, 39, 31, 23, 15, 7, 0 };
    EXPECT_EQ (levels, expected);   // 16 ticks, 960 ms

    // A velocity of 0 on an idle meter stops at the next tick.
    meter.noteOn (0);
    EXPECT_TRUE (meter.isFalling());
    meter.timerCallback();
    EXPECT_FALSE (meter.isFalling());
}

// A note raises the meter only if it is at least as loud as the present level, and restarts the
// fall when it does.
TEST (VuMeter, WeakerNotesNeverLowerIt)
{
    struct Case { int level, velocity, after; bool restarted; };
    const Case cases[] = { { 90, 50, 90, false }, { 90, 90, 90, true }, { 90, 100, 100, true }, { 0, 1, 1, true } };

    for (const auto& c : cases)
    {
        Vu_Meter meter;
        meter.noteOn (c.level);
        // Stopping the timer makes isFalling report only what the second note did.
        meter.stopTimer();
        meter.noteOn (c.velocity);
        EXPECT_EQ (meter.getLevel(), c.after);
        EXPECT_EQ (meter.isFalling(), c.restarted);
    }
}

// The lit part is measured from the bottom of a 107-row column.
TEST (VuMeter, LitPartGrowsFromTheBottom)
{
    struct Case { int level, lit; };
    // For 64 the unlit top is 53 rows, leaving 54 lit.
    const Case cases[] = { { 0, 0 }, { 64, 54 }, { 127, 107 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.level);
        EXPECT_EQ (107 - Vu_Meter::unlitHeight (c.level), c.lit);

        Vu_Meter meter;
        // 109 high: the 107 meter rows plus a one-pixel border at top and bottom.
        meter.setSize (5, 109);
        meter.noteOn (c.level);
        const auto image = WidgetTest::paint (meter);
        const auto litImage = getEmbeddedImage ("vu_meter.png");
        const int unlit = Vu_Meter::unlitHeight (c.level);

        // Lit rows are the meter image itself; unlit rows are far darker.
        for (int y = 0; y < 107; ++y)
        {
            // Painted rows are offset by that border and one column in from the meter image.
            const auto pixel = image.getPixelAt (2, 1 + y);
            const auto source = litImage.getPixelAt (1, y);

            if (y >= unlit)
            {
                EXPECT_TRUE (WidgetTest::near (pixel, source)) << y;
            }
            else if (source.getBrightness() > 0.3f)
            {
                EXPECT_LT (pixel.getBrightness(), source.getBrightness() * 0.5f) << y;
            }
        }
    }
}

// Gives the header and repaint tests a processor and model.
class MixerPartsTest : public PerformancePageTest {};

TEST_F (MixerPartsTest, HeaderHighlightsTheKeyboardChannelAtItsNextRepaint)
{
    ChMixerComp mixer (processor.get());
    auto& header = *mixer.getHeader();

    // Paints the whole header and cuts out a 61-wide box starting one pixel left of a 1-based
    // channel's label; channel 3 starts at x = 121.
    auto labelBox = [&header] (int channel)
    {
        return WidgetTest::paintWith (944, 88, [&] (juce::Graphics& g) { header.paint (g); })
                   .getClippedImage ({ 61 * (channel - 1) - 1, 0, 61, 88 }).createCopy();
    };

    model->keyboardChannel = 3;
    const auto selected = labelBox (3);
    const auto other = labelBox (4);

    // Filled box, outline and no separator line at its left; the others have the line and no box.
    EXPECT_EQ (selected.getPixelAt (0, 9).getAlpha(), 0);
    EXPECT_TRUE (WidgetTest::near (selected.getPixelAt (1, 9), juce::Colour (0xff80abc0)));
    EXPECT_TRUE (WidgetTest::near (selected.getPixelAt (5, 9), juce::Colour (0xff50575f)));
    EXPECT_TRUE (WidgetTest::near (other.getPixelAt (0, 9), juce::Colour (0xff5b5b5b)));
    EXPECT_TRUE (WidgetTest::near (other.getPixelAt (0, 60), juce::Colour (0xff5b5b5b)));
    EXPECT_EQ (other.getPixelAt (5, 9).getAlpha(), 0);

    // Changing the channel repaints nothing by itself.
    mixer.setBoundsAndLayout (0, 0, 1024, 700);
    mixer.setVisible (true);
    auto& recorder = RepaintRecorder::install (mixer);
    model->keyboardChannel = 7;
    // Even after the message loop runs, no repaint is recorded.
    settle();
    EXPECT_TRUE (recorder.areas.empty());
    EXPECT_FALSE (recorder.wholeComponent);
}

// A meter's raise and its tick must each repaint the meter's own area only.
TEST_F (MixerPartsTest, MeterTickRepaintsOnlyTheMeter)
{
    ChMixerComp mixer (processor.get());
    mixer.setBoundsAndLayout (0, 0, 1024, 700);
    mixer.setVisible (true);
    auto& recorder = RepaintRecorder::install (mixer);

    auto& meter = *mixer.getStrip (11)->meter;
    // The raise sets level 100 and its tick drops it by 8 to 92; each records one repaint.
    mixer.raiseMeter (11, 100);
    meter.timerCallback();

    const auto meterArea = meter.getBounds() + mixer.getStrip (11)->getPosition();
    ASSERT_EQ (recorder.areas.size(), 2u);
    EXPECT_EQ (recorder.areas[0], meterArea);
    EXPECT_EQ (recorder.areas[1], meterArea);
    EXPECT_EQ (meter.getLevel(), 92);
}
