// The main component's program editor pages, the virtual parameter table and
// the FX chain page: which page opens, reuse and parking, the words they
// report and the drawbars following the model's controller events.
#include "app/AboutPanel.h"
#include "app/ShellFixture.h"
#include "arp_editor/Edit_Arp.h"
#include "fixtures/ProgramRecordBuilder.h"
#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "pickers/FxcSelClass.h"
#include "program_editor/B3drawers.h"
#include "program_editor/FxEditClass.h"
#include "program_editor/ProgComm_FXCont.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramTW7Edit.h"
#include "program_editor/VinfoPclass.h"
#include "program_editor/WriteSnd.h"
#include "program_editor/vptGrid.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbCont.h"
#include "widgets/TesCont.h"

namespace
{
    class ProgramEditorOpenersTest : public ShellTest
    {
    protected:
        void SetUp() override
        {
            main = makeMainComp();
            main->setSize (1024, 768);
            main->changeListenerCallback (main->aboutPanel); // no start-up check
            settle();
        }

        void TearDown() override { main.reset(); }

        // This replaces the channel's edit buffer in the model store. openProgramEditor reads that
        // buffer to choose which page to show.
        void load (int channel, const juce::MemoryBlock& data) { model->store.programEdits[channel]->setData (data); }

        static juce::MemoryBlock organProgram()
        {
            fixtures::ProgramShape shape;
            shape.organ = true;
            // The builder produces a whole program whose shape sets the organ flag.
            return fixtures::buildProgram (shape).bytes;
        }

        // The page reports one word, as its own code would.
        template <typename Page> void report (Page& page, EventCode word)
        {
            page.events.add (word);
            page.sendChangeMessage();
            settle();
        }

        std::unique_ptr<MainComp> main;
    };
} // namespace

