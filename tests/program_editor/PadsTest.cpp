/*
 * Checks the pads panel the program editor opens from its PADS button. User edits of panel-wide
 * and per-pad controls go out as one controller sequence on the page's channel, and pad settings
 * written into the channel's edit buffer refresh both the values and which parts show. The scroll
 * bar is checked to move whole rows of pads. PadsTest opens the panel on a channel with a
 * one-layer program, then fakes arriving settings by filling padData, appending padsChanged and
 * pumping messages. openPads must come first, because the panel exists only after PADS is pressed.
 */
#include "program_editor/ProgramEditFixture.h"

#include "program_editor/Pad_Cntrol.h"
#include "program_editor/Pad_Edit.h"
#include "widgets/LscrollClass.h"
#include "widgets/OrbBut.h"

namespace
{
    class PadsTest : public ProgramEditTest
    {
    protected:
        // Pressing PADS creates the panel and sends a request, which is dropped so each test sees
        // only its own traffic.
        void openPads (int channel)
        {
            loadProgram (channel, program (1));
            open (channel);
            page->buttons[ProgramEdit::padsPosition]->mouseDown (WidgetTest::mouseAt (*page->buttons[ProgramEdit::padsPosition], 5, 5));
            ports.takeSentBytes();
        }

        Pad_Edit& panel() { return *page->padPanel; }

        // Pad settings arriving for a channel, as the model announces them.
        void padSettingsArrive (int channel, std::initializer_list<std::pair<int, int>> bytes, int size = 400)
        {
            // Every byte not listed stays 0, and a size below 400 lets a test check how short
            // settings are grown; the panel sees the data only after settleMessages.
            auto& pads = edit (channel).padData;
            pads.clearQuick();
            pads.insertMultiple (0, 0, size);

            for (const auto& [position, value] : bytes)
                pads.set (position, (juce::uint8) value);

            edit (channel).changedParts.append (ObjProgramEditClass::padsChanged);
            edit (channel).sendChangeMessage();
            settleMessages();
        }

        // Positions come back in ascending order, so each expected list must be in that order too.
        std::vector<int> visiblePanelControls()
        {
            std::vector<int> visible;
            for (int p = 0; p < Pad_Edit::controlCount; ++p)
                if (panel().control (p)->isVisible())
                    visible.push_back (p);
            return visible;
        }
    };
}

TEST_F (PadsTest, UserEditsSendThePadSettingsAddressWithThePadNumber)
{
    struct Case
    {
        const char* what;
        int pad, position, userValue;
        int d, e;
    };

    // In these rows the fourth number is 0 for panel-wide controls and the pad index for pad
    // controls; the fifth is 32 to 36 for the panel controls and 37 plus the control position for
    // pad controls, so pad 5 velocity 8 at position 15 gives 52.
    const Case cases[] = {
        { "pads program", -1, Pad_Edit::padsProgram, 1000, 0, 33 },
        { "pads channel", -1, Pad_Edit::padsChannel, 5, 0, 34 },
        { "velocity mode", -1, Pad_Edit::velocityMode, 64, 0, 35 },
        { "single pad mode", -1, Pad_Edit::singlePadMode, 1, 0, 36 },
        { "pad 1 note 1", 0, 0, 60, 0, 37 },
        { "pad 5 note 3", 4, 2, 62, 4, 39 },
        { "pad 5 velocity 8", 4, 15, 100, 4, 52 },
        { "pad 16 note 8", 15, 7, -1, 15, 44 },
        { "pads control", -1, Pad_Edit::padsControl, 0, 0, 32 },
    };

    constexpr int channel = 9;
    openPads (channel);
    // Mode 2 at byte 19 is sent first, because the modes test shows the pads are visible only in
    // mode 2.
    padSettingsArrive (channel, { { 19, 2 } });

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto& control = c.pad < 0 ? *panel().control (c.position) : *panel().pad (c.pad)->control (c.position);
        userSets (control, c.userValue);
        EXPECT_EQ (ports.takeSentBytes(), sequenceOnWire (0xB0 + channel, 1, 0, 7, c.d, c.e, c.userValue));
    }
}

