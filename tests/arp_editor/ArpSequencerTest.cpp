/*
 * Tests the arpeggiator sequencer lanes and the pane that stacks them. Lanes built on their own
 * check that drags change a step by the lane's scale and stop at its ends, that each drag event
 * sends the step to the address set in the model, that only the changed column repaints, and that
 * collapsed lanes paint value marks. Pane tests build a SeqArp_Cont and read back its rows, lane
 * bounds, expansion and scroll strip. Sent bytes come from the fixture's fake ports, so each case
 * clears or reads them in turn.
 */
#include "ArpEditorFixture.h"
#include "arp_editor/ArpSeq_Beat.h"
#include "arp_editor/ArpSeq_Dur.h"
#include "arp_editor/ArpSeq_Note.h"
#include "arp_editor/ArpSeq_Vel.h"
#include "arp_editor/SeqArp_Cont.h"
#include "widgets/ControlTestSupport.h"

namespace
{
    // Builds a lane on the model with 54-pixel columns for 16 steps. Kind 34 gives a note lane, 35
    // a velocity lane, 36 a duration lane, and any other kind a beat lane. When expanded, kinds up
    // to 35 are 294 high and the others 314. When collapsed they are 20 and 40, the same heights
    // the pane's rows show.
    std::unique_ptr<ArpSeqLane> makeLane (MidiCntrState& model, int kind, bool expanded = true)
    {
        std::unique_ptr<ArpSeqLane> lane;
        switch (kind)
        {
            case 34: lane = std::make_unique<ArpSeq_Note> (&model); break;
            case 35: lane = std::make_unique<ArpSeq_Vel> (&model); break;
            case 36: lane = std::make_unique<ArpSeq_Dur> (&model); break;
            default: lane = std::make_unique<ArpSeq_Beat> (&model); break;
        }
        const auto height = expanded ? (kind <= 35 ? 294 : 314) : (kind <= 35 ? 20 : 40);
        lane->setBounds (0, 0, 54 * 16, height);
        lane->setCollapsed (! expanded);
        lane->takeFreshColumnImage();
        lane->setStepCount (16);
        lane->setVisible (true);
        return lane;
    }

    // A list of count copies of value, used to give every step the same starting value.
    juce::Array<int> repeated (int value, int count)
    {
        juce::Array<int> values;
        values.insertMultiple (0, value, count);
        return values;
    }
}

TEST_F (ArpEditorTest, LaneDragsMoveByTheLanesScaleAndStopAtItsEnds)
{
    struct Case
    {
        int lane, start;
        float dx, dy;
        int expected;
    };

    // Each case drags from x 182, inside step 3's column (162 to 216), by dx, dy. On velocity, 43
    // pixels up adds 20, and sideways moves count too: 8 right adds 2 and 7 left subtracts 1. On
    // note, 44 pixels up adds 10 while 43 adds only 9. The last five cases push past the ends:
    // velocity stops at 127 and -128, note at 127, duration at 0 and beat at 64.
    const Case cases[] {
        { 35, 0, 0, -43, 20 },
        { 35, 0, 8, 0, 2 },
        { 35, 0, -7, 0, -1 },
        { 34, 0, 0, -44, 10 },
        { 34, 0, 0, -43, 9 },
        { 35, 100, 0, -1000, 127 },
        { 35, -100, 0, 1000, -128 },
        { 34, 0, 2000, 0, 127 },
        { 36, 50, 0, 1000, 0 },
        { 37, 60, 0, -1000, 64 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.lane) + " moved " + juce::String (c.dx) + ", " + juce::String (c.dy));
        auto lane = makeLane (model, c.lane);
        lane->loadSteps (repeated (c.start, 16));
        const juce::Point<float> from (54.0f * 3 + 20.0f, 150.0f);
        ControlTest::drag (*lane, from, from + juce::Point<float> (c.dx, c.dy));
        EXPECT_EQ (lane->getStepValue (3), c.expected);
    }
}