TEST_F (ProgramEditorOpenersTest, TheBufferChoosesThePage)
{
    struct Case
    {
        const char* what;
        int size;
        int engineByte;
        bool organ;
    };

    // A 158-byte buffer with 'x' at index 157 gives the organ page, and any other byte there gives
    // the program editor. A 157-byte buffer has no index 157 and gives the program editor.
    const Case cases[] = {
        {"158 bytes with 'x'", 158, 'x', true},
        {"158 bytes without 'x'", 158, 'y', false},
        {"157 bytes", 157, -1, false},
        {"a whole organ program", -1, 'x', true},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // MemoryBlock (size, true) zero-fills the buffer.
        auto data = c.size < 0 ? organProgram() : juce::MemoryBlock ((size_t) c.size, true);

        // An engineByte of -1 leaves the 157-byte buffer unwritten, because it has no byte 157.
        if (c.engineByte >= 0)
            RawBytes::write8 (data, 157, c.engineByte);

        load (5, data);
        main->openProgramEditor (true, 5);

        EXPECT_EQ (main->organEditorShown, c.organ);
        EXPECT_EQ (main->programEditorShown, !c.organ);

        juce::Component* shown =
            c.organ ? (juce::Component*) main->organEditor : (juce::Component*) main->programEditor;
        ASSERT_NE (shown, nullptr);
        EXPECT_TRUE (shown->isVisible());
        // The page fills the window below a 64-pixel strip: 768 - 64 = 704.
        EXPECT_EQ (shown->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
        // The organ page sets screen 1151, and the program editor sets screen 115.
        EXPECT_EQ (model->screenId, c.organ ? 1151 : 115);

        main->openProgramEditor (false, 0);
        EXPECT_FALSE (main->organEditorShown || main->programEditorShown);
        EXPECT_FALSE (shown->isVisible());
        // Closing parks the page off-screen instead of deleting it.
        EXPECT_EQ (shown->getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
    }
}

// A window resize or full screen while an editor shows must not leave it at
// its old size until it is opened again.
TEST_F (ProgramEditorOpenersTest, TheShownEditorFollowsEveryResize)
{
    for (const bool organ : {true, false})
    {
        SCOPED_TRACE (organ ? "organ page" : "program editor");
        main->setSize (1024, 768);
        load (4, organ ? organProgram() : juce::MemoryBlock (158, true));
        main->openProgramEditor (true, 4);

        juce::Component* shown =
            organ ? (juce::Component*) main->organEditor : (juce::Component*) main->programEditor;
        ASSERT_NE (shown, nullptr);

        main->setSize (1280, 1000);
        // The top stays at 64, and the height follows the window: 1000 - 64 = 936 and 700 - 64 =
        // 636.
        EXPECT_EQ (shown->getBounds(), juce::Rectangle<int> (0, 64, 1280, 936));
        main->setSize (1100, 700);
        EXPECT_EQ (shown->getBounds(), juce::Rectangle<int> (0, 64, 1100, 636));

        main->openProgramEditor (false, 0);
        main->setSize (1200, 800);
        EXPECT_EQ (shown->getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50)) << "a parked editor stays parked";
    }
}

TEST_F (ProgramEditorOpenersTest, AReopenedOrganPageIsTheSamePageWithoutItsArpeggiator)
{
    load (2, organProgram());
    main->openProgramEditor (true, 2);
    auto* page = main->organEditor;
    const auto children = page->getNumChildComponents();

    // This opens the page's arpeggiator and hides its exit button, so the test can check that
    // closing undoes both.
    page->buttonClicked (page->buttons[ProgramTW7Edit::arpPosition], ProgramTW7Edit::arpId);
    ASSERT_NE (page->arpEditor, nullptr);
    page->buttons[ProgramTW7Edit::exitPosition]->setVisible (false);

    main->openProgramEditor (false, 0);
    EXPECT_EQ (page->arpEditor, nullptr);
    EXPECT_TRUE (page->buttons[ProgramTW7Edit::exitPosition]->isVisible());
    // The page keeps the bounds it was last shown at.
    EXPECT_EQ (page->savedBounds, juce::Rectangle<int> (0, 64, 1024, 704));

    main->openProgramEditor (true, 2);
    EXPECT_EQ (main->organEditor, page);
    // The reopened page is the same object with the same number of children, so the arpeggiator
    // editor is not left behind as a child.
    EXPECT_EQ (page->getNumChildComponents(), children);
    EXPECT_TRUE (page->shown);

    // Closing with nothing shown changes nothing.
    main->openProgramEditor (false, 0);
    const auto parked = page->getBounds();
    main->openProgramEditor (false, 0);
    EXPECT_EQ (page->getBounds(), parked);
    // Only an organ program was loaded, so the program editor was never built.
    EXPECT_EQ (main->programEditor, nullptr);
}

TEST_F (ProgramEditorOpenersTest, OrganPageWordsOpenTheTableAndTheWriteDialogAndClose)
{
    load (3, organProgram());
    main->openProgramEditor (true, 3);
    auto& page = *main->organEditor;

    // Word 16 opens the parameter table for the channel the word names.
    report (page, makeEventCode (16, 0, 11, 3, 1));
    ASSERT_NE (main->parameterTablePage, nullptr);
    EXPECT_TRUE (main->parameterTablePageShown);
    EXPECT_EQ (main->parameterTablePage->channel, 3);
    EXPECT_EQ (main->parameterTablePage->grid->channel, 3);

    report (page, makeEventCode (20, 0, 11, 3, 1));
    ASSERT_NE (main->writeDialog, nullptr);
    EXPECT_EQ (main->writeDialog->kind, WriteSnd::programKind);
    // Closing the write dialog also closes the organ page, so it is reopened before the next step.
    main->openWriteDialog (false, 0, 0, 0, 0);
    EXPECT_FALSE (main->organEditorShown) << "a written program closes the editors";
    main->openProgramEditor (true, 3);

    // An FX chain box's request opens the chain list of its slot, parks the
    // page with its flag kept and drops what follows it; the list's EXIT
    // brings the page back.
    page.requestingControl = page.fxSection->control (0);
    // Control 0 of the FX section carries field code 84, and the list opened for it is of the
    // insert slot kind.
    ASSERT_EQ ((int) page.requestingControl->fieldCode, 84);
    page.events.add (makeEventCode (19, 0, 0, 3, 0));
    // This 13 word follows the request in the same message. The page still shows afterwards, so
    // the word was dropped.
    page.events.add (makeEventCode (13, 0, 11, 3, 1));
    page.sendChangeMessage();
    settle();
    EXPECT_TRUE (main->organEditorShown);
    ASSERT_NE (main->fxChainList, nullptr);
    EXPECT_EQ (main->fxChainList->getSlotKind(), FxcSelClass::insertSlot);
    EXPECT_EQ (main->fxChainList->getChannel(), (int) page.requestingControl->channel);
    EXPECT_FALSE (page.isVisible());
    EXPECT_EQ (model->screenId, FxcSelClass::screenId);
    // The organ page's screen id is kept as the previous screen so the list's exit can return to
    // it.
    EXPECT_EQ (model->previousScreenId, 1151);

    report (*main->fxChainList, FxcSelClass::closeRequest);
    EXPECT_EQ (main->fxChainList, nullptr);
    EXPECT_TRUE (page.isVisible());
    EXPECT_TRUE (main->organEditorShown);

    // The same 13 word, sent alone, closes the page.
    report (page, makeEventCode (13, 0, 11, 3, 1));
    EXPECT_FALSE (main->organEditorShown);
    EXPECT_FALSE (page.isVisible());
}

TEST_F (ProgramEditorOpenersTest, TableIsBuiltOnceParkedAndShownForTheChannel)
{
    // Even a close call builds the table, parked off-screen.
    main->openVirtualParameterTable (false, 0);
    auto* table = main->parameterTablePage;
    ASSERT_NE (table, nullptr);
    EXPECT_FALSE (table->isVisible());
    EXPECT_EQ (table->getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));

    EXPECT_FALSE (table->buttons[VinfoPclass::editPosition]->isVisible());
    EXPECT_FALSE (table->buttons[VinfoPclass::writePosition]->isVisible());
    EXPECT_TRUE (table->buttons[VinfoPclass::exitPosition]->isVisible());
    EXPECT_EQ (table->buttons[VinfoPclass::exitPosition]->getArea(), juce::Rectangle<int> (875, 620, 80, 32));
    EXPECT_EQ (table->grid->getBounds(), juce::Rectangle<int> (84, 56, 774, 540));
    EXPECT_EQ (table->grid->columnWidths, juce::Array<int> ({45, 340, 100, 160, 60, 60, 0}));
    // Each column's x is the running sum of the widths before it: 0, 45, 45 + 340 = 385, and so on
    // up to 765.
    EXPECT_EQ (table->grid->columnX, juce::Array<int> ({0, 45, 385, 485, 645, 705, 765}));

    main->openVirtualParameterTable (true, 3);
    // The second opening reuses the page and retargets both the page and its grid to channel 7.
    main->openVirtualParameterTable (true, 7);
    EXPECT_EQ (main->parameterTablePage, table);
    EXPECT_EQ (table->channel, 7);
    EXPECT_EQ (table->grid->channel, 7);
    EXPECT_EQ (table->xOffset, 37);
    EXPECT_TRUE (table->isVisible());
    EXPECT_EQ (table->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));

    // Its EXIT closes it; a write request closes it and opens the dialog.
    table->buttonClicked (table->buttons[VinfoPclass::exitPosition], VinfoPclass::exitId);
    settle();
    EXPECT_FALSE (main->parameterTablePageShown);
    EXPECT_EQ (table->getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));

    main->openVirtualParameterTable (true, 7);
    // Word 21 closes the table and opens the write dialog with mode 21.
    report (*table, makeEventCode (21, 0, 11, 7, 9));
    EXPECT_FALSE (main->parameterTablePageShown);
    ASSERT_NE (main->writeDialog, nullptr);
    EXPECT_EQ (main->writeDialog->mode, 21);
}

