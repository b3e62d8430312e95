/*
 * Checks the ribbon setup page, which has three sector rows. Each row's first three controls come
 * from four-byte groups in the common data, and the rest come from one controller entry of zone 0.
 * The tests load known values, toggle every control and compare the edits sent, check that the
 * sections switch both stores its value and shows or hides rows, and check that a click in a row
 * reaches the page with its row and control.
 */
#include "setup_editor/Setp_Ribbon.h"

#include "SentEdits.h"
#include "SetupEditorFixture.h"
#include "setup_editor/SetupPageControls.h"

class SetupRibbonPageTest : public SetupEditorTest
{
protected:
    // One zone with controller entries up to the third sector's (entry 13).
    void loadSetupWithSectorEntries()
    {
        // Fourteen entries marked not short give zone 0 entries 0 to 13, so the entries 11, 12 and
        // 13 read by the three sectors exist.
        fixtures::ZoneShape zone;
        zone.shortEntries.assign (14, false);
        fixtures::SetupShape shape;
        shape.zones = {zone};
        shape.zoneCountOverride = 1;
        setup().loadSetup (fixtures::buildSetup (shape).bytes);
    }

    TesCont& rowControl (Setp_Ribbon& page, int sector, int index) { return *page.rows[sector]->controls[index]; }
};

TEST_F (SetupRibbonPageTest, EachSectorLoadsAndSendsItsOwnBytesAndEntry)
{
    loadSetupWithSectorEntries();
    auto& common = setup().common->data;
    auto& zone = *setup().zones[0];

    for (int s = 0; s < 3; ++s)
    {
        // Sector s owns the common bytes at 26 + 4 * s onward: sector 0 starts at 26 and sector 2
        // at 34.
        RawBytes::write8 (common, 26 + 4 * s, 1);
        RawBytes::write8 (common, 27 + 4 * s, s % 2);
        RawBytes::write8 (common, 28 + 4 * s, 60 + s);
        // Entry parameters are indexed ten per entry, so sector 2's entry 13 starts at 130.
        const auto entry = 10 * (11 + s);
        zone.setEntryParameter (entry + 0, 100 + s);
        zone.setEntryParameter (entry + 2, -50 - s);
        zone.setEntryParameter (entry + 3, 7 + s);
        zone.setEntryParameter (entry + 6, 3 + s);
        zone.setEntryParameter (entry + 4, 20 + s);
        zone.setEntryParameter (entry + 5, 30 + s);
    }
    ASSERT_EQ (zone.getEntryParameter (130), 102) << "the fixture's zone holds entry 13";

    Setp_Ribbon page (&model);
    page.refresh();
    ports.clearSent();

    for (int s = 0; s < 3; ++s)
    {
        SCOPED_TRACE (s);
        // The row's controls list the three common bytes first. The entry fields follow in the
        // order 0, 2, 3, 6, 4, 5, not in stored order.
        const int loaded[] = {1, s % 2, 60 + s, 100 + s, -50 - s, 7 + s, 3 + s, 20 + s, 30 + s};
        for (int i = 0; i < Multi_Ribbon::controlTotal; ++i)
            EXPECT_EQ (rowControl (page, s, i).getValue(), loaded[i]) << i;

        ports.clearSent();
        for (int i = 0; i < Multi_Ribbon::controlTotal; ++i)
            rowControl (page, s, i).changeValueAndSend (rowControl (page, s, i).getValue() == 0 ? 1 : 0);
        MessageLoop::pump (10);

        const auto d = 11 + s;
        // The common-byte controls send with the sector and fields 0 to 2. The entry controls send
        // with the entry number and fields 0, 1, 2, 7, 5, 6, which are not the offsets used above
        // to load them.
        const std::vector<SentEdit> expected{edit (4, 0, 1, s, 0, 0), edit (4, 0, 1, s, 1, s % 2 == 0 ? 1 : 0),
                                             edit (4, 0, 1, s, 2, 0), edit (5, 0, 2, d, 0, 0),
                                             edit (5, 0, 2, d, 1, 0),  edit (5, 0, 2, d, 2, 0),
                                             edit (5, 0, 2, d, 7, 1),  edit (5, 0, 2, d, 5, 0),
                                             edit (5, 0, 2, d, 6, 0)};
        EXPECT_EQ (sentEdits (ports), expected);
    }

    // Row edits reach only the instrument.
    EXPECT_EQ (RawBytes::u8 (common, 28), 60);
    // Sector 0's stored byte and entry still hold their loaded values after the sends.
    EXPECT_EQ (zone.getEntryParameter (110), 100);
}

TEST_F (SetupRibbonPageTest, TheSectionsSwitchIsStoredAndReshapesThePage)
{
    loadSetup (3);
    // A switch byte of 0 is expected to show row 0 alone. Byte 34 is sector 2's first byte, its
    // configuration.
    RawBytes::write8 (setup().common->data, 38, 0);
    RawBytes::write8 (setup().common->data, 34, 1);
    Setp_Ribbon page (&model);
    page.refresh();

    EXPECT_TRUE (page.rows[0]->isVisible());
    EXPECT_FALSE (page.rows[1]->isVisible());
    EXPECT_FALSE (page.rows[2]->isVisible());
    EXPECT_EQ (rowControl (page, 2, Multi_Ribbon::configuration).getValue(), 1) << "hidden rows load too";

    // The hidden row is changed on screen only, so the reload that follows is visible as its value
    // returning to 1.
    rowControl (page, 2, Multi_Ribbon::configuration).setValue (0);
    ports.clearSent();
    page.getSectionsControl().stepValueWrapping();
    MessageLoop::pump (10);

    // The switch sends one edit, writes its new value into byte 38, and reloads every row from the
    // setup.
    EXPECT_EQ (sentEdits (ports), std::vector<SentEdit>{edit (4, 0, 0, 0, 2, 1)});
    EXPECT_EQ (RawBytes::u8 (setup().common->data, 38), 1);
    EXPECT_TRUE (page.rows[1]->isVisible());
    EXPECT_TRUE (page.rows[2]->isVisible());
    EXPECT_EQ (rowControl (page, 2, Multi_Ribbon::configuration).getValue(), 1) << "reloaded from the setup";
    EXPECT_TRUE (page.events.isEmpty());
}

TEST_F (SetupRibbonPageTest, ARowRequestNamesRowAndControl)
{
    loadSetup (1);
    Setp_Ribbon page (&model);

    rowControl (page, 1, Multi_Ribbon::destination).changeValueAndSend (5);
    MessageLoop::pump (10);
    EXPECT_TRUE (page.events.isEmpty()) << "a value change stays in the row";

    // A value change is kept inside the row. A click is passed up, with the row's own event queue
    // left empty and the page recording the row and control.
    rowControl (page, 2, Multi_Ribbon::curve).postClickEvent();
    MessageLoop::pump (10);
    ASSERT_EQ (page.events.size(), 1);
    EXPECT_EQ (page.requestRow, 2);
    EXPECT_EQ (page.requestControl, (int) Multi_Ribbon::curve);
    EXPECT_TRUE (rowControl (page, 2, Multi_Ribbon::curve).events.isEmpty());
}
