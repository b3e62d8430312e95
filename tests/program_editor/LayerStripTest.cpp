/*
 * Tests the layer strip of the program edit page: one row per layer whose controls show that
 * layer's bytes, what user edits send, placeholder names, the row count and scroll bar, the second
 * key map's flag, key zone ordering, key strip x positions, and scrolling by bar and wheel. Each
 * test loads a program into an edit buffer, patches layer bytes and opens the page before reading
 * rows.
 */
#include "program_editor/ProgramEditFixture.h"

#include "program_editor/ButtonLayerClass.h"
#include "program_editor/LayerSumCont.h"
#include "widgets/LscrollClass.h"

namespace
{
    using Row = ButtonLayerClass;

    class LayerStripTest : public ProgramEditTest
    {
    protected:
        LayerSumCont& list() { return *page->layerList; }
        Row& row (int i) { return *list().row (i); }

        int visibleRows()
        {
            int n = 0;
            for (int i = 0; i < LayerSumCont::rowCount; ++i)
                n += row (i).isVisible() ? 1 : 0;
            return n;
        }

        // Writes 20 bytes at offset 290, padding with zeros past the name, not with blanks.
        void setLayerName (int channel, int layer, const juce::String& name)
        {
            for (int i = 0; i < 20; ++i)
                setLayerByte (channel, layer, 290 + i, i < name.length() ? (int) name[i] : 0);
        }
    };
}

TEST_F (LayerStripTest, UserEditsSendTheLayersAddress)
{
    struct Case
    {
        int position, userValue;
        // c, d and e are the last three address values the wire sequence must carry for that
        // control.
        int c, d, e;
    };

    const Case cases[] = {
        { Row::keyMap1, 300, 10, 0, 10 },
        { Row::keyMap2, 12, 10, 0, 7 },
        { Row::level, -20, 11, 0, 1 },
        { Row::keyZoneLow, 36, 1, 0, 3 },
        { Row::keyZoneHigh, 96, 1, 0, 4 },
    };

    constexpr int channel = 6, layer = 2;
    loadProgram (channel, program (4));
    open (channel);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.position);
        userSets (*row (layer).control (c.position), c.userValue);
        // The status is 0xB0 plus the channel, so channel 6 sends 0xB6.
        EXPECT_EQ (ports.takeSentBytes(), sequenceOnWire (0xB0 + channel, 2, layer, c.c, c.d, c.e, c.userValue));
    }
}

TEST_F (LayerStripTest, RowsShowTheirLayersBytes)
{
    loadProgram (0, program (2));
    // Bytes 142 and 143 form keyMap1 with the high byte first, so 0x01, 0x05 gives 261; bytes 138
    // and 139 give keyMap2 9.
    setLayerByte (0, 1, 142, 0x01);
    setLayerByte (0, 1, 143, 0x05);
    setLayerByte (0, 1, 138, 0x00);
    setLayerByte (0, 1, 139, 0x09);
    // 0xf4 read as signed is -12.
    setLayerByte (0, 1, 208, 0xf4);
    setLayerByte (0, 1, 2, 24);
    setLayerByte (0, 1, 3, 0x80);
    // Zero padding ends the name, so it shows as Warm Pad with nothing after.
    setLayerName (0, 1, "Warm Pad");
    open (0);

    auto& r = row (1);
    EXPECT_EQ (r.control (Row::keyMap1)->getValue(), 261);
    EXPECT_EQ (r.control (Row::keyMap2)->getValue(), 9);
    EXPECT_EQ (r.control (Row::level)->getValue(), -12);
    EXPECT_EQ (r.control (Row::keyZoneLow)->getValue(), 24);
    EXPECT_EQ (r.control (Row::keyZoneHigh)->getValue(), 1);   // -128 clamped
    EXPECT_EQ (r.layerName, "Warm Pad");

    for (int p = 0; p < Row::controlCount; ++p)
    {
        EXPECT_EQ (r.control (p)->channel, 0);
        EXPECT_EQ (r.control (p)->addressB, 1);
    }
}

TEST_F (LayerStripTest, PlaceholderNamesShowTheKeyMap)
{
    struct Case
    {
        juce::String stored, shown;
    };

    const auto keyMapText = [this] { return row (0).control (Row::keyMap1)->getValueText(); };

    // A 20-character placeholder or 20 blanks falls back to the key map's text; one character
    // shorter, with zero padding after it, shows as stored.
    const Case cases[] = {
        { "LayerNameHere0123456", "" },
        { juce::String::repeatedString (" ", 20), "" },
        { "LayerNameHere012345", "LayerNameHere012345" },
        { "Bass", "Bass" },
    };

    for (const auto& c : cases)
    {
        loadProgram (0, program (1));
        setLayerName (0, 0, c.stored);
        open (0);
        EXPECT_EQ (row (0).layerName, c.shown.isEmpty() ? keyMapText() : c.shown) << c.stored;
    }

    // layerNameOf gives an empty name here, not the map text passed to it.
    EXPECT_EQ (Row::layerNameOf (program (1), "map"), "");
}

