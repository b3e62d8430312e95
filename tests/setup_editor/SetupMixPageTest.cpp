/*
 * Tests the MIX page on its own and inside the SetupEdit editor. The page holds five rows of 16
 * zone controls (status, volume, pan, program, transpose). It shows four zones per group, chosen
 * by a selector or the mouse wheel, and moves every other zone off screen. SetupMixPageTest builds
 * the page over a loaded setup and checks its layout, what each row sends and writes into the zone
 * bytes, and the events a click queues. SetupMixInEditorTest builds MIX through buildPage and ends
 * its reload at once, so replies and wheel turns can be checked directly.
 */
#include "setup_editor/Setp_Mix.h"
#include "setup_editor/SetupEdit.h"

#include "SentEdits.h"
#include "SetupEditorFixture.h"
#include "setup_editor/SetupPageControls.h"
#include "widgets/WidgetTestSupport.h"

class SetupMixPageTest : public SetupEditorTest
{
protected:
    using Arrays = juce::OwnedArray<TesCont> Setp_Mix::*;

    // Member pointers to the five rows, so a single loop can reach every control of a zone.
    static constexpr Arrays everyRow[] = {&Setp_Mix::statusControls, &Setp_Mix::volumeControls,
                                          &Setp_Mix::panControls, &Setp_Mix::programControls,
                                          &Setp_Mix::transposeControls};

    // Indexes the zones first, then has each row's control for zones 0 to zoneCount - 1 load its
    // value from the model.
    void loadPage (Setp_Mix& page, int zoneCount)
    {
        setup().indexZones();
        for (int zone = 0; zone < zoneCount; ++zone)
            for (auto row : everyRow)
                (page.*row)[zone]->loadValueFromModel (zone);
    }
};

// Before anything is loaded, a new page over 7 zones shows only the first four status controls,
// all reading Muted, with every volume hidden. Each program control's addressB equals its zone,
// and labels show on the status row but not on the transpose row.
TEST_F (SetupMixPageTest, ANewPageShowsFourMutedStatusControlsAndTheSelector)
{
    loadSetup (7);
    Setp_Mix page (&model);
    page.setSize (840, 500);

    EXPECT_EQ (page.getNumChildComponents(), 81);
    EXPECT_EQ (page.currentPage, 0);
    EXPECT_EQ (page.pageSelector->maximum, 2);
    EXPECT_EQ (page.pageSelector->segmented, LscrollClass::segmentedStrip);
    EXPECT_TRUE (page.pageSelector->isVisible());
    EXPECT_EQ (page.pageSelector->getBounds(), juce::Rectangle<int> (60, 448, 700, 30));

    for (int zone = 0; zone < 16; ++zone)
    {
        EXPECT_EQ (page.statusControls[zone]->isVisible(), zone < 4) << zone;
        EXPECT_EQ (page.statusControls[zone]->getValueText(), "Muted") << zone;
        EXPECT_FALSE (page.volumeControls[zone]->isVisible()) << zone;
        EXPECT_EQ (page.programControls[zone]->addressB, zone);
    }
    EXPECT_FALSE (page.statusControls[0]->labelHidden);
    EXPECT_TRUE (page.transposeControls[0]->labelHidden);
}

