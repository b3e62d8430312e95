/*
 * Tests of the common setup page. Zone 0's tempo word decides clock source, tempo and fraction,
 * and common bytes load clamped, reading zero when the data is too short. The tests also check
 * what the clock source sends, the address each edit goes out on, and how requests from controls
 * are passed up. setTempoWord writes into zone 0's arpeggiator section, and setGlobalTempo writes
 * into the instrument's global part, which supplies the tempo sent when switching to internal
 * clock. Pages are refreshed and the fake output cleared before edits, so only the test's own
 * sends are compared.
 */
#include "setup_editor/Setp_Common.h"

#include "SentEdits.h"
#include "setup_editor/SetupPageControls.h"
#include "SetupEditorFixture.h"
#include "model/GlobalObjectParts.h"
#include "widgets/WidgetTestSupport.h"

class SetupCommonPageTest : public SetupEditorTest
{
protected:
    // Zone 0 must exist; the 16-bit word goes 16 bytes past the start of its arpeggiator section.
    void setTempoWord (int word)
    {
        auto& zone = *setup().zones[0];
        RawBytes::write16 (zone.data, zone.arpSectionOffset + 16, word);
    }

    // The part is resized first, so a short size can be tested. The word is written at byte 23
    // only when there is room for both of its bytes.
    void setGlobalTempo (int word, int partSize = 32)
    {
        auto* part = GlobalObjectParts::ofSelector (model.store.master, 0);
        ASSERT_NE (part, nullptr);
        part->setSize ((size_t) partSize, true);
        if (partSize >= 25)
            RawBytes::write16 (*part, 23, word);
    }

    TesCont& control (Setp_Common& page, int index) { return *page.controls[index]; }
};

TEST_F (SetupCommonPageTest, TheZoneTempoWordDecidesClockTempoAndFraction)
{
    struct Case
    {
        const char* name;
        int zoneCount;
        int word;
        int clock, tempo, fraction;
    };
    // A word of 2000 or more means internal clock, with tempo word/100 and fraction word%100:
    // 12050 gives 120 and 50. Below 2000 the clock is external and tempo shows 20, while the
    // fraction still follows word%100 (1999 gives 99). A setup with no zone 0 reads as external,
    // 20, 0.
    const Case cases[] = {
        {"internal 120.50", 2, 12050, 0, 120, 50},
        {"lowest internal", 2, 2000, 0, 20, 0},
        {"external at the limit", 2, 1999, 1, 20, 99},
        {"external zero", 2, 0, 1, 20, 0},
        {"zone 0 missing", 0, 12050, 1, 20, 0},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        loadSetup (juce::jmax (1, c.zoneCount));
        setTempoWord (c.word);
        // The zone count in the common data is set to 0, so the page finds no zone 0 even though
        // one zone was loaded.
        if (c.zoneCount == 0)
            RawBytes::write8 (setup().common->data, ObjMultiClass::zoneCountPosition, 0);

        Setp_Common page (&model);
        page.setSize (840, 500);
        page.refresh();

        EXPECT_EQ (control (page, Setp_Common::clockSource).getValue(), c.clock);
        EXPECT_EQ (control (page, Setp_Common::tempo).getValue(), c.tempo);
        EXPECT_EQ (control (page, Setp_Common::fraction).getValue(), c.fraction);
        EXPECT_EQ (page.isTempoShown(), c.clock == 0);
        EXPECT_EQ (control (page, Setp_Common::tempo).isVisible(), c.clock == 0);
        EXPECT_EQ (control (page, Setp_Common::fraction).isVisible(), c.clock == 0);
        EXPECT_TRUE (control (page, Setp_Common::padsControl).isVisible());
    }
}

TEST_F (SetupCommonPageTest, CommonBytesLoadClampedAndShortDataReadsZero)
{
    loadSetup (2);
    auto& common = setup().common->data;
    // Byte 46 holds the aux effects channel, 48 the TW7 channel and 54 the pads control. The 40 at
    // byte 48 loads clamped to 15.
    RawBytes::write8 (common, 46, 2);
    RawBytes::write8 (common, 48, 40);
    RawBytes::write8 (common, 54, 17);

    Setp_Common page (&model);
    page.refresh();
    EXPECT_EQ (control (page, Setp_Common::auxFxChannel).getValue(), 2);
    EXPECT_EQ (control (page, Setp_Common::tw7Channel).getValue(), 15);
    EXPECT_EQ (control (page, Setp_Common::padsControl).getValue(), 17);

    // At 47 bytes only byte 46 remains. Later bytes, the zone count among them, read as 0, so
    // clock source reads external.
    common.setSize (47);
    page.refresh();
    EXPECT_EQ (control (page, Setp_Common::auxFxChannel).getValue(), 2);
    EXPECT_EQ (control (page, Setp_Common::tw7Channel).getValue(), 0);
    EXPECT_EQ (control (page, Setp_Common::padsControl).getValue(), 0);
    EXPECT_EQ (control (page, Setp_Common::clockSource).getValue(), 1) << "no zone count: no zone 0";
}

