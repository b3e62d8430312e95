/*
 * Exercises the arpeggiator editor panel through the ArpEditorTest fixture: open(target, index)
 * yields an owner whose panel(), control(i) and forwarded list are inspected alongside the shared
 * ports. Most tests build a byte block from an ArpShape with fixtures::buildArpBlock and hand it
 * to loadArpData. They then check control values, which controls and panes are visible, their
 * exact bounds, and the bytes sent. Edits are driven by changeValueAndSend, or by calling
 * changeListenerCallback with the changed control, which is how the panel hears of a change and
 * reacts to it. Table-driven tests open a fresh owner per case and tag failures with SCOPED_TRACE.
 */
#include "ArpEditorFixture.h"
#include "arp_editor/ArpSeq_Beat.h"
#include "arp_editor/ArpSeq_Dur.h"
#include "arp_editor/ArpSeq_Note.h"
#include "arp_editor/ArpSeq_Vel.h"
#include "arp_editor/SeqArp_Cont.h"
#include "setup_editor/ZoneKeyClass.h"
#include "widgets/ControlTestSupport.h"
#include "widgets/LscrollClass.h"

#include <functional>
#include <map>

using fixtures::ArpShape;

namespace
{
    using C = Arp_Cont;

    // Builds the full block for the shape, then resizes it to 4 + dataBytes bytes, cutting off the
    // tail; setSize with true zero-fills any space should the block grow. For example, dataBytes
    // 45 leaves 49 bytes, and 46 leaves 50.
    juce::MemoryBlock blockOfDataSize (const ArpShape& shape, int dataBytes)
    {
        auto block = fixtures::buildArpBlock (shape);
        block.setSize ((size_t) (4 + dataBytes), true);
        return block;
    }

    // Starts from a default ArpShape and applies one edit, so each case states only the bytes it
    // differs in.
    ArpShape withBytes (std::function<void (ArpShape&)> change)
    {
        ArpShape shape;
        change (shape);
        return shape;
    }
}

