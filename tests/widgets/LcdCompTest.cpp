/*
 * Checks the LCD display component. For each kind it checks size and display offset. It checks the
 * number and entry-mode text shown, the category text and sheet cell for each pair of category
 * numbers, and the touch code and pressed state for a press at each position and scale. It checks
 * that the large kind paints only the chosen cell of the shared category sheet, and plain black
 * until that sheet is decoded. The tests drive the component through its setters and the
 * press/release helpers from the control test support. The painting tests compare off-screen
 * renders with the sheet drawn by hand.
 */
#include "ControlTestSupport.h"
#include "support/MessageLoop.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/LCD_Comp.h"
#include "widgets/LcdSheet.h"

#include <gtest/gtest.h>

using namespace ControlTest;

TEST (LcdCompTest, SizesByKind)
{
    // The small kind ignores the size it is given: 212 × 104 still yields 216 × 48.
    LCD_Comp small (LCD_Comp::smallKind, 212, 104);
    EXPECT_EQ (small.getWidth(), 216);
    EXPECT_EQ (small.getHeight(), 48);

    // The other kinds keep the given size and centre a 212 × 104 display in it: (300 − 212) / 2 =
    // 44 and (151 − 104) / 2 = 23.5, truncated to 23.
    LCD_Comp large (0, 300, 151);
    EXPECT_EQ (large.getBounds(), juce::Rectangle<int> (0, 0, 300, 151));
    EXPECT_EQ (large.getDisplayX(), 44);
    EXPECT_EQ (large.getDisplayY(), 23);

    // (205 − 212) / 2 = −3.5 becomes −3, and (100 − 104) / 2 = −2, so the display may start left
    // of or above the component.
    LCD_Comp narrow (1, 205, 100);   // centring truncates toward zero
    EXPECT_EQ (narrow.getDisplayX(), -3);
    EXPECT_EQ (narrow.getDisplayY(), -2);
}

TEST (LcdCompTest, NumberAndEntryTexts)
{
    LCD_Comp lcd (0, 212, 104);
    // setNumber shows nothing for zero or below and plain decimal otherwise.
    const std::pair<int, const char*> numbers[] { { 0, "" }, { -4, "" }, { 1, "1" }, { 2048, "2048" } };
    for (auto [number, text] : numbers)
    {
        lcd.setNumber (number);
        EXPECT_EQ (lcd.getShownNumber(), juce::String (text)) << number;
    }

    // Entry mode, unlike setNumber, shows any value, including 0 and negatives.
    lcd.setEntryValue (-5);
    EXPECT_TRUE (lcd.isInEntryMode());
    EXPECT_EQ (lcd.getShownNumber(), "-5");
    lcd.setEntryValue (0);
    EXPECT_EQ (lcd.getShownNumber(), "0");

    // setContent's first argument becomes the shown number, and setContent leaves entry mode.
    lcd.setContent (12, 1, 2, "Name", "", "", "");
    EXPECT_FALSE (lcd.isInEntryMode());
    EXPECT_EQ (lcd.getShownNumber(), "12");

    // setNumber also leaves entry mode, so the later number wins over the pending entry.
    lcd.setEntryValue (7);
    lcd.setNumber (3);
    EXPECT_FALSE (lcd.isInEntryMode());
    EXPECT_EQ (lcd.getShownNumber(), "3");

    lcd.setEntryValue (42);
    EXPECT_EQ (lcd.getEntryValue(), 42);
    // clearEntry resets the entry value to 0 and falls back to the last number set, here 3.
    lcd.clearEntry();
    EXPECT_FALSE (lcd.isInEntryMode());
    EXPECT_EQ (lcd.getEntryValue(), 0);
    EXPECT_EQ (lcd.getShownNumber(), "3");
}