TEST_F (PadsTest, RefreshShowsThePadSettings)
{
    openPads (2);
    // Byte 19 gives mode 2, byte 27 0xff gives channel -1, bytes 22 and 23 form 0x0110 = 272, byte
    // 287 0xff gives velocity mode -1, and pad 16's note bytes start at 28 + 8 * 15 = 148.
    padSettingsArrive (2, { { 19, 2 }, { 27, 0xff }, { 22, 0x01 }, { 23, 0x10 }, { 287, 0xff }, { 291, 1 },
                            { 28 + 8 * 15, 0xff }, { 28 + 8 * 15 + 7, 0x80 }, { 276, 90 }, { 283, 0xfe },
                            { 28 + 8 * 4 + 2, 64 } });

    EXPECT_EQ (panel().control (Pad_Edit::padsControl)->getValue(), 2);
    EXPECT_EQ (panel().control (Pad_Edit::padsChannel)->getValue(), -1);
    EXPECT_EQ (panel().control (Pad_Edit::padsProgram)->getValue(), 272);
    EXPECT_EQ (panel().control (Pad_Edit::velocityMode)->getValue(), -1);
    EXPECT_EQ (panel().control (Pad_Edit::singlePadMode)->getValue(), 1);

    auto& last = *panel().pad (15);
    EXPECT_EQ (last.control (0)->getValue(), -1);
    EXPECT_EQ (last.control (0)->getValueText(), "None");
    EXPECT_EQ (last.control (7)->getValue(), 127);   // 0x80 reads as 128
    EXPECT_EQ (last.control (8)->getValue(), 90);
    EXPECT_EQ (last.control (15)->getValue(), 1);    // -2 clamped
    EXPECT_EQ (panel().pad (4)->control (2)->getValue(), 64);

    // Every control of the last pad carries the page's channel, 2.
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ (last.control (p)->channel, 2);
}

TEST_F (PadsTest, ShortPadSettingsAreGrownAndShowZerosBeyondTheirEnd)
{
    openPads (0);
    // Only 30 bytes arrive; they must be grown to 400, and every position past the end reads as 0.
    padSettingsArrive (0, { { 19, 2 }, { 27, 3 }, { 29, 61 } }, 30);

    EXPECT_EQ (edit (0).padData.size(), 400);
    EXPECT_EQ (panel().control (Pad_Edit::padsControl)->getValue(), 2);
    EXPECT_EQ (panel().control (Pad_Edit::padsChannel)->getValue(), 3);
    EXPECT_EQ (panel().pad (0)->control (1)->getValue(), 61);
    EXPECT_EQ (panel().pad (0)->control (2)->getValue(), 0);
    EXPECT_EQ (panel().pad (15)->control (15)->getValue(), 1);   // 0 clamped to the velocity's range
}

// A mode shows the same parts however it was reached: by the instrument's
// settings, by the user stepping "Pads Control" there from another mode, or,
// for the start values, by opening the panel before the instrument answers.
TEST_F (PadsTest, PartsShowByModeHoweverItWasReached)
{
    struct Case
    {
        int mode, channel, velocityMode;
        std::vector<int> visible;
        bool pads, velocities;
    };

    using P = Pad_Edit;
    // Each row sets byte 19 (mode), byte 27 (channel) and byte 287 (velocity mode); in these rows
    // the program shows only for channels 0 and 16, and the velocity column only for velocity mode
    // 0xff.
    const Case cases[] = {
        { 0xff, 3, 0xff, { P::padsControl }, false, true },
        { 0, 0xff, 10, { P::padsControl }, false, false },
        { 1, 3, 10, { P::padsControl }, false, false },
        { 2, 0xff, 10, { P::padsControl, P::padsChannel, P::velocityMode, P::singlePadMode }, true, false },
        { 2, 0, 0xff, { P::padsControl, P::padsChannel, P::padsProgram, P::velocityMode, P::singlePadMode }, true, true },
        { 2, 16, 0, { P::padsControl, P::padsChannel, P::padsProgram, P::velocityMode, P::singlePadMode }, true, false },
    };

    const auto expectShows = [this] (const Case& c, const std::string& way)
    {
        SCOPED_TRACE (way);
        EXPECT_EQ (visiblePanelControls(), c.visible);
        EXPECT_EQ (panel().pad (0)->isVisible(), c.pads);
        EXPECT_EQ (panel().pad (15)->isVisible(), c.pads);
        EXPECT_EQ (panel().getScrollBar()->isVisible(), c.pads);
        EXPECT_EQ (panel().pad (7)->control (8)->isVisible(), c.velocities);
        // Pad 7's first control must stay visible in every mode, including those where the pad
        // itself is hidden.
        EXPECT_TRUE (panel().pad (7)->control (0)->isVisible());
    };

    openPads (1);
    // The start values: "Switch", the current channel, velocity per note.
    expectShows ({ 0xff, 0xff, 0xff, { P::padsControl }, false, true }, "opened, before the instrument answers");
    userSets (*panel().control (P::padsControl), 2);
    settleMessages();
    expectShows ({ 2, 0xff, 0xff, { P::padsControl, P::padsChannel, P::velocityMode, P::singlePadMode }, true, true },
                 "opened, then stepped to \"Note/Chords\"");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "mode " << c.mode << ", channel " << c.channel);
        padSettingsArrive (1, { { 19, c.mode }, { 27, c.channel }, { 287, c.velocityMode } });
        expectShows (c, "from the instrument");

        // The int8 cast turns 0xff into -1, so mode matches the -1..2 range of from, and from &
        // 0xff turns -1 back into 0xff when written as a byte.
        const int mode = (juce::int8) c.mode;
        for (int from = -1; from <= 2; ++from)
        {
            if (from == mode)
                continue;

            padSettingsArrive (1, { { 19, from & 0xff }, { 27, c.channel }, { 287, c.velocityMode } });
            userSets (*panel().control (P::padsControl), mode);
            settleMessages();
            expectShows (c, "stepped there from mode " + std::to_string (from));
        }
    }
}

