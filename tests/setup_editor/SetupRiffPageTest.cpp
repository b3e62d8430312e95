/*
 * Checks the riff setup page for one zone. The fixture writes the riff fields at offsets from the
 * zone's `riffSectionOffset`, and `refresh(zone)` is expected to load them, point every control at
 * that zone, and show controls according to Active and Tempo Source. Further tests cover short and
 * out-of-range data, ranges kept in order on screen, which edits and strip drags are sent, and how
 * clicks and other control events are passed up. Changes arrive through the message loop, so each
 * step pumps it before checking.
 */
#include "setup_editor/Setp_Riff.h"

#include "SentEdits.h"
#include "SetupEditorFixture.h"
#include "setup_editor/SetupPageControls.h"
#include "widgets/WidgetTestSupport.h"

class SetupRiffPageTest : public SetupEditorTest
{
protected:
    // Writes one byte into zone `zone`'s riff section at `offset` from its start.
    void writeRiffByte (int zone, int offset, int value)
    {
        auto& z = *setup().zones[zone];
        RawBytes::write8 (z.data, z.riffSectionOffset + offset, value);
    }

    // Writes one 16-bit word into the riff section, as `writeRiffByte` does for a byte.
    void writeRiffWord (int zone, int offset, int value)
    {
        auto& z = *setup().zones[zone];
        RawBytes::write16 (z.data, z.riffSectionOffset + offset, value);
    }

    // Zone `zone` with its riff on and every riff field set to a known value.
    void writeActiveRiff (int zone, int tempoField)
    {
        writeRiffByte (zone, 2, 1);                       // Active
        // Zeroes the word before the song's low half, so the song reads as exactly 42.
        RawBytes::write16 (setup().zones[zone]->data, setup().zones[zone]->riffSectionOffset + 3, 0);
        writeRiffWord (zone, 5, 42);                      // Song (low half of the long)
        writeRiffByte (zone, 7, 2);                       // Loop
        // Bytes 8 to 16 are cleared first, so fields not set below read 0.
        for (int offset = 8; offset <= 16; ++offset)
            writeRiffByte (zone, offset, 0);
        writeRiffByte (zone, 10, 60);                     // Root Note
        writeRiffByte (zone, 11, 36);                     // Trigger Low
        writeRiffByte (zone, 12, 48);                     // Trigger High
        writeRiffByte (zone, 13, 50);                     // Release Low
        writeRiffByte (zone, 14, 70);                     // Release High
        // One byte feeds both the sync and release-sync zone controls, which is why both are
        // expected to show 3.
        writeRiffByte (zone, 17, 3);                      // Sync Zone (and Rel Sync Zone)
        writeRiffByte (zone, 18, 4);                      // Sync Type (and Rel Sync Type)
        writeRiffWord (zone, 19, tempoField);             // Tempo Source / Tempo
        writeRiffByte (zone, 23, 0xff);                   // Src Track -1
        writeRiffByte (zone, 33, 90);                     // Velocity
        writeRiffWord (zone, 36, 500);                    // Tick Offset
    }

    TesCont& control (Setp_Riff& page, int index) { return *page.controls[index]; }
};

TEST_F (SetupRiffPageTest, ANewPageShowsOnlyActive)
{
    loadSetup (2);
    Setp_Riff page (&model);

    // Only Active shows on a new page. The strips already have their bounds while they are hidden.
    ASSERT_EQ (page.controls.size(), (int) Setp_Riff::controlTotal);
    for (int index = 0; index < page.controls.size(); ++index)
        EXPECT_EQ (control (page, index).isVisible(), index == Setp_Riff::active) << index;
    EXPECT_FALSE (page.triggerStrip->isVisible());
    EXPECT_EQ (page.triggerStrip->getBounds(), juce::Rectangle<int> (110, 92, 505, 35));
    EXPECT_EQ (page.releaseStrip->getBounds(), juce::Rectangle<int> (110, 140, 505, 35));
    EXPECT_EQ (page.rootStrip->getBounds(), juce::Rectangle<int> (110, 188, 505, 35));
    EXPECT_EQ (page.rootStrip->getMode(), 1);
    EXPECT_EQ (control (page, Setp_Riff::tickOffset).getMinimum(), -8192);
    EXPECT_EQ (control (page, Setp_Riff::tickOffset).getMaximum(), 8191);
    // A page that has not yet been refreshed shows the tick offset at its minimum, -8192.
    EXPECT_EQ (control (page, Setp_Riff::tickOffset).getValue(), -8192);
}

