/*
 * Checks the mixer page's strips, header slots, meters, layout, program text, row refresh routing
 * and the handling of control reports, which store into the parameter table, send bytes on the
 * fake ports and queue page requests. Each test gets a fresh page of the shared processor. The
 * report helper builds its event from a control's own fields, so the page sees exactly what that
 * control would send. Rows are numbered 16 × channel + control index throughout, so channel 5
 * control 9 is row 89.
 */
#include "performance/ChMixerComp.h"
#include "performance/MixButt.h"
#include "performance/Mixer_Channel.h"
#include "performance/NameSlot.h"
#include "performance/PerformancePagesSupport.h"
#include "performance/PerformanceTestSupport.h"
#include "performance/Vu_Meter.h"
#include "support/MessageLoop.h"
#include "widgets/OrbCont.h"
#include "widgets/WidgetTestSupport.h"

using WidgetTest::mouseAt;

namespace
{
    // Builds a fresh mixer page of the fixture's processor before every test and discards whatever
    // the build sent.
    class MixerPageTest : public PerformancePageTest
    {
    protected:
        void SetUp() override
        {
            // The page takes the processor by pointer; the fixture keeps ownership, and the page
            // must not outlive it.
            mixer = std::make_unique<ChMixerComp> (processor.get());
            // Clearing the ports here means each expectation on takeSentBytes sees only bytes
            // caused by the test itself.
            ports.takeSentBytes();
        }

        // The helper does no range check: p must be below the strip's 15 controls and channel
        // below 16.
        OrbCont& control (int channel, int p) { return *mixer->getStrip (channel)->controls[p]; }

        // What a control reports, handed to the page as the control would.
        void report (int channel, int p, int type, int value)
        {
            // The event carries the control's parameter number, number and channel, so the page
            // can route it just as a real report from that control.
            auto& c = control (channel, p);
            const auto event = makeEventCode (type, c.parameterNumber, c.number, c.channel, value);
            // Passing the control itself matters: the page also checks who reports, and a control
            // that is not one of the strips' own is ignored.
            mixer->controlChanged (&c, event);
        }

        std::unique_ptr<ChMixerComp> mixer;
    };
}

