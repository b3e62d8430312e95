/*
 * Tests of the zone page of the setup editor. They check which controls show for the zone's status
 * and velocity mode, and that refresh binds every control to the zone. They check how moving one
 * end of a key or velocity range moves its partner, and how events from a control are passed up.
 * makePage builds the page on the fixture's model, refreshes it for a zone and clears the fake
 * output, so checks see only what later steps send. Each case reloads the setup first, so no state
 * carries from one case to the next.
 */
#include "setup_editor/Setp_Zone.h"

#include "SetupEditorFixture.h"
#include "widgets/LscrollClass.h"
#include "widgets/TesCont.h"
#include "widgets/WidgetTestSupport.h"

class SetpZoneTest : public SetupEditorTest
{
protected:
    void makePage (int zone)
    {
        page = std::make_unique<Setp_Zone> (&model);
        page->setBounds (110, 160, 840, 500);
        page->refresh (zone);
        ports.clearSent();
    }

    // The index must lie within page->controls; there is no bounds check.
    TesCont& control (int index) { return *page->controls[index]; }

    // Collects indices in ascending order so the result can be compared directly with an expected
    // list.
    std::vector<int> visibleControls()
    {
        std::vector<int> visible;
        for (int i = 0; i < page->controls.size(); ++i)
            if (control (i).isVisible())
                visible.push_back (i);
        return visible;
    }

    std::unique_ptr<Setp_Zone> page;
};

TEST_F (SetpZoneTest, StatusAndVelocityModeChooseWhatShows)
{
    struct Case
    {
        const char* what;
        int status, velocityMode;
        bool active, valueShown, curveShown;
    };
    // Header byte 2 is the status and byte 34 the velocity mode. Status 0 and 1 leave the zone
    // inactive, while 2 and 6 make it active. An active zone with mode 1 shows the single velocity
    // value; with mode 0 it shows scale, offset and curve instead.
    const Case cases[] = {
        {"muted", 1, 0, false, false, false},
        {"no status byte at all", 0, 1, false, false, false},
        {"active by curve", 2, 0, true, false, true},
        {"active by value", 2, 1, true, true, false},
        {"solo reads as active", 6, 1, true, true, false},
    };
    for (const auto& c : cases)
    {
        loadSetup (4);
        setHeaderByte (1, 2, c.status);
        setHeaderByte (1, 34, c.velocityMode);
        makePage (1);

        EXPECT_EQ (page->isZoneActive(), c.active) << c.what;
        // The status control stays visible in every case, so an inactive zone can still be
        // switched back on.
        EXPECT_TRUE (control (Setp_Zone::status).isVisible()) << c.what;
        EXPECT_EQ (control (1).isVisible(), c.active) << c.what;
        EXPECT_EQ (control (Setp_Zone::output).isVisible(), c.active) << c.what;
        EXPECT_EQ (page->getKeyStrip().isVisible(), c.active) << c.what;
        EXPECT_EQ (page->getVelocityBar().isVisible(), c.active) << c.what;
        EXPECT_EQ (control (Setp_Zone::velocityValue).isVisible(), c.valueShown) << c.what;
        for (const int index : {Setp_Zone::velocityScale, Setp_Zone::velocityOffset, Setp_Zone::velocityCurve})
            EXPECT_EQ (control (index).isVisible(), c.curveShown) << c.what;
        EXPECT_TRUE (ports.sentMessages().empty()) << c.what;
    }
}

TEST_F (SetpZoneTest, RefreshBindsEveryControlToTheZoneAndLoadsWithoutSending)
{
    loadSetup (16);
    // Header bytes 18 and 19 hold the key range and 31 and 32 the velocity range, as the strip and
    // bar checks read them back.
    setHeaderByte (15, 18, 40);
    setHeaderByte (15, 19, 70);
    setHeaderByte (15, 31, 20);
    setHeaderByte (15, 32, 90);
    ports.clearSent();
    makePage (15);

    EXPECT_EQ (page->getZone(), 15);
    // Every control, not only the shown ones, must carry zone 15 as its second address part.
    for (auto* c : page->controls)
        EXPECT_EQ (c->addressB, 15) << c->label;
    EXPECT_EQ (page->getKeyStrip().getKeyLow(), 40);
    EXPECT_EQ (page->getKeyStrip().getKeyHigh(), 70);
    EXPECT_EQ (page->getVelocityBar().low, 20);
    EXPECT_EQ (page->getVelocityBar().high, 90);
    EXPECT_TRUE (ports.sentMessages().empty());
}

TEST_F (SetpZoneTest, AnEmptyZoneShowsAMutedZoneOfZeros)
{
    loadSetup (4);
    // Loading an empty object leaves no bytes, so the page reads status 1 (muted) with all other
    // values zero, and only control 0 stays visible.
    setup().zones[2]->loadObject ({});
    makePage (2);
    EXPECT_FALSE (page->isZoneActive());
    EXPECT_EQ (visibleControls(), std::vector<int>{0});
    EXPECT_EQ (control (Setp_Zone::status).getValue(), 1);
    EXPECT_EQ (control (10).getValue(), 0); // "Transpose"
}

