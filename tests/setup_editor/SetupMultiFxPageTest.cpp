/*
 * Checks the multi-effects setup page built over the editor fixture's model. The fixture's `fill`
 * writes known values into the common data at the byte positions of either layout, and the page's
 * `refresh` is expected to read them back into its controls. The tests then cover which
 * per-channel controls show for a given zone count, how the half selector moves the eight-wide
 * columns, which edits go out to the ports, what a too-short common block shows, and how a click
 * is passed up. Selector changes and sends arrive through the message loop, so each test pumps it
 * before checking.
 */
#include "setup_editor/Setp_FX.h"

#include "SentEdits.h"
#include "SetupEditorFixture.h"
#include "setup_editor/SetupPageControls.h"

class SetupMultiFxPageTest : public SetupEditorTest
{
protected:
    // The three per-channel rows, so the visibility test can check every channel control of each
    // row in one loop.
    static constexpr int rows[] = {Setp_FX::allocationRow, Setp_FX::aux1SendRow, Setp_FX::aux2SendRow};

    // Byte positions of the newer layout, or of the older one.
    struct Layout
    {
        // Label that `SCOPED_TRACE` prints, so a failure names the layout it came from.
        const char* name;
        // Copied into the setup's `newFormat` flag, which tells the page which set of positions to
        // read.
        bool newer;
        // Byte position of the zone count, which decides how many channels are loaded and shown.
        int zoneCount;
        // Start positions of the 16-channel arrays: the allocation bytes are one per channel, the
        // two sends one 16-bit word per channel, so channel c of a send sits at start + 2 * c.
        int allocation, allocationExtra, aux1Send, aux2Send;
        // Byte positions of the two single groups, one per aux; each chain is a 16-bit word and
        // every other field is one byte.
        int override1, chain1, modulation1, output1, override2, chain2, modulation2, output2;
    };

    // Fills every field for all 16 channels, including those past the count of 10. This lets the
    // test see that channels 10 to 15 ignore their bytes. It loads the setup before writing
    // because loading replaces the common data.
    void fill (const Layout& layout)
    {
        loadSetup (10);
        setup().common->newFormat = layout.newer;
        auto& common = setup().common->data;
        RawBytes::write8 (common, layout.zoneCount, 10);

        for (int c = 0; c < 16; ++c)
        {
            RawBytes::write8 (common, layout.allocation + c, c % 2);
            RawBytes::write8 (common, layout.allocationExtra + c, 1);
            // Channel 0 gets -2 here, which lies below the control's floor, so the test can check
            // that the value is clamped.
            RawBytes::write16 (common, layout.aux1Send + 2 * c, 5 * c - 2);
            RawBytes::write16 (common, layout.aux2Send + 2 * c, 100 - c);
        }
        RawBytes::write8 (common, layout.override1, 1);
        RawBytes::write16 (common, layout.chain1, 300);
        RawBytes::write8 (common, layout.modulation1, 7);
        RawBytes::write8 (common, layout.output1, 2);
        RawBytes::write8 (common, layout.override2, 0);
        // 8192 and 200 sit at the top of what the page shows for the chain and the modulation; the
        // edit test below sends the same numbers.
        RawBytes::write16 (common, layout.chain2, 8192);
        RawBytes::write8 (common, layout.modulation2, 200);
        RawBytes::write8 (common, layout.output2, 1);
    }
};

