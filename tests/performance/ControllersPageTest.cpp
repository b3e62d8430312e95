/*
 * Tests the kontrols page: 27 controls bound to the selected channel's controller rows, sixteen
 * channel buttons and sixteen ChannelCntrClass cells, one per channel. Selecting a channel rebinds
 * the controls and reloads them from the parameter table. showValue sends an incoming row value to
 * the matching control when its channel is selected, and to that channel's cell. A moved control
 * sends a controller message through the test ports, which SetUp drains so each test sees only its
 * own bytes.
 */
#include "performance/ChannelCntrClass.h"
#include "performance/PerformancePagesSupport.h"
#include "performance/PerformanceTestSupport.h"
#include "performance/kontrols.h"
#include "support/MessageLoop.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbCont.h"
#include "widgets/WidgetTestSupport.h"

using WidgetTest::mouseAt;

namespace
{
    class ControllersPageTest : public PerformancePageTest
    {
    protected:
        void SetUp() override
        {
            // Channel 0 is selected, and the page is laid out 1024 x 704 at y 64.
            page = std::make_unique<kontrols> (processor.get());
            page->selectChannel (0);
            page->layOut (0, 64, 1024, 704);
            ports.takeSentBytes();
        }

        OrbCont& control (int k) { return *page->getControl (k); }
        int cell (int channel, int slot) { return page->getCell (channel)->getValue (slot); }

        // controllerRows hold channel 0's rows, and each channel adds 128. For example, row (9, 3)
        // is 327 + 384 = 711, which is controller 711 - 256 - 384 = 71.
        static int row (int k, int channel) { return controllerRows[k] + 128 * channel; }

        // The same 27 rows, in the same order, as the table's control-page list.
        static constexpr int controllerRows[27] { 268, 269, 278, 279, 280, 281, 282, 283, 284,
                                                  327, 329, 328, 335, 270, 273, 274, 259, 265,
                                                  336, 337, 338, 339, 341, 342, 343, 345, 346 };

        std::unique_ptr<kontrols> page;
    };
}

TEST_F (ControllersPageTest, LayoutAt1024)
{
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    // The design is 950 wide, so the origin is (1024 - 950) / 2 = 37. Control 0 sits 70 right of
    // the origin, and cell 0 sits 8 left of it, at 29.
    EXPECT_EQ (page->getOrigin(), juce::Point<int> (37, 4));
    EXPECT_EQ (control (9).getBounds(), juce::Rectangle<int> (93, 34, 62, 56));
    EXPECT_EQ (control (0).getBounds(), juce::Rectangle<int> (107, 108, 40, 162));
    EXPECT_EQ (control (18).getBounds(), juce::Rectangle<int> (105, 286, 40, 30));
    EXPECT_EQ (control (26).getBounds(), juce::Rectangle<int> (105 + 8 * 66, 286, 40, 30));
    // Button 15 sits 180 right of and 150 below button 0.
    EXPECT_EQ (page->getChannelButton (0)->getBounds(), juce::Rectangle<int> (731, 64, 50, 36));
    EXPECT_EQ (page->getChannelButton (15)->getBounds(), juce::Rectangle<int> (911, 214, 50, 36));

    const int xs[] = { 29, 273, 517, 761 };
    const int ys[] = { 372, 454, 536, 618 };

    // Cells form a 4 x 4 grid, spaced 244 apart across and 82 down.
    for (int c = 0; c < 16; ++c)
    {
        EXPECT_EQ (page->getCell (c)->getBounds(), juce::Rectangle<int> (xs[c % 4], ys[c / 4], 240, 79)) << c;
        EXPECT_EQ (page->getCell (c)->scale, 0.5f);
    }
}