TEST_F (SetupMixPageTest, ShowZonePagePlacesTheGroupInColumnsAndParksTheRest)
{
    loadSetup (7);
    setHeaderByte (5, 2, 1); // zone 6 muted
    Setp_Mix page (&model);
    loadPage (page, 7);

    // Shows group 1 and then group 0, so the layout is also checked after moving back.
    for (const int shownPage : {1, 0})
    {
        SCOPED_TRACE (shownPage);
        page.showZonePage (shownPage);
        EXPECT_EQ (page.currentPage, shownPage);

        for (int zone = 0; zone < 16; ++zone)
        {
            // Worked example: zone 5 on group 1 gives column 1 and x0 = 230, so status and
            // transpose sit at 280, program and volume at 240, and pan at 330. A zone outside the
            // group is parked at x = -200.
            const auto column = zone - 4 * shownPage;
            const auto inGroup = column >= 0 && column < 4;
            const auto x0 = 30 + 200 * column;
            // Zone 5 was muted above, and zones 7 and beyond are past the count.
            const auto active = zone < 7 && zone != 5;

            EXPECT_EQ (page.statusControls[zone]->getX(), inGroup ? x0 + 50 : -200) << zone;
            EXPECT_EQ (page.transposeControls[zone]->getX(), inGroup ? x0 + 50 : -200) << zone;
            EXPECT_EQ (page.programControls[zone]->getX(), inGroup ? x0 + 10 : -200) << zone;
            EXPECT_EQ (page.volumeControls[zone]->getX(), inGroup ? x0 + 10 : -200) << zone;
            EXPECT_EQ (page.panControls[zone]->getX(), inGroup ? x0 + 100 : -200) << zone;
            EXPECT_EQ (page.panControls[zone]->getY(), 275) << zone;

            EXPECT_EQ (page.statusControls[zone]->isVisible(), inGroup) << zone;
            for (auto row : {&Setp_Mix::volumeControls, &Setp_Mix::panControls, &Setp_Mix::programControls,
                             &Setp_Mix::transposeControls})
                EXPECT_EQ ((page.*row)[zone]->isVisible(), inGroup && active) << zone;
        }
    }

    // Setting the selector and sending its change message shows group 1, so zone 4 moves to column
    // 0, at x = 30 + 50 = 80.
    page.pageSelector->value = 1;
    page.pageSelector->sendChangeMessage();
    MessageLoop::pump (10);
    EXPECT_EQ (page.currentPage, 1);
    EXPECT_EQ (page.statusControls[4]->getX(), 80);
}

TEST_F (SetupMixPageTest, EachRowSendsItsFieldAndWritesItIntoTheZone)
{
    loadSetup (7);
    Setp_Mix page (&model);
    loadPage (page, 7);
    // Volume, pan and program live at offsets from this tail; the status and transpose cases use
    // fixed positions instead.
    const auto tail = setup().zones[5]->tailOffset;
    ASSERT_GT (tail, 0);

    struct Case
    {
        const char* name;
        Arrays row;
        int value;
        int e;
        int position;
        std::vector<juce::uint8> bytes;
    };
    // Transpose -12 is written as two bytes, 0xff 0xf4, high byte first. Program 300 is written as
    // 0x01 0x2c. A volume of -1, meaning none, is written as the single byte 0xff.
    const Case cases[] = {
        {"status", &Setp_Mix::statusControls, 1, 0, 2, {1}},
        {"transpose", &Setp_Mix::transposeControls, -12, 18, 21, {0xff, 0xf4}},
        {"volume", &Setp_Mix::volumeControls, 100, 23, tail + 11, {100}},
        {"volume none", &Setp_Mix::volumeControls, -1, 23, tail + 11, {0xff}},
        {"pan", &Setp_Mix::panControls, 64, 25, tail + 15, {64}},
        {"program", &Setp_Mix::programControls, 300, 14, tail, {0x01, 0x2c}},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ports.clearSent();
        (page.*c.row)[5]->changeValueAndSend (c.value);
        MessageLoop::pump (10);

        // Each change sends exactly one edit, carrying the row's code c.e and the value as given,
        // before the bytes are written into zone 5.
        EXPECT_EQ (sentEdits (ports), std::vector<SentEdit>{edit (5, 5, 0, 0, c.e, c.value)});
        const auto& data = setup().zones[5]->data;
        for (size_t i = 0; i < c.bytes.size(); ++i)
            EXPECT_EQ (RawBytes::u8 (data, c.position + (int) i), c.bytes[i]) << i;
    }
}