TEST_F (ArpEditorTest, LoadingSetsEveryControlFromItsByteAndSendsNothing)
{
    struct Case
    {
        const char* name;
        ArpShape shape;
        // Maps a control index to its expected value; controls not listed go unchecked for that
        // case.
        std::map<int, int> expected;
    };

    // Signed fields are read as two's-complement bytes: 0xa8 is 168, and less 256 gives -88, while
    // 0xff gives -1. Tempo comes from hundredths: 0x2ee0 is 12000, so 12037 splits into tempo 120
    // and fraction 37, and 1999 into 19 and 99. Out-of-range bytes are pulled to the nearest
    // bound, as beats 0 to 1 and latch 200 to 9.
    const Case cases[] {
        { "plain bytes", ArpShape(),
          { { C::state, 1 }, { C::latch, 0 }, { C::playOrder, 1 }, { C::velocityPattern, 3 }, { C::beats, 8 },
            { C::mode, 0 }, { C::limitOption, 2 }, { C::durationMode, 0 }, { C::shiftMode, 0 }, { C::duration, 80 },
            { C::fixedVelocity, 100 }, { C::shiftPattern, 4 }, { C::velocity, 0 }, { C::shiftLimit, 24 },
            { C::shiftAmount, 12 }, { C::durationPattern, 5 }, { C::keyZoneLow, 36 }, { C::keyZoneHigh, 96 },
            { C::tempo, 120 }, { C::fraction, 0 }, { C::syncType, 0 }, { C::numberSteps, 1 }, { C::arpPreset, 1 } } },
        { "signed shift amount and mode", withBytes ([] (ArpShape& s) { s.shiftAmount = 0xa8; s.mode = 0xff; }),
          { { C::shiftAmount, -88 }, { C::mode, -1 } } },
        { "any negative mode is off", withBytes ([] (ArpShape& s) { s.mode = 0x80; }), { { C::mode, -1 } } },
        { "a large mode is clamped", withBytes ([] (ArpShape& s) { s.mode = 5; }), { { C::mode, 1 } } },
        { "tempo below 2000 follows the system", withBytes ([] (ArpShape& s) { s.tempoHundredths = 1999; }),
          { { C::tempo, 19 }, { C::fraction, 99 } } },
        { "tempo at 2000", withBytes ([] (ArpShape& s) { s.tempoHundredths = 2000; }),
          { { C::tempo, 20 }, { C::fraction, 0 } } },
        { "tempo with a fraction", withBytes ([] (ArpShape& s) { s.tempoHundredths = 0x2ee0 + 37; }),
          { { C::tempo, 120 }, { C::fraction, 37 } } },
        { "out-of-range values are clamped", withBytes ([] (ArpShape& s) { s.beats = 0; s.latch = 200; s.velocity = 99; }),
          { { C::beats, 1 }, { C::latch, 9 }, { C::velocity, 23 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh owner per case keeps the control values of one case from carrying into the next.
        auto owner = open (1, 0);
        owner->panel().loadArpData (fixtures::buildArpBlock (c.shape));

        for (const auto& [index, value] : c.expected)
            EXPECT_EQ (owner->control (index).getValue(), value) << "control " << index;

        // Loading must not echo back: no bytes go out, and no control in any slot queues an event.
        EXPECT_TRUE (ports.sentBytes().empty());
        for (int i = 0; i < C::controlSlots; ++i)
            EXPECT_TRUE (owner->control (i).events.isEmpty());
    }
}

TEST_F (ArpEditorTest, ShortBlocksAndStepCountsLoadOnlyWhatTheyHold)
{
    struct Case
    {
        int dataBytes;
        int mode;
        int storedSteps;
        bool controlsLoaded, paneShown;
        int laneSteps, numberSteps;
        bool scrollBarShown;
        int scrollMaximum;
    };

    // A dataBytes of -1 means the whole block. 45 data bytes load no control and 46 load them all;
    // a step shape needs 52 bytes before its pane shows. The stored step count is clamped to
    // 1..48, and past 16 steps the scroll bar appears with a maximum of the step count less 16: 17
    // gives 1, 20 gives 4, and both 48 and 200 give 32.
    const Case cases[] {
        { 45, 0, 16, false, false, 1, 1, false, 0 },
        { 46, 0, 16, true, false, 1, 1, false, 0 },
        { 51, 1, 16, true, false, 1, 1, false, 0 },
        { 52, 1, 16, true, true, 16, 16, false, 0 },
        { -1, 1, 0, true, true, 1, 1, false, 0 },
        { -1, 1, 1, true, true, 1, 1, false, 0 },
        { -1, 1, 16, true, true, 16, 16, false, 0 },
        { -1, 1, 17, true, true, 17, 17, true, 1 },
        { -1, 1, 20, true, true, 20, 20, true, 4 },
        { -1, 1, 48, true, true, 48, 48, true, 32 },
        { -1, 1, 200, true, true, 48, 48, true, 32 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.dataBytes) + " bytes, " + juce::String (c.storedSteps) + " steps");
        auto owner = open (1, 0);
        // Only step cases use a step shape; the mode-0 rows use the classic default shape.
        auto shape = c.mode == 1 ? fixtures::makeStepShape (c.storedSteps) : ArpShape();
        // Both shapes get state 1, so reading 1 proves the controls loaded, while an unloaded
        // control reads 0 as in the 45-byte row.
        shape.state = 1;
        // Rows with -1 use the whole block; the others are cut to the given data size.
        const auto block = c.dataBytes < 0 ? fixtures::buildArpBlock (shape) : blockOfDataSize (shape, c.dataBytes);
        owner->panel().loadArpData (block);

        auto& pane = *owner->panel().getSequencerPane();
        EXPECT_EQ (owner->control (C::state).getValue(), c.controlsLoaded ? 1 : 0);
        EXPECT_EQ (pane.isVisible(), c.paneShown);
        EXPECT_EQ (owner->control (C::numberSteps).getValue(), c.numberSteps);
        EXPECT_EQ (owner->panel().getStepScrollBar()->isVisible(), c.scrollBarShown);

        if (! c.paneShown)
            continue;

        // The pane's place does not depend on the step count.
        EXPECT_EQ (pane.getBounds(), juce::Rectangle<int> (14, 130, 864, 490));
        EXPECT_EQ (pane.getStepCount(), c.laneSteps);

        // All four lanes share the pane's step count.
        for (int lane = 0; lane < 4; ++lane)
            EXPECT_EQ (pane.getLane (lane)->getStepCount(), c.laneSteps);

        // Each lane reads its steps where the stored count puts them; a
        // block cut after the count holds none.
        const auto s = c.dataBytes < 0 ? c.storedSteps : 0;
        for (int i = 0; i < juce::jmin (s, c.laneSteps); ++i)
        {
            const auto& step = shape.steps[(size_t) i];
            EXPECT_EQ (pane.getNoteLane().getStepValue (i), step.note);
            EXPECT_EQ (pane.getVelocityLane().getStepValue (i), step.velocity);
            EXPECT_EQ (pane.getDurationLane().getStepValue (i), step.duration);
            EXPECT_EQ (pane.getBeatLane().getStepValue (i), step.beat);
        }

        // A block cut right after the count still shows a beat of 1 at step 0, matching how a zero
        // beat is raised to 1 in the next test.
        if (c.dataBytes >= 0)
        {
            EXPECT_EQ (pane.getBeatLane().getStepValue (0), 1);
        }

        if (c.scrollBarShown)
        {
            // The bar sits just below the pane: the pane's top 130 plus its height 490 is 620,
            // leaving a 10-pixel gap to 630.
            EXPECT_EQ (owner->panel().getStepScrollBar()->getBounds(), juce::Rectangle<int> (14, 630, 864, 30));
            EXPECT_EQ (owner->panel().getStepScrollBar()->maximum, c.scrollMaximum);
        }
    }
}

TEST_F (ArpEditorTest, LoadedLaneValuesAreClampedAndStepsPastTheDataReadZero)
{
    auto owner = open (1, 0);
    auto shape = fixtures::makeStepShape (4);
    // Step 0 gets extreme values; the cut block below decides which of them are ever read.
    shape.steps[0] = { -128, -128, 200, 0 };
    auto block = fixtures::buildArpBlock (shape);
    block.setSize (4 + 52 + 4 + 6 + 2, false);  // the velocities of steps 2 and 3 are missing
    owner->panel().loadArpData (block);

    auto& pane = *owner->panel().getSequencerPane();
    // The note lane floors at -127 while the velocity lane keeps -128, so the lanes clamp to
    // different ranges.
    EXPECT_EQ (pane.getNoteLane().getStepValue (0), -127);
    EXPECT_EQ (pane.getVelocityLane().getStepValue (0), -128);
    EXPECT_EQ (pane.getDurationLane().getStepValue (0), 0);   // past the data
    EXPECT_EQ (pane.getBeatLane().getStepValue (0), 1);       // 0 read, clamped up
    // Step 1's velocity lies inside the cut block; step 2's lies beyond it and reads 0.
    EXPECT_EQ (pane.getVelocityLane().getStepValue (1), shape.steps[1].velocity);
    EXPECT_EQ (pane.getVelocityLane().getStepValue (2), 0);
}

TEST_F (ArpEditorTest, LayoutsShowTheControlsOfTheModeAndTheValuesTheyDependOn)
{
    struct Case
    {
        const char* name;
        int target;
        ArpShape shape;
        std::vector<int> shown, hidden;
        bool pane, strip;
    };

    // Builds a classic-mode shape from the four bytes that decide which of its optional controls
    // show.
    const auto classic = [] (int shiftMode, int velocity, int durationMode, int tempo)
    {
        return withBytes ([=] (ArpShape& s) {
            s.shiftMode = shiftMode; s.velocity = velocity; s.durationMode = durationMode; s.tempoHundredths = tempo;
        });
    };
    // These are the controls that every classic layout shows, whatever those four bytes hold.
    const std::vector<int> classicCommon { C::keyZoneLow, C::keyZoneHigh, C::state, C::latch, C::tempo,
                                           C::limitOption, C::beats, C::shiftLimit, C::shiftMode, C::velocity,
                                           C::durationMode, C::syncType };
    // Joins two index lists, taking both by value.
    const auto plus = [] (std::vector<int> a, std::vector<int> b) { a.insert (a.end(), b.begin(), b.end()); return a; };

    auto step = fixtures::makeStepShape (8);
    auto stepSystemTempo = step;
    // A tempo of 100 hundredths hides the fraction at target 1, just as 1999 does in the classic
    // case.
    stepSystemTempo.tempoHundredths = 100;
    auto off = ArpShape();
    off.mode = -1;

    // The table's rules are as follows. Shift mode 0 shows playOrder and shiftAmount, and 1 shows
    // shiftPattern. Velocity 5 shows fixedVelocity, 6 shows velocityPattern, and 7 shows neither.
    // Duration mode 0 shows duration, and 1 shows durationPattern. Target 13 shows syncTo and
    // keeps the fraction even below 2000 hundredths but hides mode, while target 1 does the
    // reverse. Off shows only mode, with no pane or strip.
    const Case cases[] {
        { "classic, shift alg, fixed velocity, duration", 1, classic (0, 5, 0, 12000),
          plus (classicCommon, { C::playOrder, C::shiftAmount, C::fixedVelocity, C::duration, C::fraction, C::mode }),
          { C::numberSteps, C::shiftPattern, C::velocityPattern, C::durationPattern, C::syncTo }, false, true },
        { "classic, shift pattern, velocity pattern, duration pattern, system tempo", 1, classic (1, 6, 1, 1999),
          plus (classicCommon, { C::shiftPattern, C::velocityPattern, C::durationPattern }),
          { C::playOrder, C::shiftAmount, C::fixedVelocity, C::duration, C::fraction, C::numberSteps }, false, true },
        { "classic, another velocity", 1, classic (0, 7, 0, 12000), classicCommon,
          { C::fixedVelocity, C::velocityPattern }, false, true },
        { "classic in a zone keeps the fraction", 13, classic (0, 5, 0, 1999),
          plus (classicCommon, { C::fraction, C::syncTo }), { C::mode, C::numberSteps }, false, true },
        { "step sequencer", 1, step,
          { C::keyZoneLow, C::keyZoneHigh, C::state, C::latch, C::numberSteps, C::tempo, C::fraction,
            C::limitOption, C::syncType, C::mode },
          { C::beats, C::duration, C::durationMode, C::durationPattern, C::playOrder, C::shiftAmount, C::shiftLimit,
            C::shiftMode, C::shiftPattern, C::velocity, C::velocityPattern, C::fixedVelocity }, true, true },
        { "step sequencer with the system tempo", 1, stepSystemTempo, { C::numberSteps }, { C::fraction }, true, true },
        { "step sequencer in a zone", 13, stepSystemTempo, { C::numberSteps, C::fraction, C::syncTo }, { C::mode },
          true, true },
        { "off", 1, off, { C::mode },
          { C::beats, C::duration, C::durationMode, C::durationPattern, C::keyZoneLow, C::keyZoneHigh, C::latch,
            C::limitOption, C::numberSteps, C::playOrder, C::shiftAmount, C::shiftLimit, C::shiftMode,
            C::shiftPattern, C::state, C::tempo, C::fraction, C::velocity, C::velocityPattern, C::fixedVelocity,
            C::syncType },
          false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The index stays at 2; only the target and the loaded shape change the layout here.
        auto owner = open (c.target, 2);
        owner->panel().loadArpData (fixtures::buildArpBlock (c.shape));

        for (auto index : c.shown)
            EXPECT_TRUE (owner->control (index).isVisible()) << "control " << index;
        for (auto index : c.hidden)
            EXPECT_FALSE (owner->control (index).isVisible()) << "control " << index;

        EXPECT_EQ (owner->panel().getSequencerPane()->isVisible(), c.pane);
        EXPECT_EQ (owner->panel().getKeyRangeStrip()->isVisible(), c.strip);
        // The preset selector and exit button stay visible in every layout, off included.
        EXPECT_TRUE (owner->panel().getPresetSelector()->isVisible());
        EXPECT_TRUE (owner->panel().getExitButton()->isVisible());

        if (c.strip)
        {
            // The strip mirrors the loaded key zone bytes.
            EXPECT_EQ (owner->panel().getKeyRangeStrip()->getKeyLow(), c.shape.keyLow);
            EXPECT_EQ (owner->panel().getKeyRangeStrip()->getKeyHigh(), c.shape.keyHigh);
        }
    }
}

TEST_F (ArpEditorTest, ControlsAreBuiltWithTheirPlacesAndTheTargetsLocks)
{
    auto program = open (1, 5);
    auto& p = program->panel();
    // Places are checked as exact rectangles, some with negative coordinates, so any layout change
    // must update these numbers.
    EXPECT_EQ (program->control (C::syncType).getBounds(), juce::Rectangle<int> (-500, 16, 110, 40));
    EXPECT_FALSE (program->control (C::syncTo).isVisible());
    EXPECT_EQ (p.getPresetSelector()->getBounds(), juce::Rectangle<int> (160, 33, 170, 38));
    EXPECT_EQ (p.getExitButton()->getBounds(), juce::Rectangle<int> (1024 - 80, 700 - 46, 60, 36));
    EXPECT_EQ (p.getKeyRangeStrip()->getBounds(), juce::Rectangle<int> (100, 82, 505, 35));
    // The high key control drags in steps twice the size of the low one's.
    EXPECT_EQ (program->control (C::keyZoneHigh).getDragStep(), 2.0f * program->control (C::keyZoneLow).getDragStep());
    // Mode accepts drags at target 1 but is click-only at target 13.
    EXPECT_FALSE (program->control (C::mode).clickOnly);

    // Only the two key zone controls hide their labels.
    for (int i = 0; i < C::controlSlots; ++i)
        EXPECT_EQ (program->control (i).labelHidden, i == C::keyZoneLow || i == C::keyZoneHigh) << i;

    program.reset();
    // Target 13 moves tempo, fraction and latch, shows syncTo, hides mode, and makes mode and
    // numberSteps click-only.
    auto zone = open (13, 3);
    EXPECT_EQ (zone->control (C::tempo).getBounds(), juce::Rectangle<int> (460, -984, 110, 40));
    EXPECT_EQ (zone->control (C::fraction).getBounds(), juce::Rectangle<int> (-540, 16, 110, 40));
    EXPECT_EQ (zone->control (C::latch).getBounds(), juce::Rectangle<int> (840, 16, 110, 40));
    EXPECT_TRUE (zone->control (C::syncTo).isVisible());
    EXPECT_FALSE (zone->control (C::mode).isVisible());
    EXPECT_TRUE (zone->control (C::mode).clickOnly);
    EXPECT_TRUE (zone->control (C::numberSteps).clickOnly);
}

TEST_F (ArpEditorTest, EditsGoOutAtTheTargetsAddress)
{
    struct Case
    {
        int target, index;
        Bytes latch, keyLow, keyHigh;
    };

    // Each target and index pair has its own expected messages for the same three edits: latch 2,
    // low key 40 and high key 52.
    const Case cases[] {
        { 1, 5, sequence (5, 1, 0, 6, 0, 3, 2), sequence (5, 1, 0, 6, 0, 0, 40), sequence (5, 1, 0, 6, 0, 1, 52) },
        { 13, 3, sequence (0, 5, 3, 5, 0, 3, 2), sequence (0, 5, 3, 5, 0, 0, 40), sequence (0, 5, 3, 5, 0, 1, 52) },
    };

    for (const auto& c : cases)
    {
        auto owner = open (c.target, c.index);
        auto& panel = owner->panel();
        // changeValueAndSend alone sends the latch edit; no panel reaction is needed for it to go
        // out.
        owner->control (C::latch).changeValueAndSend (2);
        EXPECT_EQ (sentSince(), c.latch);

        // Dragging the strip sends the low key and then the high key.
        panel.loadArpData (fixtures::buildArpBlock (withBytes ([] (ArpShape& s) { s.keyLow = 36; s.keyHigh = 48; })));
        auto& strip = *panel.getKeyRangeStrip();
        // The panel reads the new 40..52 range once it is told the strip changed.
        strip.setKeyRange (40, 52);
        panel.changeListenerCallback (&strip);
        // The expected output is the low key message followed at once by the high key message.
        auto both = c.keyLow;
        both.insert (both.end(), c.keyHigh.begin(), c.keyHigh.end());
        EXPECT_EQ (sentSince(), both);

        // The value events of the two sends bring the strip back to the controls.
        panel.changeListenerCallback (&owner->control (C::keyZoneLow));
        panel.changeListenerCallback (&owner->control (C::keyZoneHigh));
        EXPECT_EQ (strip.getKeyLow(), 40);
        EXPECT_EQ (strip.getKeyHigh(), 52);
    }
}

TEST_F (ArpEditorTest, ModeChangesInAZoneOnlyWarnAndTheLatestWarningCounts)
{
    auto owner = open (13, 1);
    auto& panel = owner->panel();
    panel.loadArpData (fixtures::buildArpBlock (ArpShape()));
    // Sets mode to 1 on the control before the panel hears of it; any bytes this sends are then
    // cleared.
    owner->control (C::mode).setValueAndNotify (1, true, false);
    ports.clearSent();

    // In a zone, the panel answers a mode change with a warning instead of a step pane or a send.
    panel.changeListenerCallback (&owner->control (C::mode));
    auto* first = panel.getWarningLabel();
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->getText(), "The Arp Mode cannot be changed here. Select Arp Presets instead.");
    EXPECT_EQ (first->getBounds(), juce::Rectangle<int> (110, 57, 447, 24));
    EXPECT_EQ (first->findColour (juce::Label::textColourId), juce::Colour (0xffffff00));
    // The running timer is what later removes the warning.
    EXPECT_TRUE (panel.isTimerRunning());
    EXPECT_FALSE (owner->panel().getSequencerPane()->isVisible());
    EXPECT_TRUE (ports.sentBytes().empty());

    panel.changeListenerCallback (&owner->control (C::mode));
    // A second warning replaces the first rather than adding to it: the child count allows a
    // single label.
    EXPECT_EQ (panel.getNumChildComponents(), 26 + 4 + 1);
    // One timer tick takes the label away and stops the timer.
    panel.timerCallback();
    EXPECT_EQ (panel.getWarningLabel(), nullptr);
    EXPECT_FALSE (panel.isTimerRunning());
}

TEST_F (ArpEditorTest, ReactionsFollowTheChangedControl)
{
    auto owner = open (1, 2);
    auto& panel = owner->panel();
    panel.loadArpData (fixtures::buildArpBlock (ArpShape()));
    ports.clearSent();
    // The fixed request the panel sends after the step layout appears, after the step count
    // changes, and after a press inside the pane.
    const auto request = hexBytes ("F0 07 46 07 00 02 00 00 02 06 00 00 F7");

    // Makes an edit the way the UI does: the control sends, then the panel hears of the change;
    // returns the bytes sent since the previous check.
    const auto change = [&] (int index, int value)
    {
        owner->control (index).changeValueAndSend (value);
        panel.changeListenerCallback (&owner->control (index));
        return sentSince();
    };

    change (C::velocity, 6);
    EXPECT_TRUE (owner->control (C::velocityPattern).isVisible());
    EXPECT_FALSE (owner->control (C::fixedVelocity).isVisible());
    change (C::durationMode, 1);
    EXPECT_TRUE (owner->control (C::durationPattern).isVisible());
    change (C::shiftMode, 1);
    EXPECT_TRUE (owner->control (C::shiftPattern).isVisible());
    EXPECT_TRUE (owner->control (C::playOrder).isVisible());  // only the classic layout moves it
    // Tempo 19 is what 1999 hundredths loads as, and at this target it hides the fraction.
    change (C::tempo, 19);
    EXPECT_FALSE (owner->control (C::fraction).isVisible());

    // The mode edit and the panel's request go out together, in that order.
    auto sent = change (C::mode, 1);
    EXPECT_TRUE (panel.getSequencerPane()->isVisible());
    // Drops the trailing request so that only the mode edit's own bytes are compared.
    sent.resize (sent.size() - request.size());
    EXPECT_EQ (sent, sequence (2, 1, 0, 6, 0, 28, 1));

    // setValue does not send, so the only bytes that follow are the panel's request.
    owner->control (C::numberSteps).setValue (30);
    panel.changeListenerCallback (&owner->control (C::numberSteps));
    EXPECT_EQ (sentSince(), request);
    EXPECT_EQ (panel.getSequencerPane()->getStepCount(), 30);
    // The maximum is the step count less 16: 30 gives 14.
    EXPECT_EQ (panel.getStepScrollBar()->maximum, 14);

    // Moving the bar scrolls the pane so that its first shown step equals the bar's value.
    panel.getStepScrollBar()->value = 5;
    panel.changeListenerCallback (panel.getStepScrollBar());
    EXPECT_EQ (panel.getSequencerPane()->getFirstStep(), 5);

    // The point (500, 600) lies inside the pane (x 14..878, y 130..620), and a press there brings
    // the request again.
    ControlTest::press (panel, 500.0f, 600.0f);
    EXPECT_EQ (sentSince(), request);
}

// No instrument answers: the step sequencer chosen on the panel shows its
// full pane with all four lanes, clear of the key-range strip above it.
TEST_F (ArpEditorTest, TheStepPaneShowsAtItsFullSizeBeforeAnyData)
{
    auto owner = open (1, 2);
    auto& panel = owner->panel();
    auto& pane = *panel.getSequencerPane();

    // The mode change alone, with no block loaded, must lay out the pane.
    owner->control (C::mode).changeValueAndSend (1);
    panel.changeListenerCallback (&owner->control (C::mode));

    ASSERT_TRUE (pane.isVisible());
    EXPECT_EQ (pane.getBounds(), juce::Rectangle<int> (14, 130, 864, 490));
    // The pane must start below the strip, which spans y 82..117.
    EXPECT_FALSE (pane.getBounds().intersects (panel.getKeyRangeStrip()->getBounds()));

    // Every lane must end within the pane's height, so none is cut off.
    for (auto* lane : { (juce::Component*) &pane.getNoteLane(), (juce::Component*) &pane.getVelocityLane(),
                        (juce::Component*) &pane.getDurationLane(), (juce::Component*) &pane.getBeatLane() })
        EXPECT_LE (lane->getBottom(), pane.getHeight());

    // An opaque panel must paint its whole area.
    EXPECT_TRUE (panel.isOpaque());
}

TEST_F (ArpEditorTest, ClicksGoToTheOwnerUnlessTheControlIsLocked)
{
    for (auto target : { 1, 13 })
    {
        auto owner = open (target, 0);
        auto& panel = owner->panel();
        panel.loadArpData (fixtures::buildArpBlock (fixtures::makeStepShape (4)));

        auto& steps = owner->control (C::numberSteps);
        // Three clicks in order: a press on velocityPattern, then a press and a double-click on
        // numberSteps, with the message loop pumped after each so that posted events arrive.
        ControlTest::press (owner->control (C::velocityPattern), 5.0f, 20.0f);
        MessageLoop::pump (20);
        ControlTest::press (steps, 5.0f, 20.0f);
        MessageLoop::pump (20);
        steps.mouseDoubleClick (WidgetTest::mouseAt (steps, 5.0f, 20.0f));
        MessageLoop::pump (20);

        // Number Steps is locked in a zone: its clicks are dropped.
        EXPECT_TRUE (steps.events.isEmpty());
        // Target 1 forwards all three clicks; target 13 forwards only the velocityPattern press.
        const auto expected = target == 1 ? 3 : 1;
        ASSERT_EQ (owner->forwarded.size(), expected);
        // Bits 48 and up of a forwarded value hold its type, and the first one is 0x13 at both
        // targets.
        EXPECT_EQ ((int) (owner->forwarded[0] >> 48), 0x13);
        // clickedIndex holds the last control whose click got through.
        EXPECT_EQ (panel.clickedIndex, target == 1 ? (int) C::numberSteps : (int) C::velocityPattern);
    }
}