// Every strip must lay out its controls from one shared table, with bounds relative to the strip.
TEST_F (MixerPageTest, StripControlsFollowTheirTable)
{
    struct Case
    {
        // Fields: control index, bounds within the strip, value range, control type and whether it
        // counts as visible.
        int p;
        juce::Rectangle<int> bounds;
        int minimum, maximum, type;
        bool visible;
    };

    // Controls 11 to 13 sit at x = -100, outside the strip, yet still report themselves visible;
    // control 14 is checked apart as hidden.
    const Case cases[] = {
        {  0, {    2,    2, 54,  26 },   1, 2048, 202, true },
        {  1, {   12,   40, 34,  14 },   0,    1, 203, true },
        {  2, {   36,   64, 14,  12 },   0,    1, 101, true },
        {  3, {    2,   82, 54,  26 },   1, 2048, 202, true },
        {  4, {    2,  110, 54,  60 },   0,  100,   3, true },
        {  5, {   12,  170, 34,  11 },   0,    1, 203, true },
        {  6, {    2,  190, 54,  26 },   1, 2048, 202, true },
        {  7, {    2,  218, 54,  60 },   0,  120,   3, true },
        {  8, {   12,  278, 34,  14 },   0,    1, 203, true },
        {  9, {    2,  294, 54,  76 }, -64,   64,   3, true },
        { 10, {   14,  388, 42, 164 }, -96,   24,   4, true },
        { 11, { -100, -100, 10,  10 },   0, 2560,   0, true },
        { 12, { -100,  348, 30,  14 },   0,    1,   1, true },
        { 13, { -100,  368, 30,  14 },   0,    1,   1, true },
    };

    // The first, a middle and the last channel stand for all 16.
    for (int channel : { 0, 9, 15 })
    {
        auto& strip = *mixer->getStrip (channel);
        ASSERT_EQ (strip.controls.size(), 15);
        // Fifteen controls, 0 to 14, all bound to rows, even though only 0 to 13 are in the table
        // below.
        EXPECT_EQ (strip.highestBoundControl, 14);

        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (channel) + "/" + juce::String (c.p));
            auto& ctl = control (channel, c.p);
            EXPECT_EQ (ctl.getBounds(), c.bounds);
            EXPECT_EQ (ctl.getMinimum(), c.minimum);
            EXPECT_EQ (ctl.getMaximum(), c.maximum);
            EXPECT_EQ (ctl.getControlType(), c.type);
            EXPECT_EQ (ctl.isVisible(), c.visible);
            EXPECT_EQ (ctl.parameterNumber, c.p);
            EXPECT_EQ (ctl.channel, channel);
            // Every strip control carries number 15, whichever channel it belongs to.
            EXPECT_EQ (ctl.number, 15);
            EXPECT_EQ (ctl.valueColour, juce::Colour (0xffdddddd));
            // Bound row = 16 x channel + p, a channel parameter of that channel.
            const int row = ctl.channel * 16 + ctl.parameterNumber;
            // For example, channel 9 control 10 binds row 154, whose table entry names channel 9
            // and number 10.
            EXPECT_EQ (table().channel[row], channel);
            EXPECT_EQ (table().number[row], c.p);
        }

        EXPECT_FALSE (control (channel, 14).isVisible());
        // The three type-203 switches, ranged 0 to 1, each show the same three texts.
        EXPECT_EQ (control (channel, 1).valueTexts, juce::StringArray ({ "PRG", "PRE", "POST" }));
        EXPECT_EQ (control (channel, 5).valueTexts, juce::StringArray ({ "PRG", "PRE", "POST" }));
        EXPECT_EQ (control (channel, 8).valueTexts, juce::StringArray ({ "PRG", "PRE", "POST" }));
    }

    // Control 14 absorbs refreshes of row 14 but reports nothing to the page.
    report (3, 14, 1, 5);
    // Neither a request nor any bytes come from control 14.
    EXPECT_TRUE (mixer->requests.isEmpty());
    EXPECT_TRUE (ports.takeSentBytes().empty());
}

// Construction alone must size the page, load the skin images and cut each strip's face out of the
// background.
TEST_F (MixerPageTest, ConstructionPlacesHeaderStripsMeterAndSlots)
{
    EXPECT_EQ (mixer->getBounds().getWidth(), 944);
    EXPECT_EQ (mixer->getHeight(), 682);
    EXPECT_EQ (mixer->getHeader()->getBounds().getWidth(), 944);
    EXPECT_EQ (mixer->getHeader()->getHeight(), 88);
    // The background is wider than the page, 984 against 944.
    EXPECT_EQ (mixer->getBackground().getBounds(), juce::Rectangle<int> (0, 0, 984, 682));
    EXPECT_TRUE (model->feelAndLook.areMixerImagesLoaded());

    for (int i = 0; i < 16; ++i)
    {
        SCOPED_TRACE (i);
        auto& strip = *mixer->getStrip (i);
        // Slots are 58 wide on a 61-pixel pitch, so slot 15 starts at x = 915 with a 3-pixel gap
        // between slots.
        EXPECT_EQ (mixer->getHeader()->slots[i]->getBounds(), juce::Rectangle<int> (61 * i, 18, 58, 70));
        EXPECT_EQ (mixer->getHeader()->slots[i]->channel, i);
        EXPECT_EQ (strip.channel, i);
        EXPECT_TRUE (strip.isOpaque());
        EXPECT_EQ (strip.meter->getBounds(), juce::Rectangle<int> (8, 406, 5, 109));
        EXPECT_EQ (strip.categorySlot->getBounds(), juce::Rectangle<int> (0, 553, 58, 18));
        EXPECT_EQ (strip.categorySlot->getMode(), NameSlot::categorySlot);
        // The face is the page background's slice under the strip.
        ASSERT_EQ (strip.face.getBounds(), juce::Rectangle<int> (0, 0, 58, 570));
        // Corners and a middle point are sampled. At i = 2 the point (57, 569) is compared with
        // background pixel (179, 657), the strip lying 88 pixels down under the header.
        for (auto at : { juce::Point<int> (0, 0), { 30, 60 }, { 57, 569 } })
            EXPECT_EQ (strip.face.getPixelAt (at.x, at.y), mixer->getBackground().getPixelAt (61 * i + at.x, 88 + at.y));
    }

    // A second page of the same model takes the skin's images as they are.
    const auto texture = model->feelAndLook.getMixerImage (FeelAndLook::mixerTexture);
    // Building a second page must not reload the skin: the pixel data of the texture is compared
    // by pointer, not by content.
    ChMixerComp second (processor.get());
    EXPECT_EQ (model->feelAndLook.getMixerImage (FeelAndLook::mixerTexture).getPixelData(), texture.getPixelData());
}