TEST_F (ProgramEditorOpenersTest, DrawbarsFollowTheirChannelsControllerEvents)
{
    load (4, organProgram());
    main->openProgramEditor (true, 4);
    auto& drawbars = *main->organEditor->drawbars;

    model->setParameterValue (ParameterTable::controllerRow (4, 22), 101, false); // "8'"
    // Channel 5's controller must not move channel 4's drawbars.
    model->setParameterValue (ParameterTable::controllerRow (5, 12), 55, false);  // another channel
    settle();

    EXPECT_EQ (drawbars.drawbar (2)->getValue(), 101);
    EXPECT_EQ (drawbars.drawbar (0)->getValue(), 0);

    // A parked page follows nothing.
    main->openProgramEditor (false, 0);
    model->setParameterValue (ParameterTable::controllerRow (4, 22), 7, false);
    settle();
    EXPECT_EQ (drawbars.drawbar (2)->getValue(), 101);
}

TEST_F (ProgramEditorOpenersTest, FxChainPageOpensOnceAndGoesWithItsExit)
{
    model->screenId = 117;
    // Screen 117 is showing before the call, so it becomes the previous screen.
    main->openFxEditor (true, 156, 2, 12);
    auto* page = main->fxEditor;
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (page->shown);
    EXPECT_TRUE (page->isVisible());
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    // The exit button sits 70 pixels from the page's right edge and 50 pixels from its bottom.
    EXPECT_EQ (page->buttons[0]->getArea(), juce::Rectangle<int> (1024 - 70, 704 - 50, 60, 36));
    EXPECT_EQ (std::tuple (page->number, page->channel, page->value), std::tuple (156, 2, 12));
    EXPECT_EQ (model->screenId, 1171);
    EXPECT_EQ (model->previousScreenId, 117);

    // A second opening keeps the page and its first arguments.
    main->openFxEditor (true, 1, 1, 1);
    EXPECT_EQ (main->fxEditor, page);
    EXPECT_EQ (page->number, 156);

    // Its EXIT deletes it from its own change message.
    page->buttonClicked (page->buttons[0], 0);
    // The click only queues word 13 << 48, and the page stays until settle delivers it.
    EXPECT_EQ (page->events, juce::Array<EventCode> ({(EventCode) 13 << 48}));
    settle();
    EXPECT_EQ (main->fxEditor, nullptr);
    EXPECT_FALSE (main->fxEditorShown);

    main->openFxEditor (true, 156, 0, 0);
    // After deletion, a new opening builds the page again.
    EXPECT_NE (main->fxEditor, nullptr);
}
