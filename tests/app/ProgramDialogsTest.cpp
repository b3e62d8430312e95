// The write and layer copy dialogs as the main component opens them and
// deletes them from their own reports.
#include "app/AboutPanel.h"
#include "app/ShellFixture.h"
#include "model/MidiCntrState.h"
#include "program_editor/Prg_Copy.h"
#include "program_editor/WriteSnd.h"
#include "support/MessageLoop.h"

namespace
{
    class ProgramDialogsTest : public ShellTest
    {
    protected:
        // The window is 1024 by 768 for every test, and settle runs before any test body.
        void SetUp() override
        {
            main = makeMainComp();
            main->setSize (1024, 768);
            main->changeListenerCallback (main->aboutPanel);   // no start-up check
            settle();
        }

        void TearDown() override { main.reset(); }


        std::unique_ptr<MainComp> main;
    };
}

TEST_F (ProgramDialogsTest, WriteDialogCoversTheWindowAndGoesWithItsOwnReport)
{
    struct Case
    {
        int kind;
        EventCode report;
    };

    // One case per dialog kind, each with the word that dialog reports to be closed.
    for (const auto& c : { Case { WriteSnd::programKind, (EventCode) 13 << 48 },
                           Case { WriteSnd::setupKind, ((EventCode) 26 << 48) + ((EventCode) 114 << 20) + 4097 } })
    {
        SCOPED_TRACE (c.kind);
        main->openWriteDialog (true, c.kind, 0, 1, WriteSnd::writeMode);
        auto* dialog = main->writeDialog;
        ASSERT_NE (dialog, nullptr);
        EXPECT_EQ (dialog->getBounds(), main->getLocalBounds());
        EXPECT_TRUE (dialog->isVisible());

        // A second opening shows the same dialog.
        main->openWriteDialog (true, c.kind, 0, 1, WriteSnd::writeMode);
        EXPECT_EQ (main->writeDialog, dialog);

        // The report goes through the dialog's own change message, so the main component deletes
        // it only after settle and then clears its shown flag.
        dialog->events.add (c.report);
        dialog->sendChangeMessage();
        settle();
        EXPECT_EQ (main->writeDialog, nullptr);
        EXPECT_FALSE (main->writeDialogShown);
    }

    EXPECT_EQ (model->store.deviceMode, 2);  // the setup write left the device in multi mode

    // A kind value of 4 opens no dialog.
    main->openWriteDialog (true, 4, 0, 1, WriteSnd::writeMode);
    EXPECT_EQ (main->writeDialog, nullptr);
}

TEST_F (ProgramDialogsTest, LayerCopyDialogGoesWithItsExit)
{
    main->openLayerCopyDialog (true, 3, 7);
    auto* dialog = main->layerCopyDialog;
    ASSERT_NE (dialog, nullptr);
    // The dialog covers the whole 1024 by 768 window, and its grid sits inside it.
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_EQ (dialog->gridBounds, juce::Rectangle<int> (47, 80, 274, 476));
    EXPECT_EQ (dialog->channel, 3);
    EXPECT_EQ (dialog->targetLayer, 7);

    // The exit click alone does not delete the dialog; that happens once settle delivers its
    // message.
    dialog->buttonClicked (dialog->buttons[0], Prg_Copy::exitId);
    settle();
    EXPECT_EQ (main->layerCopyDialog, nullptr);
}