// Strips span 973 pixels (15 × 61 + 58); below that width nothing moves, above it header and
// strips shift right by half the spare width.
TEST_F (MixerPageTest, LayoutCentresFromWidth973)
{
    struct Case { int width, xOffset; };
    // Offsets are (width − 973) / 2 rounded down: 1000 gives 13, 1024 gives 25, 1600 gives 313.
    const Case cases[] = { { 800, 0 }, { 972, 0 }, { 973, 0 }, { 1000, 13 }, { 1024, 25 }, { 1600, 313 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        mixer->setBoundsAndLayout (0, 64, c.width, 700);
        EXPECT_EQ (mixer->getBounds(), juce::Rectangle<int> (0, 64, c.width, 700));
        // The header keeps the full page width but moves by the same offset as the strips.
        EXPECT_EQ (mixer->getHeader()->getBounds(), juce::Rectangle<int> (c.xOffset, 0, c.width, 88));
        EXPECT_EQ (mixer->getStrip (0)->getBounds(), juce::Rectangle<int> (c.xOffset, 88, 58, 570));
        // Strip 15 lies 15 × 61 = 915 pixels right of strip 0.
        EXPECT_EQ (mixer->getStrip (15)->getBounds(), juce::Rectangle<int> (c.xOffset + 915, 88, 58, 570));
    }
}

TEST_F (MixerPageTest, ProgramTextIsPaddedToFourDigits)
{
    struct Case { int program; const char* text; };
    // Shorter numbers get leading zeros; a five-digit number is kept whole, not cut to four.
    const Case cases[] = { { 0, "0000" }, { 7, "0007" }, { 123, "0123" }, { 1234, "1234" }, { 12345, "12345" } };

    for (const auto& c : cases)
        EXPECT_EQ (ChMixerComp::programText (c.program), c.text);
}

TEST_F (MixerPageTest, ShowChannelProgramFillsBothSlotsAndRefreshesThirteenRows)
{
    // Channel 4's program edit supplies the name and the category and variant bytes.
    auto& edit = *model->store.programEdits[4];
    // 40 zeroed bytes; only the first 15 hold the name, so the rest of the name field stays zero.
    juce::MemoryBlock data (40, true);
    data.copyFrom ("Warm Pad Layers", 0, 15);
    data[30] = 11;   // GUITAR / BASS
    // Byte 31 is read as the variant.
    data[31] = 2;
    edit.data = data;

    // Every channel 4 row gets 1 except row 11, so a control later showing -1 proves it was never
    // refreshed.
    for (int p = 0; p < 16; ++p)
        table().setValue (4 * 16 + p, p == 11 ? 0 : 1);

    // A distinct value on the pan row shows that row 9 really came from the table.
    table().setValue (4 * 16 + 9, -20);
    // Row 75 is channel 4's program row; refreshing it shows the program and then refreshes the
    // channel's other rows from the table.
    mixer->showParameter (4 * 16 + 11, 77);

    auto& slot = *mixer->getHeader()->slots[4];
    EXPECT_EQ (slot.programText, "0077");
    EXPECT_EQ (slot.category, 11);
    EXPECT_EQ (slot.variant, 2);
    // The name splits at its second space: "Warm Pad" has 8 characters, so "Layers" goes to the
    // second line.
    EXPECT_EQ (slot.nameLine1, "Warm Pad");
    EXPECT_EQ (slot.nameLine2, "Layers");
    EXPECT_EQ (mixer->getStrip (4)->categorySlot->categoryText, "GUITAR / BASS");

    // Rows 0-10, 12 and 13 shown from the table; 11 and 14 left alone.
    EXPECT_EQ (control (4, 9).getValue(), -20);
    EXPECT_EQ (control (4, 4).getValue(), 1);
    EXPECT_EQ (control (4, 13).getValue(), 1);
    EXPECT_EQ (control (4, 11).getValue(), -1);   // never shown: below its minimum since setup
    EXPECT_EQ (control (4, 14).getValue(), -9);   // never set up

    // Data too short for the category and variant bytes: both 0; a negative byte names itself.
    edit.data = juce::MemoryBlock (31, true);
    // Byte 30 set, byte 31 missing: 31 bytes hold the category but not the variant.
    edit.data[30] = (char) 0xf6;
    // Called directly with the program row, just as showParameter routes row 75.
    mixer->showChannelProgram (4 * 16 + 11, 1);
    EXPECT_EQ (slot.category, 0xf6);
    EXPECT_EQ (slot.variant, 0);
    EXPECT_EQ (mixer->getStrip (4)->categorySlot->categoryText, "-10");
    // Twelve bytes hold neither category nor full name: category falls to 0 and the first name
    // line empties.
    edit.data = juce::MemoryBlock (12, true);
    mixer->showChannelProgram (4 * 16 + 11, 1);
    EXPECT_EQ (slot.category, 0);
    EXPECT_EQ (slot.nameLine1, "");
}

// The row number alone decides which control a refresh reaches.
TEST_F (MixerPageTest, RowRefreshRoutesByNumber)
{
    // Row 89 is channel 5's pan, whose range -64 to 64 takes -64 as it is.
    mixer->showParameter (5 * 16 + 9, -64);
    EXPECT_EQ (control (5, 9).getValue(), -64);
    EXPECT_FALSE (control (5, 9).getValueText().isEmpty());

    // The value is shown unclamped in the text, clamped on the control.
    mixer->showParameter (5 * 16 + 4, 150);
    // Control 4's maximum is 100, so 150 is clamped to it.
    EXPECT_EQ (control (5, 4).getValue(), 100);

    // Row 14 reaches the invisible control 14; row 15 and rows outside the table change nothing.
    mixer->showParameter (5 * 16 + 14, 3);
    EXPECT_FALSE (control (5, 14).getValueText().isEmpty());

    // Control 0 of channel 0 and slot 0 serve as witnesses that stray rows touch nothing.
    const auto before = control (0, 0).getValue();
    // Row 95 has no control behind it; -1 and rowCount lie outside the table.
    mixer->showParameter (5 * 16 + 15, 3);
    mixer->showParameter (-1, 3);
    mixer->showParameter (ParameterTable::rowCount, 3);
    EXPECT_EQ (control (0, 0).getValue(), before);
    // Slot 0 still shows the text it had after construction.
    EXPECT_EQ (mixer->getHeader()->slots[0]->programText, "BS1:0001");
}

// Each report type on each kind of control stores, sends and queues in its own way.
TEST_F (MixerPageTest, ControlReportsStoreSendAndQueue)
{
    // applied: value stored in the table and shown; sent: exact bytes on the ports; queued: one
    // page request.
    struct Case
    {
        const char* name;
        int channel, p, type, value;
        bool applied;
        Bytes sent;
        bool queued;
    };

    // Type 1 changes a value and type 7 steps the output switch; type 6 is stored only; type 2 and
    // release type 4 do nothing; type 3 on the insert slot only queues. The status byte's low
    // nibble is the channel, as MIDI control change is laid out.
    const Case cases[] = {
        { "insert slot wheel step",   5,  0, 1,  13, true,  sequenceOnWire (0xb5, 1, 0, 5, 0, 1, 13), true },
        { "output switch step",       2,  1, 7,   1, true,  sequenceOnWire (0xb2, 1, 0, 5, 0, 0, 1), false },
        { "FX allocation toggle",     7,  2, 6,   1, true,  {}, false },   // stored, not sent
        { "AUX 1 slot",               0,  3, 1,   4, true,  sequenceOnWire (0xb0, 1, 0, 5, 1, 1, 4), true },
        { "AUX 2 level drag",        15,  7, 1,  90, true,  sequenceOnWire (0xbf, 1, 0, 5, 0, 3, 90), false },
        { "AUX 2 slot",               9,  6, 1,   2, true,  sequenceOnWire (0xb9, 1, 0, 5, 2, 1, 2), true },
        { "pan drag",                 3,  9, 1, -12, true,  PerformanceTest::joined ({ { 0xb3, 10, 51 }, sequenceOnWire (0xb3, 1, 0, 1, 0, 22, -12) }), false },
        { "level fader drag",         3, 10, 1, -30, true,  sequenceOnWire (0xb3, 1, 0, 1, 0, 20, -30), false },
        { "hover on a level knob",    4,  4, 2,   0, false, {}, false },
        { "hover on the insert slot", 4,  0, 3,   0, false, {}, true },
        { "value box release",        4, 11, 4,   5, false, {}, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const int row = c.channel * 16 + c.p;
        // Zeroing the row first makes an unapplied report recognisable as 0.
        table().setValue (row, 0);
        mixer->requests.clearQuick();
        ports.takeSentBytes();

        report (c.channel, c.p, c.type, c.value);

        // Reports that are not applied leave the row at the 0 written above.
        EXPECT_EQ (table().value[row], c.applied ? c.value : 0);
        EXPECT_EQ (ports.takeSentBytes(), c.sent);

        if (c.applied)
        {
            EXPECT_EQ (control (c.channel, c.p).getValue(), c.value);
        }

        ASSERT_EQ (mixer->requests.size(), c.queued ? 1 : 0);

        if (c.queued)
        {
            // A queued request is type 12 with the control index as its number and the strip's
            // channel.
            EXPECT_EQ (mixer->requests[0], makeEventCode (12, 0, c.p, c.channel, 0));
        }
    }

    // A reporter that is not one of the strips' controls 0-13 is ignored.
    OrbCont stranger (model->orbResor);
    mixer->controlChanged (&stranger, makeEventCode (1, 3, 15, 0, 5));
    EXPECT_TRUE (ports.takeSentBytes().empty());
    EXPECT_TRUE (mixer->requests.isEmpty());
}

// Real mouse and wheel gestures on the controls must go through the same path as reports.
TEST_F (MixerPageTest, RealGesturesReachThePage)
{
    // Laid out and settled first so the controls have their real bounds before the gestures.
    mixer->setBoundsAndLayout (0, 0, 1024, 700);
    settle();

    // Wheel up on the insert slot of channel 5 showing 12.
    mixer->showChannelValue (5 * 16, 12);
    // One wheel notch up steps the value by one.
    WidgetTest::wheel (control (5, 0), 1.0f);
    EXPECT_EQ (table().value[5 * 16], 13);
    EXPECT_EQ (control (5, 0).getValue(), 13);
    ASSERT_EQ (mixer->requests.size(), 1);
    EXPECT_EQ (mixer->requests[0], makeEventCode (12, 0, 0, 5, 0));

    // At 2048 a further step reports nothing.
    mixer->requests.clearQuick();
    mixer->showChannelValue (5 * 16, 2048);
    // Bytes sent by the refresh are dropped so the check below sees only the wheel's effect.
    ports.takeSentBytes();
    WidgetTest::wheel (control (5, 0), 1.0f);
    EXPECT_TRUE (mixer->requests.isEmpty());
    EXPECT_TRUE (ports.takeSentBytes().empty());

    // A click on the insert output steps 0 -> 1 -> 0.
    auto& output = control (2, 1);
    mixer->showChannelValue (2 * 16 + 1, 0);
    // The switch ranges 0 to 1, so a second click wraps back to 0.
    for (int expected : { 1, 0 })
    {
        output.mouseDown (mouseAt (output, 5, 5));
        output.mouseUp (mouseAt (output, 5, 5));
        EXPECT_EQ (table().value[2 * 16 + 1], expected);
        EXPECT_EQ (output.getValue(), expected);
    }
    // Output switch clicks store and send but queue nothing, as in the report table.
    EXPECT_TRUE (mixer->requests.isEmpty());

    // A click on the FX allocation lamp toggles it.
    auto& allocation = control (6, 2);
    mixer->showChannelValue (6 * 16 + 2, 0);
    allocation.mouseDown (mouseAt (allocation, 5, 5));
    allocation.mouseUp (mouseAt (allocation, 5, 5));
    // A click on the lamp acts as the toggle report, type 6: stored in the table.
    EXPECT_EQ (table().value[6 * 16 + 2], 1);
}

// Presses on the header's program slots come out as page requests, one per click and in click
// order.
TEST_F (MixerPageTest, HeaderSlotClicksBecomePageRequestsInOrder)
{
    auto& slot3 = *mixer->getHeader()->slots[3];
    auto& slot9 = *mixer->getHeader()->slots[9];

    slot3.mouseDown (mouseAt (slot3, 10, 10));
    EXPECT_TRUE (slot3.isPressed());
    // Releasing far outside still completes the click: slot 3 still yields a request.
    slot3.mouseUp (mouseAt (slot3, 200, -40));   // released outside
    EXPECT_FALSE (slot3.isPressed());
    slot9.mouseDown (mouseAt (slot9, 10, 10));
    slot9.mouseUp (mouseAt (slot9, 10, 10));

    // Requests arrive through the message loop, so the test pumps until both are there.
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return mixer->requests.size() == 2; }));
    // Number 11 is the program row's control index, with the slot's channel.
    EXPECT_EQ (mixer->requests[0], makeEventCode (12, 0, 11, 3, 0));
    EXPECT_EQ (mixer->requests[1], makeEventCode (12, 0, 11, 9, 0));
    // The slot's own queue is emptied as its requests move to the page.
    EXPECT_TRUE (slot3.requests.isEmpty());

    // The category slots have no listener.
    auto& category = *mixer->getStrip (2)->categorySlot;
    category.mouseUp (mouseAt (category, 5, 5));
    settle();
    // settle gives a listener time to act; the count staying at 2 shows none did.
    EXPECT_EQ (mixer->requests.size(), 2);
}