// Stepping the status once turns it to Muted, which hides the other four rows of that column at
// once and writes 1 into byte 2. Stepping again returns it to active. Both steps are sent, as
// values 1 and 2.
TEST_F (SetupMixPageTest, AStatusClickRearrangesTheColumnAtOnce)
{
    loadSetup (3);
    Setp_Mix page (&model);
    loadPage (page, 3);
    page.showZonePage (0);
    ASSERT_TRUE (page.volumeControls[1]->isVisible());

    page.statusControls[1]->stepValueWrapping();
    MessageLoop::pump (10);
    EXPECT_EQ (page.statusControls[1]->getValueText(), "Muted");
    for (auto row : {&Setp_Mix::volumeControls, &Setp_Mix::panControls, &Setp_Mix::programControls,
                     &Setp_Mix::transposeControls})
        EXPECT_FALSE ((page.*row)[1]->isVisible());
    EXPECT_EQ (RawBytes::u8 (setup().zones[1]->data, 2), 1);

    page.statusControls[1]->stepValueWrapping();
    MessageLoop::pump (10);
    EXPECT_TRUE (page.transposeControls[1]->isVisible());
    EXPECT_EQ (sentEdits (ports), (std::vector<SentEdit>{edit (5, 1, 0, 0, 0, 1), edit (5, 1, 0, 0, 0, 2)}));
}

// Zone 3 is past a two-zone setup: its edits still go out, but neither the setup data nor any of
// the 16 zones' bytes change.
TEST_F (SetupMixPageTest, AZoneTheSetupLacksIsStillSentButNothingIsWritten)
{
    loadSetup (2);
    Setp_Mix page (&model);
    const auto before = setup().data;
    juce::Array<juce::MemoryBlock> zonesBefore;
    for (auto* zone : setup().zones)
        zonesBefore.add (zone->data);

    page.statusControls[3]->changeValueAndSend (2);
    page.volumeControls[3]->changeValueAndSend (100);
    MessageLoop::pump (10);

    EXPECT_EQ (sentEdits (ports), (std::vector<SentEdit>{edit (5, 3, 0, 0, 0, 2), edit (5, 3, 0, 0, 23, 100)}));
    EXPECT_EQ (setup().data, before);
    for (int zone = 0; zone < 16; ++zone)
        EXPECT_EQ (setup().zones[zone]->data, zonesBefore[zone]) << zone;
}

// A click on any row queues a single list request event, and the page records the row code and
// zone, including zones such as 9 and 15 that the setup does not have.
TEST_F (SetupMixPageTest, AClickNamesTheRowAndZoneAndStopsTheWalk)
{
    loadSetup (7);
    Setp_Mix page (&model);

    struct Case
    {
        Arrays row;
        int zone;
        int rowCode;
    };
    const Case cases[] = {{&Setp_Mix::transposeControls, 6, Setp_Mix::transposeRow},
                          {&Setp_Mix::programControls, 2, Setp_Mix::programRow},
                          {&Setp_Mix::volumeControls, 9, Setp_Mix::volumeRow},
                          {&Setp_Mix::panControls, 0, Setp_Mix::panRow},
                          {&Setp_Mix::statusControls, 15, Setp_Mix::statusRow}};

    for (const auto& c : cases)
    {
        page.events.clear();
        (page.*c.row)[c.zone]->postClickEvent();
        MessageLoop::pump (10);
        ASSERT_EQ (page.events.size(), 1);
        EXPECT_EQ (SetupPageControls::eventType (page.events[0]), TesCont::listRequestEvent);
        EXPECT_EQ (page.clickedRow, c.rowCode);
        EXPECT_EQ (page.clickedZone, c.zone);
    }
}

//==============================================================================
class SetupMixInEditorTest : public SetupEditorTest
{
protected:
    // Ends the reload that building MIX starts, so its bar and requests do not stand between the
    // test and the page.
    void openMix (int zoneCount)
    {
        loadSetup (zoneCount);
        editor = std::make_unique<SetupEdit> (&model);
        editor->setBounds (0, 64, 1024, 704);
        MessageLoop::pump (10);
        editor->buildPage (0, SetupEdit::mixPageNumber);
        editor->endZoneReload();
    }