// A user's own changes take effect without new settings: velocity mode -1 shows the per-pad
// velocity controls, channel 0 shows the program control, and mode 0 hides the pads, the scroll
// bar and every panel control except padsControl.
TEST_F (PadsTest, UserModeChangesShowAndHideAtOnce)
{
    openPads (1);
    padSettingsArrive (1, { { 19, 2 }, { 27, 0xff }, { 287, 10 } });

    userSets (*panel().control (Pad_Edit::velocityMode), -1);
    settleMessages();
    EXPECT_TRUE (panel().pad (3)->control (12)->isVisible());

    userSets (*panel().control (Pad_Edit::padsChannel), 0);
    settleMessages();
    EXPECT_TRUE (panel().control (Pad_Edit::padsProgram)->isVisible());

    userSets (*panel().control (Pad_Edit::padsControl), 0);
    settleMessages();
    EXPECT_EQ (visiblePanelControls(), std::vector<int> { Pad_Edit::padsControl });
    EXPECT_FALSE (panel().pad (0)->isVisible());
    EXPECT_FALSE (panel().getScrollBar()->isVisible());
}

TEST_F (PadsTest, ScrollingMovesWholeRowsOfPads)
{
    struct Case
    {
        int position, eventCode;
        int rowY[4];
    };

    // Pads sit in four columns 224 apart from x 12, with rows at 110, 392, 674 and 956; rows
    // scrolled off are parked at -3000 and -2000. Position 375 keeps the top row, 376 moves one
    // row, 399 while still changing shows the top layout, and 800 and 1300 both stop two rows
    // down.
    const Case cases[] = {
        { 375, LscrollClass::releasedCode, { 110, 392, 674, 956 } },
        { 376, LscrollClass::releasedCode, { -3000, 110, 392, 674 } },
        { 399, LscrollClass::changing, { 110, 392, 674, 956 } },
        { 800, LscrollClass::releasedCode, { -3000, -2000, 110, 392 } },
        { 1300, LscrollClass::releasedCode, { -3000, -2000, 110, 392 } },
    };

    openPads (0);
    auto& bar = *panel().getScrollBar();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.position);
        bar.value = c.position;
        bar.eventCode = c.eventCode;
        panel().changeListenerCallback (&bar);

        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ (panel().pad (4 * row + column)->getBounds(),
                           juce::Rectangle<int> (12 + 224 * column, c.rowY[row], 218, 276));
    }
}

// The panel stays on the page's channel when the keyboard's channel moves.
TEST_F (PadsTest, KeyboardChannelChangeLeavesThePanelOnThePagesChannel)
{
    openPads (5);
    model->keyboardChannel = 12;
    // Channel 11's settings arrive first; if the panel followed that channel, channel 5's later
    // settings would not show, and pad 3 would not read 48.
    padSettingsArrive (11, { { 19, 1 } });
    padSettingsArrive (5, { { 19, 2 }, { 28 + 8 * 2, 48 } });

    EXPECT_EQ (panel().control (Pad_Edit::padsControl)->getValue(), 2);
    EXPECT_EQ (panel().pad (2)->control (0)->getValue(), 48);

    userSets (*panel().pad (2)->control (0), 50);
    // Status 0xB5 is a controller change on channel 5, and 2, 37 match pad 3 note 1 in the first
    // test's table.
    EXPECT_EQ (ports.takeSentBytes(), sequenceOnWire (0xB5, 1, 0, 7, 2, 37, 50));
}