TEST_F (SetupMultiFxPageTest, RefreshReadsEitherLayout)
{
    // The fields follow the struct in order. For example, the newer layout's allocation starts at
    // 70, its extra bytes 16 later at 86, the aux 1 sends 16 later at 102, and the aux 2 sends 32
    // bytes (16 words) after that at 134.
    const Layout layouts[] = {
        {"newer", true, 67, 70, 86, 102, 134, 301, 294, 312, 307, 303, 296, 313, 309},
        {"older", false, 49, 52, 68, 84, 116, 217, 212, 224, 221, 219, 214, 225, 223},
    };

    for (const auto& layout : layouts)
    {
        SCOPED_TRACE (layout.name);
        fill (layout);
        Setp_FX page (&model);
        page.refresh();

        auto value = [&page] (int index) { return page.controls[index]->getValue(); };
        EXPECT_EQ (value (Setp_FX::aux1Override), 1);
        EXPECT_EQ (value (Setp_FX::aux1Chain), 300);
        EXPECT_EQ (value (Setp_FX::aux1Modulation), 7);
        EXPECT_EQ (value (Setp_FX::aux1Output), 2);
        EXPECT_EQ (value (Setp_FX::aux2Override), 0);
        EXPECT_EQ (value (Setp_FX::aux2Chain), 8192);
        EXPECT_EQ (value (Setp_FX::aux2Modulation), 200);
        EXPECT_EQ (value (Setp_FX::aux2Output), 1);

        for (int c = 0; c < 16; ++c)
        {
            const auto loaded = c < 10;
            // Even channels store 0 and show 0. Odd channels store 1 with the extra byte 1 and are
            // expected to show 2. Channels at or past the count show 0.
            EXPECT_EQ (page.channelControl (Setp_FX::allocationRow, c).getValue(), loaded ? (c % 2 == 0 ? 0 : 2) : 0)
                << c;
            // Channel 0 stores -2 and shows -1; channel 3 stores 13 and shows 13. Unloaded
            // channels show -1.
            EXPECT_EQ (page.channelControl (Setp_FX::aux1SendRow, c).getValue(), loaded ? juce::jmax (-1, 5 * c - 2) : -1)
                << c;
            EXPECT_EQ (page.channelControl (Setp_FX::aux2SendRow, c).getValue(), loaded ? 100 - c : -1) << c;
        }
    }
}

TEST_F (SetupMultiFxPageTest, ChannelsBelowTheCountShowAndTheSelectorFromEight)
{
    // The selector is expected only from a count of 8 up, so 7 and 8 bracket the switch.
    struct Case
    {
        int zoneCount;
        bool selector;
    };
    for (const auto& c : {Case{6, false}, Case{7, false}, Case{8, true}, Case{12, true}})
    {
        SCOPED_TRACE (c.zoneCount);
        loadSetup (c.zoneCount);
        Setp_FX page (&model);

        EXPECT_EQ (page.controls.size(), (int) Setp_FX::controlTotal);
        EXPECT_EQ (page.halfSelector->isVisible(), c.selector);
        for (int channel = 0; channel < 16; ++channel)
            for (const auto row : rows)
                EXPECT_EQ (page.channelControl (row, channel).isVisible(), channel < c.zoneCount) << channel;
        // Walks the aux 1 singles by index, from `aux1Override` through `aux1Output`; they show
        // whatever the count is.
        for (int single = Setp_FX::aux1Override; single <= Setp_FX::aux1Output; ++single)
            EXPECT_TRUE (page.controls[single]->isVisible());
    }
}

TEST_F (SetupMultiFxPageTest, HalvesMoveTheColumnsAndFollowTheSelector)
{
    loadSetup (12);
    Setp_FX page (&model);

    // Only the eight channels of the selected half get on-page columns, and every other channel
    // parks at x -200. For example, with half 1, channel 9 is column 1: its allocation control
    // sits at 148 and its aux 2 send at 144. Visibility still follows the count of 12, not the
    // half.
    auto expectHalf = [&page] (int half)
    {
        EXPECT_EQ (page.channelHalf, half);
        for (int channel = 0; channel < 16; ++channel)
        {
            const auto column = channel - 8 * half;
            const auto shown = column >= 0 && column < 8;
            EXPECT_EQ (page.channelControl (Setp_FX::allocationRow, channel).getX(), shown ? 50 + 98 * column : -200);
            EXPECT_EQ (page.channelControl (Setp_FX::aux2SendRow, channel).getX(), shown ? 46 + 98 * column : -200);
            EXPECT_EQ (page.channelControl (Setp_FX::aux2SendRow, channel).getY(), 334);
            EXPECT_EQ (page.channelControl (Setp_FX::aux1SendRow, channel).isVisible(), channel < 12);
        }
    };
    expectHalf (0);

    // The selector reports its change by message, so the columns move only after the pump.
    page.halfSelector->step (1);
    MessageLoop::pump (10);
    expectHalf (1);

    // Two presses delivered as one message: the half still matches the selector.
    page.halfSelector->step (-1);
    // Both steps land before one pump, so the page must read the selector's final value rather
    // than count the messages.
    page.halfSelector->step (1);
    MessageLoop::pump (10);
    EXPECT_EQ (page.halfSelector->value, 1);
    expectHalf (1);

    page.halfSelector->step (-1);
    MessageLoop::pump (10);
    expectHalf (0);
}