TEST_F (SetupRiffPageTest, RefreshLoadsTheZoneAndShowsByActiveAndTempoSource)
{
    struct Case
    {
        const char* name;
        bool active;
        int tempoField;
        int tempoSource, tempo;
        bool tempoShown;
    };
    // A tempo field of 12000 reads as source 1 with tempo 120. Fields of -2 and 0 read as those
    // sources, with the tempo left at 120 and hidden. With the riff off, the tempo stays hidden
    // even at 12000.
    const Case cases[] = {
        {"on, 120 bpm", true, 12000, 1, 120, true},
        {"on, from the sequence", true, -2, -2, 120, false},
        {"on, external", true, 0, 0, 120, false},
        {"off", false, 12000, 1, 120, false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        loadSetup (4);
        writeActiveRiff (3, c.tempoField);
        // Clearing Active after the full write leaves every other field loaded, so only visibility
        // differs from the first case.
        if (! c.active)
            writeRiffByte (3, 2, 0);

        Setp_Riff page (&model);
        page.refresh (3);

        EXPECT_EQ (control (page, Setp_Riff::song).getValue(), 42);
        EXPECT_EQ (control (page, Setp_Riff::loop).getValue(), 2);
        EXPECT_EQ (control (page, Setp_Riff::syncZone).getValue(), 3);
        EXPECT_EQ (control (page, Setp_Riff::relSyncZone).getValue(), 3);
        EXPECT_EQ (control (page, Setp_Riff::relSyncType).getValue(), 4);
        EXPECT_EQ (control (page, Setp_Riff::srcTrack).getValue(), -1);
        EXPECT_EQ (control (page, Setp_Riff::velocity).getValue(), 90);
        EXPECT_EQ (control (page, Setp_Riff::tickOffset).getValue(), 500);
        EXPECT_EQ (control (page, Setp_Riff::tempoSource).getValue(), c.tempoSource);
        EXPECT_EQ (control (page, Setp_Riff::tempo).getValue(), c.tempo);
        EXPECT_EQ (page.triggerStrip->getKeyLow(), 36);
        EXPECT_EQ (page.triggerStrip->getKeyHigh(), 48);
        EXPECT_EQ (page.releaseStrip->getKeyHigh(), 70);
        EXPECT_EQ (page.rootStrip->getKeyLow(), 60);
        // The root strip shows the single root note as both of its ends.
        EXPECT_EQ (page.rootStrip->getKeyHigh(), 60);

        EXPECT_TRUE (control (page, Setp_Riff::song).isVisible());
        EXPECT_EQ (control (page, Setp_Riff::loop).isVisible(), c.active);
        EXPECT_EQ (control (page, Setp_Riff::tickOffset).isVisible(), c.active);
        EXPECT_EQ (control (page, Setp_Riff::tempo).isVisible(), c.tempoShown);
        EXPECT_EQ (page.releaseStrip->isVisible(), c.active);
        // Every control is aimed at the refreshed zone, 3, whatever its visibility.
        for (auto* each : page.controls)
            EXPECT_EQ (each->addressB, 3);
    }
}

TEST_F (SetupRiffPageTest, ShortRiffDataReadsZeroTempo120AndOutOfRangeShowsTheNearestEnd)
{
    loadSetup (2);
    writeActiveRiff (1, 12000);
    writeRiffWord (1, 36, 20000);
    Setp_Riff page (&model);
    page.refresh (1);
    // A stored 20000 lies past the 8191 top, so the control shows 8191 and leaves the stored word
    // as it is.
    EXPECT_EQ (control (page, Setp_Riff::tickOffset).getValue(), 8191);
    EXPECT_EQ (RawBytes::s16 (setup().zones[1]->data, setup().zones[1]->riffSectionOffset + 36), 20000)
        << "shown, not rewritten";

    auto& zone = *setup().zones[1];
    // Cutting the section after byte 9 keeps Active but drops the root note, the tempo and
    // everything after them.
    zone.data.setSize ((size_t) zone.riffSectionOffset + 10);
    page.refresh (1);
    EXPECT_EQ (control (page, Setp_Riff::active).getValue(), 1);
    // A missing tempo field reads as 120 and a missing tick offset as 0. A duration of 0 is raised
    // to its minimum of 1.
    EXPECT_EQ (control (page, Setp_Riff::tempo).getValue(), 120);
    EXPECT_EQ (control (page, Setp_Riff::tickOffset).getValue(), 0);
    EXPECT_EQ (control (page, Setp_Riff::duration).getValue(), 1) << "0 clamped to the range";
    EXPECT_EQ (control (page, Setp_Riff::triggerHigh).getValue(), 0);
}

TEST_F (SetupRiffPageTest, ValueChangesKeepRangesInOrderOnScreenOnly)
{
    loadSetup (2);
    writeActiveRiff (1, 12000);
    Setp_Riff page (&model);
    page.refresh (1);
    ports.clearSent();

    struct Case
    {
        const char* name;
        int changed;
        int value;
        int low, high;
        int shownLow, shownHigh;
        ZoneKeyClass* strip;
    };
    // Trigger starts at 36 to 48 and release at 50 to 70. Moving one end past the other drags the
    // other end along: trigger high 30 pulls trigger low down to 30. Moving an end inside the
    // range leaves the other end alone. The root note sets both ends of its strip.
    const Case cases[] = {
        {"trigger high below low", Setp_Riff::triggerHigh, 30, Setp_Riff::triggerLow, Setp_Riff::triggerHigh, 30, 30,
         page.triggerStrip.get()},
        {"trigger high equal to low", Setp_Riff::triggerHigh, 30, Setp_Riff::triggerLow, Setp_Riff::triggerHigh, 30,
         30, page.triggerStrip.get()},
        {"release low raised", Setp_Riff::releaseLow, 65, Setp_Riff::releaseLow, Setp_Riff::releaseHigh, 65, 70,
         page.releaseStrip.get()},
        {"release high at low", Setp_Riff::releaseHigh, 65, Setp_Riff::releaseLow, Setp_Riff::releaseHigh, 65, 65,
         page.releaseStrip.get()},
        {"root note", Setp_Riff::rootNote, 72, Setp_Riff::rootNote, Setp_Riff::rootNote, 72, 72, page.rootStrip.get()},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ports.clearSent();
        control (page, c.changed).changeValueAndSend (c.value);
        MessageLoop::pump (10);
        EXPECT_EQ (control (page, c.low).getValue(), c.shownLow);
        EXPECT_EQ (control (page, c.high).getValue(), c.shownHigh);
        EXPECT_EQ (c.strip->getKeyLow(), c.shownLow);
        EXPECT_EQ (c.strip->getKeyHigh(), c.shownHigh);

        const auto sent = sentEdits (ports);
        // The partner end is corrected on screen only, so each change sends at most one edit.
        EXPECT_LE (sent.size(), 1u) << "only the moved end is sent";
    }

    // Tempo Source 0 hides the tempo, and Active 0 then hides the riff fields and the root strip,
    // while Song stays visible.
    control (page, Setp_Riff::tempoSource).changeValueAndSend (0);
    MessageLoop::pump (10);
    EXPECT_FALSE (control (page, Setp_Riff::tempo).isVisible());
    control (page, Setp_Riff::active).changeValueAndSend (0);
    MessageLoop::pump (10);
    EXPECT_FALSE (control (page, Setp_Riff::loop).isVisible());
    EXPECT_TRUE (control (page, Setp_Riff::song).isVisible());
    EXPECT_FALSE (page.rootStrip->isVisible());
}

TEST_F (SetupRiffPageTest, EditsAndStripDragsGoOutOnTheZonesAddresses)
{
    loadSetup (3);
    writeActiveRiff (2, 12000);
    Setp_Riff page (&model);
    // The page is given real bounds so the strips have width and `keyPosition` maps keys to
    // pixels.
    page.setBounds (0, 0, 840, 500);
    page.refresh (2);
    ports.clearSent();

    control (page, Setp_Riff::active).changeValueAndSend (0);
    control (page, Setp_Riff::relSyncZone).changeValueAndSend (5);
    control (page, Setp_Riff::syncZone).changeValueAndSend (6);
    control (page, Setp_Riff::tickOffset).changeValueAndSend (-9000);
    control (page, Setp_Riff::tickOffset).changeValueAndSend (9000);
    MessageLoop::pump (10);
    // All edits carry zone 2. Active goes out as field 0, the release-sync zone as 24, the sync
    // zone as 12, and the tick offset as 23. Those two sync zones share one stored byte, yet they
    // send different field numbers. Tick offsets of -9000 and 9000 are sent as -8192 and 8191.
    const std::vector<SentEdit> expected{edit (5, 2, 6, 0, 0, 0), edit (5, 2, 6, 0, 24, 5), edit (5, 2, 6, 0, 12, 6),
                                         edit (5, 2, 6, 0, 23, -8192), edit (5, 2, 6, 0, 23, 8191)};
    EXPECT_EQ (sentEdits (ports), expected);

    // A drag on the release strip moves the whole range and sends both ends.
    control (page, Setp_Riff::active).changeValueAndSend (1);
    MessageLoop::pump (10);
    ports.clearSent();
    auto& strip = *page.releaseStrip;
    const auto from = (float) strip.keyPosition (60);
    strip.mouseDown (WidgetTest::mouseAt (strip, from, 20.0f));
    // Grabbing at key 60 inside the 50 to 70 range and dragging 40 pixels moves the whole range,
    // keeping its width of 20.
    strip.mouseDrag (WidgetTest::mouseAt (strip, from + 40.0f, 20.0f));
    MessageLoop::pump (10);

    const auto low = control (page, Setp_Riff::releaseLow).getValue();
    const auto high = control (page, Setp_Riff::releaseHigh).getValue();
    EXPECT_GT (low, 50);
    EXPECT_EQ (high - low, 20);
    EXPECT_EQ (low, strip.getKeyLow());
    // A drag sends both ends, low as field 8 and high as field 9.
    EXPECT_EQ (sentEdits (ports), (std::vector<SentEdit>{edit (5, 2, 6, 0, 8, low), edit (5, 2, 6, 0, 9, high)}));
}

TEST_F (SetupRiffPageTest, RequestsGoUpWithTheControl)
{
    loadSetup (2);
    Setp_Riff page (&model);
    // A click on Src Track gives one page event and names the control in `requestControl`.
    control (page, Setp_Riff::srcTrack).postClickEvent();
    MessageLoop::pump (10);
    ASSERT_EQ (page.events.size(), 1);
    EXPECT_EQ (page.requestControl, (int) Setp_Riff::srcTrack);

    auto& duration = control (page, Setp_Riff::duration);
    // An event of another type posted on a control is passed up as it is, but it leaves
    // `requestControl` unchanged.
    duration.events.add (makeEventCode (0x12, 0, 0, 0, 0));
    duration.sendChangeMessage();
    MessageLoop::pump (10);
    ASSERT_EQ (page.events.size(), 2);
    EXPECT_EQ (SetupPageControls::eventType (page.events[1]), 0x12);
    EXPECT_EQ (page.requestControl, (int) Setp_Riff::srcTrack);
}