TEST_F (ArpEditorTest, EveryDragEventSendsTheStepAtTheTargetsAddress)
{
    struct Case
    {
        int target, index, lane, step, start;
        float dy;
        Bytes expected;
    };

    // Target and index go into the model's arp source and channel, which choose the address in the
    // expected bytes. Each expected sequence ends with the step, the lane kind and the value after
    // the move. For example, 3 pixels down on velocity from 0 gives -1. A drag with dy 0 still
    // sends the unchanged starting value, as with 100 on the duration lane.
    const Case cases[] {
        { 1, 3, 35, 5, 0, 3.0f, sequence (3, 1, 0, 6, 5, 35, -1) },
        { 13, 2, 37, 0, 16, 0.0f, sequence (0, 5, 2, 5, 0, 37, 16) },
        { 1, 0, 34, 2, 0, -44.0f, sequence (0, 1, 0, 6, 2, 34, 10) },
        { 13, 15, 36, 7, 100, 0.0f, sequence (0, 5, 15, 5, 7, 36, 100) },
    };

    for (const auto& c : cases)
    {
        model.arpSource = (juce::uint8) c.target;
        model.arpChannel = (juce::uint8) c.index;
        auto lane = makeLane (model, c.lane);
        lane->loadSteps (repeated (c.start, 16));
        // Drops what building the lane or an earlier case sent, so the first check sees only this
        // drag's bytes.
        ports.clearSent();

        // 10 pixels into the step's 54-wide column, at a height inside the expanded lane.
        const juce::Point<float> from (54.0f * (float) c.step + 10.0f, 100.0f);
        ControlTest::press (*lane, from.x, from.y);
        lane->mouseDrag (WidgetTest::mouseAt (*lane, from.x, from.y + c.dy, from));
        EXPECT_EQ (sentSince(), c.expected);

        // The same place again: unchanged, sent again.
        lane->mouseDrag (WidgetTest::mouseAt (*lane, from.x, from.y + c.dy, from));
        EXPECT_EQ (sentSince(), c.expected);
    }
}

TEST_F (ArpEditorTest, PressesPastTheStepsOrOnACollapsedLaneStartNoDrag)
{
    model.arpSource = 1;
    auto lane = makeLane (model, 35);
    // x 867 lies past the right edge of the 16th column at 864, so the press starts no drag.
    ControlTest::press (*lane, 54.0f * 16 + 3, 100.0f);
    lane->mouseDrag (WidgetTest::mouseAt (*lane, 54.0f * 16 + 3, 0.0f));
    EXPECT_TRUE (ports.sentBytes().empty());

    // A collapsed velocity lane is 20 high, so the press at y 10 is inside it. Even so, the far
    // upward drag sends nothing and step 0 keeps its value of 0.
    auto collapsed = makeLane (model, 35, false);
    ControlTest::press (*collapsed, 10.0f, 10.0f);
    collapsed->mouseDrag (WidgetTest::mouseAt (*collapsed, 10.0f, -100.0f));
    EXPECT_TRUE (ports.sentBytes().empty());
    EXPECT_EQ (collapsed->getStepValue (0), 0);
}

TEST_F (ArpEditorTest, ADragRepaintsOnlyTheChangedColumn)
{
    auto lane = makeLane (model, 35);
    // The recorder becomes the lane's cached image and collects the areas it is asked to repaint.
    // The lane owns it from here. The list is cleared after installing it, so only the drags'
    // repaints count.
    auto* recorder = new RepaintRecorder();
    lane->setCachedComponentImage (recorder);
    recorder->areas.clear();

    const juce::Point<float> from (54.0f * 2 + 5.0f, 100.0f);
    ControlTest::press (*lane, from.x, from.y);
    // A drag that does not move changes no value, and so repaints nothing.
    lane->mouseDrag (WidgetTest::mouseAt (*lane, from.x, from.y, from));
    EXPECT_TRUE (recorder->areas.isEmpty());

    // Two drags to the same point: the first changes step 2 and repaints its column, and the
    // second changes nothing. That leaves one area: x 108 (2 × 54), 54 wide, over the expanded
    // lane's full 294 height.
    lane->mouseDrag (WidgetTest::mouseAt (*lane, from.x, from.y - 30.0f, from));
    lane->mouseDrag (WidgetTest::mouseAt (*lane, from.x, from.y - 30.0f, from));
    ASSERT_EQ (recorder->areas.size(), 1);
    EXPECT_EQ (recorder->areas[0], juce::Rectangle<int> (108, 0, 54, 294));
}