TEST_F (ControllersPageTest, OriginAroundTheDesignWidth)
{
    struct Case { int width, x; };
    // The origin is (width - 950) / 2 truncated toward zero: 949 gives 0, 948 gives -1 and 800
    // gives -75.
    const Case cases[] = { { 952, 1 }, { 950, 0 }, { 949, 0 }, { 948, -1 }, { 800, -75 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        page->layOut (0, 64, c.width, 600);
        EXPECT_EQ (page->getOrigin().x, c.x);
        EXPECT_EQ (control (0).getX(), 70 + c.x);
        EXPECT_EQ (page->getCell (0)->getX(), c.x - 8);
    }
}

TEST_F (ControllersPageTest, ControlsAndButtonsAreBuiltAsDesigned)
{
    // Cap style of each of the nine faders.
    const int capStyles[] = { 2, 2, 1, 1, 0, 1, 0, 0, 1 };

    for (int k = 0; k < 27; ++k)
    {
        SCOPED_TRACE (k);
        auto& c = control (k);
        // Type 4 for faders 0 to 8, 3 for knobs 9 to 17 and 13 for switches 18 to 26. All share
        // group number 17, the controller rows' group.
        EXPECT_EQ (c.getControlType(), k < 9 ? 4 : (k < 18 ? 3 : 13));
        EXPECT_EQ (c.getMinimum(), 0);
        EXPECT_EQ (c.getMaximum(), 127);
        EXPECT_TRUE (c.isVisible());
        EXPECT_EQ (c.number, 17);

        if (k < 9)
        {
            EXPECT_EQ (c.capIndex, capStyles[k]);
            EXPECT_TRUE (c.isOpaque());   // draws its copy of the page
        }

        if (k >= 18)
        {
            // Switches are captioned 1 to 9.
            EXPECT_EQ (c.caption, juce::String (k - 17));
        }
    }

    for (int c = 0; c < 16; ++c)
    {
        EXPECT_EQ (page->getChannelButton (c)->getStyle(), OrbBut::selectableStyle);
        EXPECT_EQ (page->getChannelButton (c)->ledOn, c == 0);
    }
}

TEST_F (ControllersPageTest, SelectingAChannelRebindsAndShowsItsValues)
{
    for (int k = 0; k < 27; ++k)
        table().setValue (row (k, 3), k + 100);

    // A stored value outside 0 to 127 shows 0 on control 18, while its text keeps -5.
    table().setValue (row (18, 3), -5);
    page->selectChannel (3);

    for (int k = 0; k < 27; ++k)
    {
        SCOPED_TRACE (k);
        EXPECT_EQ (control (k).parameterNumber, row (k, 3));
        EXPECT_EQ (control (k).channel, 3);
        EXPECT_EQ (control (k).number, 17);
    }

    EXPECT_EQ (control (0).getValue(), 100);
    EXPECT_EQ (control (0).getValueText(), "100");
    EXPECT_EQ (control (18).getValue(), 0);
    EXPECT_EQ (control (18).getValueText(), "-5");

    for (int c = 0; c < 16; ++c)
        EXPECT_EQ (page->getChannelButton (c)->ledOn, c == 3);

    // The cells are not changed by a selection.
    EXPECT_EQ (cell (3, 0), 0);

    // Selecting the selected channel keeps its light and reloads the controls.
    table().setValue (row (0, 3), 7);
    page->selectChannel (3);
    EXPECT_TRUE (page->getChannelButton (3)->ledOn);
    EXPECT_EQ (control (0).getValue(), 7);
}

TEST_F (ControllersPageTest, ShowValueRoutesByChannelAndRow)
{
    page->selectChannel (2);

    struct Case
    {
        const char* name;
        int row, value;
        int control;      // the control that shows it, -1 none
        int cellChannel;  // the cell that shows it, -1 none
        int slot;
    };

    // Row 256 + 128 * 2 + 1 is channel 2's controller 1, and 256 + 128 * 7 + 50 is channel 7's
    // controller 50; none of the 27 controls shows either. Row 2 * 16 + 4 is channel 2's parameter
    // 4, a channel row, not a controller.
    const Case cases[] = {
        { "selected channel's fader",     row (2, 2),   90,  2,  2,  2 },
        { "selected channel's knob",      row (9, 2),   33,  9,  2, 20 },
        { "selected channel's switch",    row (26, 2), 127, 26,  2, 38 },
        { "selected channel's modwheel",  256 + 128 * 2 + 1, 5, -1, -1, 0 },
        { "other channel's drawbar",      row (2, 7),   64, -1,  7,  2 },
        { "other channel's knob",         row (13, 7),  11, -1,  7, 24 },
        { "other channel's switch",       row (20, 7),   1, -1,  7, 32 },
        { "other channel's unknown row",  256 + 128 * 7 + 50, 9, -1, -1, 0 },
        { "a channel parameter row",      2 * 16 + 4,   40, -1, -1, 0 },
        { "a row outside the table",      5000,         40, -1, -1, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case records all 27 control values first, so only the expected control may change.
        juce::Array<int> before;
        for (int k = 0; k < 27; ++k)
            before.add (control (k).getValue());

        page->showValue (c.row, c.value);

        for (int k = 0; k < 27; ++k)
            EXPECT_EQ (control (k).getValue(), k == c.control ? c.value : before[k]) << k;

        if (c.cellChannel >= 0)
        {
            EXPECT_EQ (cell (c.cellChannel, c.slot), c.value);
        }
    }

    // Nothing above touched channel 0's cell.
    for (int slot : { 0, 2, 20, 24, 32, 38 })
        EXPECT_EQ (cell (0, slot), 0);
}

TEST_F (ControllersPageTest, MovedControlsSendTheirControllerByteForByte)
{
    page->selectChannel (3);

    // Drag the BASS knob to 100: B3 47 64, stored in row 711, shown on the knob and the cell.
    auto& bass = control (9);
    // Control 9's row on channel 3 is 327 + 384 = 711, so its controller is 711 - 256 - 384 = 71,
    // hex 47. Channel 3 makes the status 0xB0 + 3.
    page->controlChanged (&bass, makeEventCode (1, bass.parameterNumber, bass.number, bass.channel, 100));
    EXPECT_EQ (ports.takeSentBytes(), (Bytes { 0xb3, 0x47, 0x64 }));
    EXPECT_EQ (table().value[711], 100);
    EXPECT_EQ (bass.getValue(), 100);
    EXPECT_EQ (bass.getValueText(), "100");
    EXPECT_EQ (cell (3, 20), 100);

    // A drawbar fader: controller 22 on channel 4.
    auto& drawbar = control (2);
    // Control 2's row on channel 0 is 278, so its controller is 278 - 256 = 22; on channel 3 only
    // the status changes.
    page->controlChanged (&drawbar, makeEventCode (1, drawbar.parameterNumber, drawbar.number, drawbar.channel, 45));
    EXPECT_EQ (ports.takeSentBytes(), (Bytes { 0xb3, 22, 45 }));

    // Other report types are ignored.
    page->controlChanged (&drawbar, makeEventCode (7, drawbar.parameterNumber, drawbar.number, drawbar.channel, 5));
    page->controlChanged (&drawbar, makeEventCode (2, drawbar.parameterNumber, drawbar.number, drawbar.channel, 5));
    EXPECT_TRUE (ports.takeSentBytes().empty());
    EXPECT_EQ (drawbar.getValue(), 45);
}

// Row (18, 0) is 336, controller 80. A click sends 127 only when the shown value is 0; from 127 or
// 64 it sends 0, and the control then shows what it sent.
TEST_F (ControllersPageTest, SwitchSendsItsMaximumOnlyFromItsMinimum)
{
    auto& eq = control (18);   // controller 80 of channel 0

    struct Case { int shown; Bytes sent; };
    const Case cases[] = { { 0, { 0xb0, 80, 127 } }, { 127, { 0xb0, 80, 0 } }, { 64, { 0xb0, 80, 0 } } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.shown);
        page->showValue (row (18, 0), c.shown);
        eq.mouseDown (mouseAt (eq, 20, 20));
        eq.mouseUp (mouseAt (eq, 20, 20));
        EXPECT_EQ (ports.takeSentBytes(), c.sent);
        EXPECT_EQ (eq.getValue(), c.sent[2]);
    }
}

// A button click selects at once, while a click on a cell selects through the message loop, so the
// test pumps the loop until the change arrives.
TEST_F (ControllersPageTest, ButtonsAndCellsSelectTheirChannel)
{
    auto& button = *page->getChannelButton (5);
    button.mouseDown (mouseAt (button, 10, 10));
    button.mouseUp (mouseAt (button, 10, 10));
    EXPECT_EQ (page->getSelectedChannel(), 5);

    auto& cell12 = *page->getCell (12);
    cell12.mouseDown (mouseAt (cell12, 100, 40));
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return page->getSelectedChannel() == 12; }));
    EXPECT_TRUE (page->getChannelButton (12)->ledOn);
    EXPECT_FALSE (page->getChannelButton (5)->ledOn);
}