// Each row sets a pair of category numbers and checks the text and the static cell lookup
// together. Pairs with no name (20/3, −2/0) show the main number as text and use the pair itself
// as the cell, with no range check. One text can map to several cells (7/1, 7/2, 7/3), one cell
// can serve two names (11/2 and 14/1 both give 14, 1), and a sub-number with no name of its own
// shows the main name alone (1/4, 2/4).
TEST (LcdCompTest, CategoryNamesAndCells)
{
    struct Case { int m, s; const char* text; int column, row; };
    const Case cases[] {
        { 0, 0, "-----------", 0, 0 },
        { 1, 2, "PIANO: Japanese", 1, 1 },
        { 1, 4, "PIANO", 1, 3 },
        { 1, 0, "PIANO", 1, 0 },
        { 2, 3, "E. PIANO: Wurly", 2, 3 },
        { 2, 4, "E. PIANO", 2, 0 },
        { 3, 2, "CLAV: Harpsichord", 3, 1 },
        { 4, 1, "ORGAN: B3", 4, 0 },
        { 4, 4, "ORGAN: Pipe", 4, 3 },
        { 5, 1, "STRINGS", 9, 1 },
        { 6, 3, "PAD", 6, 0 },
        { 7, 2, "SYNTH", 5, 0 },
        { 7, 3, "SYNTH", 8, 0 },
        { 7, 1, "SYNTH", 7, 0 },
        { 8, 0, "BRASS / WIND", 10, 0 },
        { 9, 0, "ENSEMBLE", 12, 0 },
        { 10, 0, "HYBRID", 19, 0 },
        { 11, 0, "GUITAR / BASS", 13, 0 },
        { 11, 1, "GUITAR / BASS", 13, 1 },
        { 11, 2, "GUITAR / BASS", 14, 1 },
        { 12, 2, "DRUM / PERC", 16, 0 },
        { 12, 1, "DRUM / PERC", 15, 0 },
        { 13, 1, "MISC: Acoustic", 20, 0 },
        { 13, 2, "MISC: Electric", 20, 0 },
        { 14, 1, "FM: Acoustic", 14, 1 },
        { 20, 3, "20", 20, 3 },
        { -2, 0, "-2", -2, 0 },
    };

    LCD_Comp lcd (0, 212, 104);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.m) + "/" + juce::String (c.s));
        // The shown number and the strings stay fixed, so only the pair changes between rows.
        lcd.setContent (1, c.m, c.s, "", "", "", "");
        EXPECT_EQ (lcd.getCategoryText(), juce::String (c.text));
        EXPECT_EQ (LCD_Comp::getCategoryCell (c.m, c.s), juce::Point<int> (c.column, c.row));
    }
}

TEST (LcdCompTest, TouchCodes)
{
    // Change messages are delivered asynchronously and may be merged into one callback, so the
    // test only expects the count to pass zero.
    struct Counter : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } counter;

    struct Case { float scale; float x, y; int code; };
    // Scale changes the code a point gets: (70, 40) gives 502 at scale 1 but 501 at scale 2.
    const Case cases[] {
        { 1.0f, 70, 10, 503 }, { 1.0f, 70, 40, 502 }, { 1.0f, 20, 10, 501 }, { 1.0f, 20, 33, 502 },
        { 1.0f, 62, 32, 501 }, { 2.0f, 70, 40, 501 }, { 2.0f, 130, 40, 503 }, { 2.0f, 20, 70, 502 },
    };

    // Built at size 0 × 0, because the small kind takes its own fixed size anyway.
    LCD_Comp lcd (LCD_Comp::smallKind, 0, 0);
    lcd.addChangeListener (&counter);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.x) + ", " + juce::String (c.y) + " × " + juce::String (c.scale));
        lcd.scale = c.scale;
        press (lcd, c.x, c.y);
        EXPECT_EQ (lcd.touchCode, c.code);
        EXPECT_TRUE (lcd.isPressed());
        // Every release, wherever it lands, sets 506 and ends the pressed state.
        release (lcd, c.x, c.y);
        EXPECT_EQ (lcd.touchCode, 506);
        EXPECT_FALSE (lcd.isPressed());
    }
    // Pumps the message loop until at least one change callback arrives.
    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return counter.count > 0; }));

    // With wholeButton set, a point that gave 501 above now gives 507, and the display does not
    // take the pressed state.
    lcd.wholeButton = true;
    press (lcd, 20, 10);
    EXPECT_EQ (lcd.touchCode, 507);
    EXPECT_FALSE (lcd.isPressed());
    release (lcd, 20, 10);
    EXPECT_EQ (lcd.touchCode, 506);
    lcd.removeChangeListener (&counter);
}