TEST_F (SetpZoneTest, APartnerEndIsOnlyShownWhileTheMovedEndIsSent)
{
    struct Case
    {
        const char* what;
        int moved, value;
        int partner, partnerBefore, partnerAfter;
        int sentPart;
    };
    // Key ends pushed past each other meet, so 72 pulls high to 72 and 50 pulls low to 50.
    // Velocity ends keep a gap of one: 40 puts low at 39, and 100 puts high at 101. Only the moved
    // end's fifth part is sent: 15 key low, 16 key high, 2 velocity low, 3 velocity high. The
    // partner changes silently.
    const Case cases[] = {
        {"low above high", Setp_Zone::keyZoneLow, 72, Setp_Zone::keyZoneHigh, 64, 72, 15},
        {"high below low", Setp_Zone::keyZoneHigh, 50, Setp_Zone::keyZoneLow, 60, 50, 16},
        {"velocity high below low", Setp_Zone::velocityHigh, 40, Setp_Zone::velocityLow, 50, 39, 3},
        {"velocity low above high", Setp_Zone::velocityLow, 100, Setp_Zone::velocityHigh, 90, 101, 2},
        {"inside the range", Setp_Zone::keyZoneLow, 10, Setp_Zone::keyZoneHigh, 64, 64, 15},
    };
    for (const auto& c : cases)
    {
        loadSetup (4);
        makePage (0);
        // setValue stores without sending, so the base ranges of key low 60 and velocity low 50
        // produce no output.
        control (Setp_Zone::keyZoneLow).setValue (60);
        control (Setp_Zone::velocityLow).setValue (50);
        control (c.partner).setValue (c.partnerBefore);

        control (c.moved).setValueAndNotify (c.value, true, true);
        // The change is delivered through the message loop, so nothing is sent or adjusted until
        // it is pumped.
        MessageLoop::pump (20);

        EXPECT_EQ (control (c.partner).getValue(), c.partnerAfter) << c.what;
        EXPECT_EQ (sentFifthParts(), std::vector<int>{c.sentPart}) << c.what;
    }
}

TEST_F (SetpZoneTest, TheStripAndTheBarSendBothEnds)
{
    loadSetup (4);
    makePage (0);
    control (Setp_Zone::keyZoneLow).setValue (36);
    control (Setp_Zone::keyZoneHigh).setValue (60);
    // The strip is set separately so the drag starts from the same 36 to 60 range the controls
    // hold.
    page->getKeyStrip().setKeyRange (36, 60);

    auto& strip = page->getKeyStrip();
    // Dragging left from x 100 to 60 lowers the high key end. Both ends are copied into the
    // controls and sent, low first.
    strip.mouseDown (WidgetTest::mouseAt (strip, 100.0f, 5.0f));
    strip.mouseDrag (WidgetTest::mouseAt (strip, 60.0f, 5.0f, {100.0f, 5.0f}));
    MessageLoop::pump (20);
    EXPECT_EQ (control (Setp_Zone::keyZoneLow).getValue(), strip.getKeyLow());
    EXPECT_EQ (control (Setp_Zone::keyZoneHigh).getValue(), strip.getKeyHigh());
    EXPECT_LT (strip.getKeyHigh(), 60);
    EXPECT_EQ (sentFifthParts(), (std::vector<int>{15, 16}));

    ports.clearSent();
    auto& bar = page->getVelocityBar();
    // Setting both fields and broadcasting stands for a drag on the bar. The page copies both ends
    // and sends parts 2 then 3.
    bar.low = 10;
    bar.high = 100;
    bar.sendChangeMessage();
    MessageLoop::pump (20);
    EXPECT_EQ (control (Setp_Zone::velocityLow).getValue(), 10);
    EXPECT_EQ (control (Setp_Zone::velocityHigh).getValue(), 100);
    EXPECT_EQ (sentFifthParts(), (std::vector<int>{2, 3}));
}

TEST_F (SetpZoneTest, PassesUpOnlyTheFirstRequestOfAControl)
{
    loadSetup (4);
    makePage (0);
    struct Collector : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }
        int messages = 0;
    } collector;
    page->addChangeListener (&collector);

    auto& mode = control (Setp_Zone::velocityMode);
    // The page keeps only the entry request of type 0x13, records velocityMode as the control
    // awaiting entry, empties the control's queue and broadcasts once. The value-changed event and
    // the 0x12 event are not passed up.
    const auto valueChanged = makeEventCode (0x11, 0, 0, 0, 1);
    const auto entryRequest = makeEventCode (0x13, 0, 0, 0, 0);
    mode.events.addArray ({valueChanged, entryRequest, makeEventCode (0x12, 0, 0, 0, 0)});
    mode.sendChangeMessage();
    MessageLoop::pump (20);

    EXPECT_EQ (page->events, juce::Array<EventCode>{entryRequest});
    EXPECT_EQ (page->valueEntryControl, Setp_Zone::velocityMode);
    EXPECT_TRUE (mode.events.isEmpty());
    EXPECT_EQ (collector.messages, 1);
    page->removeChangeListener (&collector);
}