// Events coming from outside apply only if they are type 1 or 7 and flagged as a refresh.
TEST_F (MixerPageTest, AppliedEventsAreTypesOneAndSevenWithRefreshOnly)
{
    struct Case { int type; bool refresh; bool applied; };
    // Type 1 without the refresh flag, and types 6 and 14 even with it, leave the table alone.
    const Case cases[] = { { 1, true, true }, { 7, true, true }, { 1, false, false }, { 6, true, false }, { 14, true, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.type) + (c.refresh ? " refresh" : ""));
        // The row starts at 1 so both an applied 17 and an untouched 1 can be told apart.
        table().setValue (8 * 16 + 3, 1);
        ports.takeSentBytes();
        // Parameter 3, number 0, channel 8, value 17: the AUX 1 slot of strip 8.
        mixer->applyParameterEvent (makeEventCode (c.type, 3, 0, 8, 17), c.refresh);
        EXPECT_EQ (table().value[8 * 16 + 3], c.applied ? 17 : 1);
        // An applied event sends the same sequence a report would have.
        EXPECT_EQ (ports.takeSentBytes(), c.applied ? sequenceOnWire (0xb8, 1, 0, 5, 1, 1, 17) : Bytes {});
        EXPECT_EQ (control (8, 3).getValue() == 17, c.applied);
        // Showing 1 again resets the control so the next case's check on 17 is not left over.
        mixer->showChannelValue (8 * 16 + 3, 1);
    }
}

// A changed value must repaint only its control, never the whole page.
TEST_F (MixerPageTest, StripControlRepaintsOnlyItsArea)
{
    mixer->setBoundsAndLayout (0, 0, 1024, 700);
    mixer->setVisible (true);
    // Installed after the page is visible, as the recorder requires.
    auto& recorder = RepaintRecorder::install (*mixer);

    mixer->showChannelValue (6 * 16 + 9, 10);
    const auto strip = mixer->getStrip (6)->getBounds();
    ASSERT_EQ (recorder.areas.size(), 1u);
    // The area is in page coordinates: the control's bounds moved by the strip's position.
    EXPECT_EQ (recorder.areas[0], control (6, 9).getBounds() + strip.getPosition());
    EXPECT_FALSE (recorder.wholeComponent);
}