TEST (LcdCompTest, LargeDisplayDrawsTheCategoryCellAndNothingOutsideTheSheet)
{
    const auto sheet = getEmbeddedImage ("lcd_category_sheet.png");
    ASSERT_TRUE (sheet.isValid());
    // Blocks until the shared sheet is decoded. Without this wait the display would paint plain
    // black, as the next test shows.
    ASSERT_TRUE (LcdSheet::getInstance()->waitUntilDecoded());

    LCD_Comp lcd (0, 212, 104);
    // Only the top 26 rows are compared, because the band below them is drawn on top of the cell.
    const auto cellArea = juce::Rectangle<int> (0, 0, 212, 26);   // above the band

    // Sheet cells are 424 × 208 and are drawn at half size into the 212 × 104 display. Each test
    // image is that one cell on black.
    const auto cellOf = [&] (int column, int row)
    {
        return WidgetTest::paintWith (212, 104, [&] (juce::Graphics& g)
        {
            g.fillAll (juce::Colours::black);
            g.drawImage (sheet, 0, 0, 212, 104, 424 * column, 208 * row, 424, 208);
        });
    };

    lcd.setContent (5, 1, 2, "", "", "", "");
    // The pair 1/2 maps to cell (1, 1). The tolerance of 3 allows for resampling differences from
    // the half-size draw.
    EXPECT_TRUE (WidgetTest::sameArea (WidgetTest::paint (lcd), cellArea, cellOf (1, 1), { 0, 0 }, 3));

    lcd.setContent (5, 11, 2, "", "", "", "");
    EXPECT_TRUE (WidgetTest::sameArea (WidgetTest::paint (lcd), cellArea, cellOf (14, 1), { 0, 0 }, 3));

    lcd.setContent (5, 25, 0, "", "", "", "");   // column 25 lies outside the sheet
    EXPECT_TRUE (WidgetTest::allPixelsAre (WidgetTest::paint (lcd), cellArea, juce::Colours::black));
}

TEST (LcdCompTest, DisplaysShowPlainGlassUntilTheSheetIsDecodedThenTheirPictures)
{
    // Deleting the singleton means the next getInstance starts a fresh decode, as at start-up.
    LcdSheet::deleteInstance();   // as at start-up: nothing decoded yet

    const auto cellArea = juce::Rectangle<int> (0, 0, 212, 26);
    const auto stored = getEmbeddedImage ("lcd_category_sheet.png");
    const auto expected = [&] (juce::Rectangle<int> source)
    {
        return WidgetTest::paintWith (212, 104, [&] (juce::Graphics& g)
        {
            g.fillAll (juce::Colours::black);
            g.drawImage (stored, 0, 0, 212, 104, source.getX(), source.getY(), source.getWidth(), source.getHeight());
        });
    };

    LCD_Comp category (0, 212, 104), fixed (1, 212, 104);
    category.setContent (5, 1, 2, "", "", "", "");
    auto forgotten = std::make_unique<LCD_Comp> (0, 212, 104);

    // The first paints neither wait for the sheet nor draw any of it.
    for (auto* display : { &category, &fixed, forgotten.get() })
        EXPECT_TRUE (WidgetTest::allPixelsAre (WidgetTest::paint (*display), cellArea, juce::Colours::black));

    // Destroying this display before decoding finishes checks that the ready sheet skips it rather
    // than touching a deleted component.
    forgotten.reset();   // a display gone before the sheet is ready is skipped
    ASSERT_TRUE (LcdSheet::getInstance()->waitUntilDecoded());
    // Lets anything posted when decoding ends reach the remaining displays before they are painted
    // again.
    MessageLoop::pump (50);

    // Cell (1, 1) of the sheet is at (424, 208) in its pixels.
    EXPECT_TRUE (WidgetTest::sameArea (WidgetTest::paint (category), cellArea, expected ({ 424, 208, 424, 208 }), { 0, 0 }, 3));
    // The fixed-picture kinds draw their stored area at full size: pixel for pixel.
    EXPECT_TRUE (WidgetTest::sameArea (WidgetTest::paint (fixed), cellArea, expected ({ 0, 104, 212, 104 }), { 0, 0 }, 0));
}