    std::unique_ptr<SetupEdit> editor;
};

// A zone reply sends the page back to group 0 and sets the selector by the count: 4 zones hide it
// with maximum 0, 5 or 6 show it with maximum 1, and 16 give maximum 3. Zone 2 now reads as muted,
// so its volume hides.
TEST_F (SetupMixInEditorTest, EveryZoneReplyReloadsAndSetsTheSelectorByTheCount)
{
    struct Case
    {
        int zoneCount;
        bool selectorShown;
        int maximum;
    };
    for (const auto& c : {Case{4, false, 0}, Case{5, true, 1}, Case{6, true, 1}, Case{16, true, 3}})
    {
        SCOPED_TRACE (c.zoneCount);
        openMix (c.zoneCount);
        auto& page = *editor->mixPage;
        page.showZonePage (1);
        setHeaderByte (2, 2, 1);
        announce ({0});

        EXPECT_EQ (page.currentPage, 0);
        EXPECT_EQ (page.pageSelector->isVisible(), c.selectorShown);
        EXPECT_EQ (page.pageSelector->maximum, c.maximum);
        EXPECT_EQ (page.statusControls[2]->getValue(), 1);
        EXPECT_FALSE (page.volumeControls[2]->isVisible());
        EXPECT_TRUE (page.volumeControls[1]->isVisible());
        // Dropped inside the loop so that each count builds a fresh editor.
        editor.reset();
    }
}

// Before any reply, each control shows the model's header field for its zone: fields 2, 26, 28, 93
// and 21 for status, volume, pan, program and transpose. Zone 1 is muted, so its volume stays
// hidden, and with 6 zones the selector shows.
TEST_F (SetupMixInEditorTest, BeforeAnyReplyTheZonesShowTheModelsValues)
{
    loadSetup (6);
    setHeaderByte (1, 2, 1); // zone 2 muted, the others active
    editor = std::make_unique<SetupEdit> (&model);
    editor->setBounds (0, 64, 1024, 704);
    MessageLoop::pump (10);
    editor->buildPage (0, SetupEdit::mixPageNumber);

    auto& page = *editor->mixPage;
    struct Row
    {
        juce::OwnedArray<TesCont>& controls;
        int field;
    };
    const Row rows[] = {{page.statusControls, 2}, {page.volumeControls, 26}, {page.panControls, 28},
                        {page.programControls, 93}, {page.transposeControls, 21}};

    for (int zone = 0; zone < 6; ++zone)
        for (const auto& row : rows)
        {
            auto& control = *row.controls[zone];
            // The expected value is clamped to the control's range, because the control holds only
            // values inside it.
            const auto held = juce::jlimit (control.getMinimum(), control.getMaximum(),
                                            setup().zones[zone]->getHeaderParameter (row.field));
            EXPECT_EQ (control.getValue(), held) << "zone " << zone << " field " << row.field;
        }

    EXPECT_TRUE (page.volumeControls[0]->isVisible());
    EXPECT_FALSE (page.volumeControls[1]->isVisible());
    EXPECT_TRUE (page.pageSelector->isVisible());
}

// With 16 zones the thumb is shown. Each wheel notch over the columns moves one group, and the
// thumb starts at a quarter of the selector's width times the group, because 16 zones make four
// groups.
TEST_F (SetupMixInEditorTest, TheWheelOverTheColumnsPagesAndTheSelectorShowsTheGroup)
{
    openMix (16);
    auto& page = *editor->mixPage;
    auto& selector = *page.pageSelector;
    EXPECT_TRUE (selector.thumbShown);

    const std::pair<float, int> turns[] = {{1.0f, 1}, {1.0f, 2}, {-1.0f, 1}};
    for (const auto& [delta, group] : turns)
    {
        WidgetTest::wheel (page, delta);
        MessageLoop::pump (10);
        EXPECT_EQ (page.currentPage, group);
        EXPECT_EQ (selector.getThumbSpan().getStart(), selector.getWidth() / 4 * group);
    }
}