TEST_F (SetupMultiFxPageTest, EditsGoOutOnTheirAddressesAndTheChainEndDoesNotWrap)
{
    loadSetup (16);
    Setp_FX page (&model);
    // Clears what loading and building sent, so only the edits below are compared.
    ports.clearSent();

    page.channelControl (Setp_FX::allocationRow, 2).stepValueWrapping();
    page.channelControl (Setp_FX::aux2SendRow, 15).changeValueAndSend (100);
    page.controls[Setp_FX::aux2Output]->stepValueWrapping();
    page.controls[Setp_FX::aux1Chain]->changeValueAndSend (8192);
    page.controls[Setp_FX::aux2Modulation]->changeValueAndSend (300);
    MessageLoop::pump (10);

    // Edits go out in the order they were made. The chain's 8192 goes out as 8191 and the
    // modulation's 300 as 255, both held at the top of the range rather than wrapped.
    const std::vector<SentEdit> expected{edit (6, 0, 1, 2, 0, 1), edit (6, 0, 1, 15, 3, 100), edit (6, 0, 0, 0, 5, 1),
                                         edit (6, 0, 0, 0, 0, 8191), edit (6, 0, 0, 0, 7, 255)};
    EXPECT_EQ (sentEdits (ports), expected);
    EXPECT_EQ (page.controls[Setp_FX::aux1Chain]->getValue(), 8192) << "the screen keeps the chain's number";
    // Value edits are sent directly, so none of them raises an event to the page's owner.
    EXPECT_TRUE (page.events.isEmpty());
}

TEST_F (SetupMultiFxPageTest, CommonDataTooShortForTheCountShowsTheSinglesOnly)
{
    loadSetup (10);
    // Cutting the common data to 60 bytes leaves too few bytes for the channel arrays at the count
    // of 10.
    setup().common->data.setSize (60);
    Setp_FX page (&model);
    page.refresh();

    EXPECT_FALSE (page.halfSelector->isVisible());
    for (int channel = 0; channel < 16; ++channel)
        EXPECT_FALSE (page.channelControl (Setp_FX::allocationRow, channel).isVisible());
    EXPECT_TRUE (page.controls[Setp_FX::aux2Chain]->isVisible());
    // With its bytes missing, a single reads 0 and a send reads -1, the same as an unloaded
    // channel.
    EXPECT_EQ (page.controls[Setp_FX::aux2Chain]->getValue(), 0);
    EXPECT_EQ (page.channelControl (Setp_FX::aux1SendRow, 0).getValue(), -1);
}

TEST_F (SetupMultiFxPageTest, AClickGoesUpWithItsIndex)
{
    loadSetup (16);
    Setp_FX page (&model);

    // Channel controls sit in `controls` at their row's index plus the channel, so `aux2SendRow +
    // 11` is channel 11's aux 2 send; the loop also covers a single for contrast.
    for (const int index : {(int) Setp_FX::aux1Chain, Setp_FX::aux2SendRow + 11})
    {
        page.events.clear();
        page.controls[index]->postClickEvent();
        MessageLoop::pump (10);
        // Each click must yield exactly one list-request event, with `clickedIndex` naming the
        // control that posted it.
        ASSERT_EQ (page.events.size(), 1);
        EXPECT_EQ (SetupPageControls::eventType (page.events[0]), TesCont::listRequestEvent);
        EXPECT_EQ (page.clickedIndex, index);
    }
}