TEST_F (ArpEditorTest, ColumnsShowTheirValueMarks)
{
    struct Case
    {
        int lane, value;
        juce::Rectangle<int> lit;     // where the mark's fill colour must show
        juce::Rectangle<int> dark;    // where it must not show
    };

    // A collapsed duration lane (40 high): the length mark at y 3 to 12; a
    // collapsed beat lane: the beat mark at y 5 to 11.
    const Case cases[] {
        { 36, 100, { 10, 6, 34, 2 }, {} },
        { 36, 50, { 8, 6, 20, 2 }, { 40, 6, 8, 2 } },
        { 36, 0, { 6, 6, 6, 2 }, { 20, 6, 10, 2 } },
        { 37, 1, { 2, 7, 50, 2 }, {} },
        { 37, 8, { 22, 7, 9, 2 }, { 10, 7, 8, 2 } },
    };

    // Every step of the collapsed lane holds one value before painting. The lit rectangle must be
    // entirely the mark colour, and a given dark rectangle entirely black. For duration the mark
    // grows with the value: 0 lights x 6 to 12, 50 lights x 8 to 28 with x 40 to 48 dark, and 100
    // lights x 10 to 44. For beat, 1 lights x 2 to 52, while 8 lights x 22 to 31 and leaves x 10
    // to 18 dark.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.lane) + ": " + juce::String (c.value));
        auto lane = makeLane (model, c.lane, false);
        lane->loadSteps (repeated (c.value, 16));
        const auto image = WidgetTest::paint (*lane);
        const auto mark = juce::Colour (c.lane == 36 ? 0xff003e5b : 0xff00496c);
        EXPECT_TRUE (WidgetTest::allPixelsAre (image, c.lit, mark));
        // An empty dark rectangle means the case has no area that must be black.
        if (! c.dark.isEmpty())
        {
            EXPECT_TRUE (WidgetTest::allPixelsAre (image, c.dark, juce::Colour (0xff000000)));
        }
    }
}

TEST_F (ArpEditorTest, ThePaneStacksItsLanesAroundTheExpandedOne)
{
    struct Case
    {
        int row;
        std::vector<int> rows;  // rows 4 to 12
    };

    // Lane i spans rows 4 + 2i to 5 + 2i, and the expanded lane is the one whose top row id equals
    // the case's row. Collapsed lanes are 20 (note, velocity) or 40 (duration, beat) high,
    // expanded ones 294 or 314, with 20 pixels between lanes. With note expanded, rows 4 and 5 are
    // 36 and 330, then velocity runs 350 to 370. Row 12 at 510 leaves 18 pixels to the pane's 528.
    const Case cases[] {
        { SeqArp_Cont::noteRow, { 36, 330, 350, 370, 390, 430, 450, 490, 510 } },
        { SeqArp_Cont::velocityRow, { 36, 56, 76, 370, 390, 430, 450, 490, 510 } },
        { SeqArp_Cont::durationRow, { 36, 56, 76, 96, 116, 430, 450, 490, 510 } },
        { SeqArp_Cont::beatRow, { 36, 56, 76, 96, 116, 156, 176, 490, 510 } },
    };

    SeqArp_Cont pane (&model);
    EXPECT_EQ (pane.getHeight(), 528);
    EXPECT_EQ (pane.getStepCount(), 48);
    pane.setBounds (0, 0, 864, 528);
    // Scrolled to step 3, every lane starts 3 columns (162 pixels) to the left and is 48 columns
    // wide.
    pane.scrollTo (3);

    for (const auto& c : cases)
    {
        pane.expandLane (c.row);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ (pane.getRow (4 + i), c.rows[(size_t) i]) << "row " << 4 + i;

        for (int lane = 0; lane < 4; ++lane)
        {
            const auto top = pane.getRow (4 + 2 * lane);
            EXPECT_EQ (pane.getLane (lane)->getBounds(),
                       juce::Rectangle<int> (-54 * 3, top, 54 * 48, pane.getRow (5 + 2 * lane) - top));
            EXPECT_EQ (pane.getLane (lane)->isCollapsed(), 4 + 2 * lane != c.row);
        }
    }
}

