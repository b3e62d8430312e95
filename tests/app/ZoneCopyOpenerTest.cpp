// The zone copy dialog as the main component opens it for the setup
// editor's IMPORT ZONE, reuses it while open and deletes it on its close.
#include "app/AboutPanel.h"
#include "app/ShellFixture.h"
#include "fixtures/SetupBuilder.h"
#include "model/MidiCntrState.h"
#include "pickers/OrbGrid.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/Stp_Copy.h"
#include "setup_editor/ZonesArray.h"
#include "support/MessageLoop.h"
#include "widgets/LCD_Comp.h"
#include "widgets/OrbBut.h"

namespace
{
    class ZoneCopyOpenerTest : public ShellTest
    {
    protected:
        void SetUp() override
        {
            main = makeMainComp();
            main->changeListenerCallback (main->aboutPanel); // no start-up check
            settle();
        }

        void TearDown() override { main.reset(); }

        // The main component of the given width with the setup editor open on
        // a setup of six zones, as the editor's opener leaves it.
        void openSetupEditor (int width)
        {
            main->setSize (width, 768);
            fixtures::SetupShape shape;
            shape.zones.assign (6, fixtures::ZoneShape());
            model->store.multi->loadSetup (fixtures::buildSetup (shape).bytes);

            editor = new SetupEdit (model);
            main->setupEditor = editor;
            main->addChildComponent (editor);
            editor->addChangeListener (main.get());
            main->setupEditorShown = true;
            editor->showSetup (1, 0, 64, width, 704);
            settle();
        }

        void press (OrbBut& button, juce::Component& owner)
        {
            dynamic_cast<orbbutListener&> (owner).buttonClicked (&button, button.getButtonId());
            settle();
        }

        void importZone (int zone)
        {
            editor->selectZone (zone);
            for (auto* button : editor->actionButtons)
                if (button->getButtonId() == SetupEdit::importZoneId)
                    press (*button, *editor);
        }

        std::unique_ptr<MainComp> main;
        SetupEdit* editor = nullptr;
    };
} // namespace

TEST_F (ZoneCopyOpenerTest, ImportZoneShowsTheDialogInTheEditorsPlace)
{
    for (const auto& [width, gridX] : {std::pair<int, int>{1024, 67}, {1280, 195}})
    {
        SCOPED_TRACE (width);
        openSetupEditor (width);
        editor->buildPage (0, SetupEdit::arpPageNumber);
        ASSERT_NE (editor->arpPage, nullptr);
        importZone (4);

        auto* dialog = main->zoneCopyDialog;
        ASSERT_NE (dialog, nullptr);
        EXPECT_TRUE (main->zoneCopyShown);
        EXPECT_EQ (dialog->targetZone, 4);
        EXPECT_TRUE (dialog->targetButtons[4]->ledOn);
        EXPECT_TRUE (dialog->shown);
        EXPECT_TRUE (dialog->isVisible());
        EXPECT_TRUE (dialog->isAlwaysOnTop());
        EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (0, 0, width, 768));

        const auto& grid = *dialog->grid;
        EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> (gridX, 40, 274, 680));
        EXPECT_EQ (dialog->gridFrame, grid.getBounds());
        EXPECT_EQ (grid.channel, 0);
        EXPECT_EQ (grid.gridId, 114);
        EXPECT_EQ (grid.getContentKind(), 4);
        EXPECT_EQ (grid.getContentFilter(), 0);

        EXPECT_EQ (editor->arpPage, nullptr);
        EXPECT_FALSE (editor->isVisible());
        EXPECT_FALSE (editor->shown);
        EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (-4150, -3000, 50, 50));
        EXPECT_EQ (editor->savedBounds, juce::Rectangle<int> (0, 64, width, 704));

        main->openZoneCopy (false, 0);
        main->setupEditor = nullptr;
        delete editor;
    }
}

TEST_F (ZoneCopyOpenerTest, AnOpenDialogIsReusedAsItStands)
{
    openSetupEditor (1024);
    importZone (1);
    auto* dialog = main->zoneCopyDialog;
    ASSERT_NE (dialog, nullptr);
    dialog->buttonClicked (dialog->targetButtons[2], 2);

    main->openZoneCopy (true, 5);
    EXPECT_EQ (main->zoneCopyDialog, dialog);
    EXPECT_EQ (dialog->targetZone, 2);
}

TEST_F (ZoneCopyOpenerTest, ExitDeletesTheDialogFromItsOwnMessageAndBringsTheEditorBack)
{
    openSetupEditor (1024);
    model->parameterTable.setValue (2304, 37);
    importZone (3);
    ASSERT_NE (main->zoneCopyDialog, nullptr);
    press (*main->zoneCopyDialog->actionButtons[0], *main->zoneCopyDialog);

    EXPECT_EQ (main->zoneCopyDialog, nullptr);
    EXPECT_FALSE (main->zoneCopyShown);
    EXPECT_TRUE (editor->isVisible());
    EXPECT_TRUE (editor->shown);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    // The display names the current setup, not a blank number.
    EXPECT_EQ (editor->lcd->getNumber(), 37);

    // The next opening starts from a new dialog with nothing chosen.
    importZone (0);
    auto* dialog = main->zoneCopyDialog;
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->targetZone, 0);
    EXPECT_EQ (dialog->sourceId, -1);
    EXPECT_FALSE (dialog->zoneTable->isVisible());
    EXPECT_FALSE (dialog->status->isVisible());
}