TEST_F (ControllersPageTest, WheelPositionsGoToTheirChannelsCell)
{
    // Channels 16 and -1 are out of range and change no cell; the untouched cells keep pitch 64
    // and modulation 0.
    page->showPitchBend (0, 127);
    page->showModWheel (15, 99);
    page->showPitchBend (16, 10);
    page->showModWheel (-1, 10);

    EXPECT_EQ (cell (0, ChannelCntrClass::pitchSlot), 127);
    EXPECT_EQ (cell (15, ChannelCntrClass::modulationSlot), 99);

    for (int c = 1; c < 15; ++c)
    {
        EXPECT_EQ (cell (c, ChannelCntrClass::pitchSlot), 64);
        EXPECT_EQ (cell (c, ChannelCntrClass::modulationSlot), 0);
    }
}

TEST_F (ControllersPageTest, RefreshFillsEveryCellAndTheSelectedControls)
{
    // Each value is (c * 27 + k) % 128; channel 15's control 26, for example, gets 431 % 128 = 47.
    // Channel 0's values are just k, which the controls show afterwards.
    for (int c = 0; c < 16; ++c)
        for (int k = 0; k < 27; ++k)
            table().setValue (row (k, c), (c * 27 + k) % 128);

    page->refreshAllValues();

    for (int c = 0; c < 16; ++c)
        for (int k = 0; k < 27; ++k)
            ASSERT_EQ (cell (c, kontrols::cellSlot (k)), (c * 27 + k) % 128) << c << "/" << k;

    for (int k = 0; k < 27; ++k)
        EXPECT_EQ (control (k).getValue(), k);

    // With every value 0, every control shows 0 with the text "0".
    for (int k = 0; k < 27; ++k)
        table().setValue (row (k, 0), 0);

    page->refreshAllValues();

    for (int k = 0; k < 27; ++k)
    {
        EXPECT_EQ (control (k).getValue(), 0);
        EXPECT_EQ (control (k).getValueText(), "0");
    }
}