TEST_F (ArpEditorTest, PanePressesExpandTheLaneOfTheirRegion)
{
    SeqArp_Cont pane (&model);
    pane.setBounds (0, 0, 864, 528);
    pane.setNumSteps (16);

    // A press in the gap above a lane expands that lane. The heights then show note collapsed to
    // 20 and velocity expanded to 294.
    ControlTest::press (pane, 10.0f, 340.0f);  // the gap above the velocity lane
    EXPECT_FALSE (pane.getVelocityLane().isCollapsed());
    EXPECT_EQ (pane.getNoteLane().getHeight(), 20);
    EXPECT_EQ (pane.getVelocityLane().getHeight(), 294);

    // x 864 is the first pixel past 16 columns, so this press leaves the expansion as it was.
    ControlTest::press (pane, 54.0f * 16, 5.0f);  // past the last step
    EXPECT_FALSE (pane.getVelocityLane().isCollapsed());

    // y 5 lies above row 4 at 36; this press expands the note lane.
    ControlTest::press (pane, 10.0f, 5.0f);  // the header
    EXPECT_FALSE (pane.getNoteLane().isCollapsed());

    // A collapsed lane's own press only asks the pane.
    ControlTest::press (pane.getBeatLane(), 10.0f, 10.0f);
    // The lane's own press only notifies the pane. Calling the pane's listener with the lane
    // carries out the expansion that notice asks for.
    pane.changeListenerCallback (&pane.getBeatLane());
    EXPECT_FALSE (pane.getBeatLane().isCollapsed());
    EXPECT_TRUE (pane.getNoteLane().isCollapsed());

    // A new count starts at the first step and keeps the expanded lane, with fresh images.
    pane.scrollTo (4);
    const auto oldImage = pane.getBeatLane().getColumnImage();
    pane.setNumSteps (20);
    EXPECT_EQ (pane.getFirstStep(), 0);
    EXPECT_FALSE (pane.getBeatLane().isCollapsed());
    EXPECT_FALSE (pane.getBeatLane().getColumnImage() == oldImage);
    // With the first step back at 0, the beat lane starts at x 0 and spans 20 columns (1080
    // pixels). It keeps its expanded place at row 176 with height 314.
    EXPECT_EQ (pane.getBeatLane().getBounds(), juce::Rectangle<int> (0, 176, 54 * 20, 314));
}

TEST_F (ArpEditorTest, TheScrollStripMovesByWholeStepsAndDrawsItsThumb)
{
    SeqArp_Cont pane (&model);
    pane.setBounds (0, 0, 864, 528);
    pane.setNumSteps (32);
    pane.setVisible (true);

    // y 515 is inside the 18-pixel strip below row 12. With 32 steps and 16 in view, a press at x
    // 100 moves the first step to 8. Dragging far right stops at 16, the last first step that
    // still fills the view.
    const juce::Point<float> from (100.0f, 515.0f);
    ControlTest::drag (pane, from, from);
    EXPECT_EQ (pane.getFirstStep(), 8);
    ControlTest::drag (pane, from, from + juce::Point<float> (5000.0f, 0.0f));
    EXPECT_EQ (pane.getFirstStep(), 16);

    // Scrolled to 3, the thumb covers x 90 to 490 over y 514 to 524, while x 80 and x 513 on its
    // middle line are not its colour.
    pane.scrollTo (3);
    const auto image = WidgetTest::paint (pane);
    const auto thumb = juce::Colour (0xff515151);
    EXPECT_TRUE (WidgetTest::allPixelsAre (image, { 90, 514, 400, 10 }, thumb));
    EXPECT_FALSE (WidgetTest::near (image.getPixelAt (80, 519), thumb));
    EXPECT_FALSE (WidgetTest::near (image.getPixelAt (83 + 428 + 2, 519), thumb));

    // With every step in view the strip has no thumb and does not move.
    pane.setNumSteps (16);
    ControlTest::drag (pane, from, from + juce::Point<float> (300.0f, 0.0f));
    EXPECT_EQ (pane.getFirstStep(), 0);
    // All 18 strip rows from y 510 are the background colour.
    EXPECT_TRUE (WidgetTest::allPixelsAre (WidgetTest::paint (pane), { 0, 510, 864, 18 }, juce::Colour (0xff141618)));
}