TEST_F (SetupCommonPageTest, ClockSourceSendsZeroOrTheInstrumentsTempoAndShowsAtOnce)
{
    struct Case
    {
        const char* name;
        int globalWord;
        int partSize;
        int sentForInternal;
    };
    // Going external sends 0. Going internal sends the whole-number part of the global word at
    // byte 23, so 12000 sends 120 and 9876 sends 98. A word of 50, or a part too short to hold a
    // word, sends 120.
    const Case cases[] = {
        {"global tempo 120.00", 12000, 32, 120},
        {"global tempo 98.76", 9876, 32, 98},
        {"global word too low", 50, 32, 120},
        {"global part too short", 12000, 10, 120},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        loadSetup (2);
        setTempoWord (12050);
        setGlobalTempo (c.globalWord, c.partSize);

        Setp_Common page (&model);
        page.setSize (840, 500);
        page.refresh();
        ports.clearSent();

        auto& clock = control (page, Setp_Common::clockSource);
        clock.changeValueAndSend (1);
        MessageLoop::pump (10);
        // Visibility follows the clock source right after the pump, without waiting for a reply
        // from the instrument.
        EXPECT_FALSE (control (page, Setp_Common::tempo).isVisible());
        EXPECT_FALSE (control (page, Setp_Common::fraction).isVisible());

        clock.changeValueAndSend (0);
        MessageLoop::pump (10);
        EXPECT_TRUE (control (page, Setp_Common::tempo).isVisible());
        EXPECT_TRUE (control (page, Setp_Common::fraction).isVisible());

        // Both clock changes go out on the tempo address with fifth part 24, external as 0 first.
        const std::vector<SentEdit> expected{edit (5, 0, 5, 0, 24, 0), edit (5, 0, 5, 0, 24, c.sentForInternal)};
        EXPECT_EQ (sentEdits (ports), expected);
    }
}

TEST_F (SetupCommonPageTest, EditsGoOutOnTheirAddressesAndAreNotWrittenIntoTheSetup)
{
    loadSetup (2);
    setTempoWord (12050);
    RawBytes::write8 (setup().common->data, 46, 0);
    Setp_Common page (&model);
    page.refresh();
    ports.clearSent();

    control (page, Setp_Common::tempo).changeValueAndSend (140);
    control (page, Setp_Common::fraction).changeValueAndSend (25);
    control (page, Setp_Common::auxFxChannel).changeValueAndSend (2);
    control (page, Setp_Common::tw7Channel).changeValueAndSend (3);
    control (page, Setp_Common::padsControl).changeValueAndSend (20);
    MessageLoop::pump (10);

    // Tempo and fraction go to 5,0,5,0 with fifth parts 24 and 25. Aux, TW7 and pads go to 4,0,0,0
    // with fifth parts 9, 10 and 11. They are sent in the order they were changed.
    const std::vector<SentEdit> expected{edit (5, 0, 5, 0, 24, 140), edit (5, 0, 5, 0, 25, 25),
                                         edit (4, 0, 0, 0, 9, 2),    edit (4, 0, 0, 0, 10, 3),
                                         edit (4, 0, 0, 0, 11, 20)};
    EXPECT_EQ (sentEdits (ports), expected);

    // Until the instrument answers, a press on the page shows the older values.
    page.mouseDown (WidgetTest::mouseAt (page, 700.0f, 400.0f));
    // Byte 46 was set to 0 and tempo word 12050 reads as 120, so the press reloads the setup's
    // bytes, which the sends did not touch.
    EXPECT_EQ (control (page, Setp_Common::auxFxChannel).getValue(), 0);
    EXPECT_EQ (control (page, Setp_Common::tempo).getValue(), 120);
}

TEST_F (SetupCommonPageTest, ARequestGoesUpWithTheControlAndTypeEighteenWithout)
{
    loadSetup (2);
    Setp_Common page (&model);
    juce::ChangeBroadcaster* heard = nullptr;
    struct Listener : juce::ChangeListener
    {
        juce::ChangeBroadcaster*& target;
        explicit Listener (juce::ChangeBroadcaster*& t) : target (t) {}
        void changeListenerCallback (juce::ChangeBroadcaster* source) override { target = source; }
    } listener (heard);
    page.addChangeListener (&listener);

    // A click posts a list request. The page keeps it, records padsControl as clickedIndex,
    // empties the control's queue and broadcasts itself.
    control (page, Setp_Common::padsControl).postClickEvent();
    MessageLoop::pump (10);
    ASSERT_EQ (page.events.size(), 1);
    EXPECT_EQ (SetupPageControls::eventType (page.events[0]), TesCont::listRequestEvent);
    EXPECT_EQ (page.clickedIndex, (int) Setp_Common::padsControl);
    EXPECT_TRUE (control (page, Setp_Common::padsControl).events.isEmpty());
    EXPECT_EQ (heard, &page);

    page.events.clear();
    auto& tw7 = control (page, Setp_Common::tw7Channel);
    // An event of type 0x12 is passed up too, but clickedIndex keeps the earlier padsControl
    // rather than switching to TW7.
    tw7.events.add (makeEventCode (0x12, 0, 0, 0, 0));
    tw7.sendChangeMessage();
    MessageLoop::pump (10);
    ASSERT_EQ (page.events.size(), 1);
    EXPECT_EQ (SetupPageControls::eventType (page.events[0]), 0x12);
    EXPECT_EQ (page.clickedIndex, (int) Setp_Common::padsControl);
    page.removeChangeListener (&listener);
}