TEST_F (ControllersPageTest, CellValueRepaintsOnlyItsSlot)
{
    page->setVisible (true);
    auto& recorder = RepaintRecorder::install (*page);
    auto& cell5 = *page->getCell (5);

    page->showPitchBend (5, 100);
    page->showValue (row (4, 5), 30);

    // Pitch bend repaints slot 11's wheel area, and row (4, 5), a drawbar, repaints its column's
    // area. Both are offset by the cell's position in the page, and nothing else is repainted.
    ASSERT_EQ (recorder.areas.size(), 2u);
    EXPECT_EQ (recorder.areas[0], juce::Rectangle<int> (16, 31, 8, 40) + cell5.getPosition());
    EXPECT_EQ (recorder.areas[1], juce::Rectangle<int> (ChannelCntrClass::columnX (4), 25, 11, 52) + cell5.getPosition());
}

TEST_F (ControllersPageTest, FadersPaintTheirCopyOfThePageDesign)
{
    // The page design is 950 x 358, the width the origin is centred on.
    const auto design = page->renderBackground();
    ASSERT_EQ (design.getBounds(), juce::Rectangle<int> (0, 0, 950, 358));

    // Painted alone, a fader shows the design under it: its left column is
    // outside its track, cap and ticks.
    for (int k : { 0, 4, 8 })
    {
        SCOPED_TRACE (k);
        // Faders 0, 4 and 8 cover the first, middle and last columns. Each, painted alone, must
        // match the design at its own bounds within a tolerance of 3.
        const auto painted = WidgetTest::paint (control (k));
        const auto area = kontrols::designBounds (k);

        for (int y : { 2, 60, 120 })
            EXPECT_TRUE (WidgetTest::near (painted.getPixelAt (0, y), design.getPixelAt (area.getX(), area.getY() + y), 3)) << y;
    }
}