TEST_F (LayerStripTest, RowCountAndScrollBarFollowTheLayerCount)
{
    struct Case
    {
        int countByte, rows;
        bool bar;
        int maximum;
    };

    // Counts of 0, 0x80 and 0xff show no rows. From 8 rows on the bar appears, its maximum growing
    // 50 per row past 7: 8 gives 50, 32 gives 1250, and a count of 40 is capped at 32 rows.
    const Case cases[] = {
        { 0, 0, false, 0 },   { 0x80, 0, false, 0 }, { 0xff, 0, false, 0 }, { 1, 1, false, 0 },
        { 7, 7, false, 0 },   { 8, 8, true, 50 },    { 32, 32, true, 1250 }, { 40, 32, true, 1250 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.countByte);
        // Out-of-range counts get a one-layer program, so byte 60 alone carries the count under
        // test.
        loadProgram (0, program (c.countByte > 32 || c.countByte < 1 ? 1 : c.countByte, { { 60, c.countByte } }));
        open (0);
        EXPECT_EQ (visibleRows(), c.rows);
        EXPECT_EQ (list().getScrollBar()->isVisible(), c.bar);
        if (c.bar)
        {
            EXPECT_EQ (list().getScrollBar()->maximum, c.maximum);
        }
    }
}

TEST_F (LayerStripTest, KeyMap2ShowsOnlyWithItsFlag)
{
    loadProgram (0, program (2));
    // Bit 0x20 of byte 7 shows keyMap2; 0xdf has every bit but that one, so row 1 hides it.
    setLayerByte (0, 0, 7, 0x20);
    setLayerByte (0, 1, 7, 0xdf);
    open (0);

    EXPECT_TRUE (row (0).control (Row::keyMap2)->isVisible());
    EXPECT_FALSE (row (1).control (Row::keyMap2)->isVisible());
}

// The shown range stays in order; the instrument hears only the moved end.
TEST_F (LayerStripTest, MovingOneKeyZoneEndPastTheOtherMovesTheOtherOnScreen)
{
    struct Case
    {
        int moved, value;
        int low, high;
    };

    // Each case starts at low 40 and high 60. A low pushed to 80 drags the high to 80, a high
    // pulled to 30 drags the low to 30, and moves that stay in order change one end only.
    const Case cases[] = {
        { Row::keyZoneLow, 80, 80, 80 },
        { Row::keyZoneLow, 50, 50, 60 },
        { Row::keyZoneHigh, 30, 30, 30 },
        { Row::keyZoneHigh, 40, 40, 40 },
    };

    for (const auto& c : cases)
    {
        loadProgram (3, program (1));
        setLayerByte (3, 0, 2, 40);
        setLayerByte (3, 0, 3, 60);
        open (3);

        userSets (*row (0).control (c.moved), c.value);
        settleMessages();

        EXPECT_EQ (row (0).control (Row::keyZoneLow)->getValue(), c.low);
        EXPECT_EQ (row (0).control (Row::keyZoneHigh)->getValue(), c.high);
        // Only the moved end goes out, with e 3 for the low end and 4 for the high end.
        EXPECT_EQ (ports.takeSentBytes(),
                   sequenceOnWire (0xB3, 2, 0, 1, 0, c.moved == Row::keyZoneLow ? 3 : 4, c.value));
    }
}

TEST_F (LayerStripTest, KeyStripPositions)
{
    // Octaves are 28 wide: 127 is note 7 of octave 10, giving 280 plus note 7's 16, and 12 starts
    // the next octave at 28.
    const std::pair<int, int> cases[] = { { 0, 0 }, { 1, 3 }, { 4, 8 }, { 11, 24 }, { 12, 28 }, { 127, 28 * 10 + 16 } };

    for (const auto& [note, x] : cases)
        EXPECT_EQ (Row::keyStripX (note), x) << note;
}

TEST_F (LayerStripTest, ScrollingFollowsTheBarAndSnapsOnRelease)
{
    struct Case
    {
        int position, eventCode, offset;
    };

    // Rows are 50 apart, as row 3 at 150 shows. While the bar is changing the offset follows it,
    // and on release it snaps to the nearest 50 with a tie going down: 75 to 50, 76 to 100.
    const Case cases[] = {
        { 75, LscrollClass::changing, 75 },      { 75, LscrollClass::releasedCode, 50 },
        { 76, LscrollClass::releasedCode, 100 }, { 1249, LscrollClass::releasedCode, 1250 },
        { 0, LscrollClass::releasedCode, 0 },
    };

    loadProgram (0, program (32));
    open (0);
    auto& bar = *list().getScrollBar();

    for (const auto& c : cases)
    {
        bar.value = c.position;
        bar.eventCode = c.eventCode;
        list().changeListenerCallback (&bar);
        EXPECT_EQ (list().scrollOffset, c.offset);
        EXPECT_EQ (row (3).getY(), 150 - c.offset);
    }

    // Reloading the channel scrolls back to the top.
    page->reloadChannel (0);
    EXPECT_EQ (list().scrollOffset, 0);
    EXPECT_EQ (bar.value, 0);
    EXPECT_EQ (row (3).getY(), 150);
}

TEST_F (LayerStripTest, TheWheelOverTheRowsScrollsThemAndTheThumbFollows)
{
    loadProgram (0, program (32));
    open (0);
    auto& bar = *list().getScrollBar();
    EXPECT_TRUE (bar.thumbShown);
    EXPECT_EQ (bar.getThumbSpan().getStart(), 0);

    for (int notch = 0; notch < 3; ++notch)
        WidgetTest::wheel (row (1), 1.0f);
    MessageLoop::pump (10);

    // Three notches scroll three wheel steps, and the thumb's start scales the offset over the
    // maximum into the track length the thumb leaves free.
    EXPECT_EQ (list().scrollOffset, 3 * bar.wheelStep);
    EXPECT_EQ (bar.getThumbSpan().getStart(), (bar.getHeight() - bar.thumbSize) * 3 * bar.wheelStep / bar.maximum);
}
