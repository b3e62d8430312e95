/*
 * Tests of the setup editor's pages made of rows. They check that a value-entry request from a row
 * control on any of the nine row pages reaches the editor with that control. They also check that
 * building a page loads its rows for the zone, and that controller data from the setup fills the
 * key velocities of shown rows. openEditor loads a controller setup, builds the editor full size,
 * lets its startup messages run and clears the fake output. rowControl maps a page number to the
 * editor's page member, so every test reads controls through one path.
 */
#include "setup_editor/SetupEdit.h"

#include "AssignmentRowFixture.h"

// The editor and its pages made of rows: what it builds, what it refreshes,
// and how a row's value-entry request reaches it.
class SetupEditRowPagesTest : public AssignmentRowTest
{
protected:
    void openEditor (int zoneCount)
    {
        loadControllerSetup (zoneCount);
        editor = std::make_unique<SetupEdit> (&model);
        editor->setBounds (0, 64, 1024, 704);
        // Pumping before clearing keeps sends queued while the editor was being built out of the
        // checks.
        MessageLoop::pump (10);
        ports.clearSent();
    }

    // The control at (row, control) of the open page made of rows, or null.
    TesCont* rowControl (int page, int row, int control)
    {
        // A page that has not been built is null and gives null instead of being dereferenced. Row
        // and control indices are not checked.
        const auto pick = [row, control] (auto& slot) -> TesCont*
        { return slot == nullptr ? nullptr : slot->rows[row]->controls[control]; };
        switch (page)
        {
            case SetupEdit::wheelPageNumber:
                return pick (editor->wheelPage);
            case SetupEdit::sliderPageNumber:
                return pick (editor->sliderPage);
            case SetupEdit::switchPageNumber:
                return pick (editor->switchPage);
            case SetupEdit::swPedalPageNumber:
                return pick (editor->swPedalPage);
            case SetupEdit::padsPageNumber:
                return pick (editor->padsPage);
            case SetupEdit::keysPageNumber:
                return pick (editor->keysPage);
            case SetupEdit::ccPedalPageNumber:
                return pick (editor->ccPedalPage);
            case SetupEdit::pressurePageNumber:
                return pick (editor->pressurePage);
            case SetupEdit::knobPageNumber:
                return pick (editor->knobPage);
            default:
                return nullptr;
        }
    }

    std::unique_ptr<SetupEdit> editor;
};

TEST_F (SetupEditRowPagesTest, AValueEntryRequestOfARowReachesTheEditorWithItsControl)
{
    const int pages[] = {SetupEdit::wheelPageNumber,   SetupEdit::sliderPageNumber,   SetupEdit::switchPageNumber,
                         SetupEdit::swPedalPageNumber, SetupEdit::padsPageNumber,     SetupEdit::keysPageNumber,
                         SetupEdit::ccPedalPageNumber, SetupEdit::pressurePageNumber, SetupEdit::knobPageNumber};
    for (const auto page : pages)
    {
        openEditor (4);
        editor->selectZone (1);
        editor->buildPage (1, page);
        // The pressure page is checked through row 0 and the other pages through row 1, always at
        // control 2.
        const int row = page == SetupEdit::pressurePageNumber ? 0 : 1;
        auto* control = rowControl (page, row, 2);
        ASSERT_NE (control, nullptr) << page;

        control->postClickEvent();
        MessageLoop::pump (10);

        EXPECT_EQ (editor->pendingControl, control) << page;
        ASSERT_EQ (editor->events.size(), 1) << page;
        // The event type sits in the top 16 bits of the 64-bit code; 0x13 is the value-entry
        // request.
        EXPECT_EQ ((int) (editor->events[0] >> 48), 0x13) << page;
    }
}

TEST_F (SetupEditRowPagesTest, BuildingARowPageLoadsItsRowsForTheZone)
{
    openEditor (4);
    // The fixture writes zone 2 data that sets the modes the rows read back: knob row 0 gives 0,
    // switch row 4 gives 1, keys row 2 gives 0.
    setEntry (2, 19, 7, 0);
    setRecord (2, 8, 7, 1);
    setRecord (2, 20, 7, 0);
    editor->selectZone (2);

    editor->buildPage (2, SetupEdit::knobPageNumber);
    EXPECT_EQ (editor->knobPage->rows[0]->getMode(), 0);
    EXPECT_EQ (editor->knobPage->rows[0]->controls[0]->addressB, 2);

    editor->buildPage (2, SetupEdit::switchPageNumber);
    EXPECT_EQ (editor->switchPage->rows[4]->getMode(), 1);
    EXPECT_EQ (editor->switchPage->zone, 2);

    editor->buildPage (2, SetupEdit::keysPageNumber);
    EXPECT_EQ (editor->keysPage->rows[2]->getMode(), 0);
    EXPECT_EQ (editor->keysPage->zone, 2);
}

TEST_F (SetupEditRowPagesTest, ControllerDataFillsTheShownKeyVelocities)
{
    for (const int page : {SetupEdit::padsPageNumber, SetupEdit::keysPageNumber})
    {
        openEditor (4);
        // Pad rows start at controller 30 and key rows at 18. Both rows get field 7 set to 1, but
        // field 18 is -1 for the first and 64 for the second.
        const int controllerNumber = page == SetupEdit::padsPageNumber ? 30 : 18;
        setRecord (1, controllerNumber, 7, 1);
        setRecord (1, controllerNumber, 18, -1);
        setRecord (1, controllerNumber + 1, 7, 1);
        setRecord (1, controllerNumber + 1, 18, 64);
        editor->selectZone (1);
        editor->buildPage (1, page);
        setKeyVelocities (controllerNumber, {10, 20, 30, 40, 50, 60, 70, 80});
        setKeyVelocities (controllerNumber + 1, {1, 2, 3, 4, 5, 6, 7, 8});

        // Marking part 100 + 1 for zone 1 as changed and broadcasting makes the editor reload the
        // shown page from the new controller data.
        setup().changedParts.append ((juce::uint16) (100 + 1));
        setup().sendChangeMessage();
        MessageLoop::pump (10);

        const int first = page == SetupEdit::padsPageNumber ? Multi_Switch::firstVelocityControl
                                                            : Multi_Key::firstVelocityControl;
        // Row 0's eight velocity controls take 10 through 80 in order, checked at the first and
        // last.
        EXPECT_EQ (rowControl (page, 0, first)->getValue(), 10) << page;
        EXPECT_EQ (rowControl (page, 0, first + 7)->getValue(), 80) << page;
        EXPECT_EQ (rowControl (page, 1, first)->getValue(), 0) << page << ": hidden velocities are left alone";
    }
}
