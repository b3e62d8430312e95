// The receive and transmit panel against the simulated instrument: kind
// buttons open the progress dialog, its CANCEL (pressed, or pressed for it at
// the end or on a time-out) closes it 200 ms later; a time-out then says so.
#include "SimulatedLink.h"
#include "link/RecTrn.h"
#include "support/MessageLoop.h"

namespace
{
    // The panel runs against the simulated instrument from SimulatedLinkTest. Its bounds put it 64
    // pixels down on a 1024 by 768 area.
    class ReceiveTransmitPanelTest : public SimulatedLinkTest
    {
    protected:
        void SetUp() override
        {
            SimulatedLinkTest::SetUp();
            panel.setBounds (0, 64, 1024, 768);
            // Mode 2012 gives "Receive" titles, and 2013 gives "Transmit".
            panel.mode = 2012;
        }

        static void press (OrbBut& button)
        {
            // Calls the button handler directly with its inner button, with no mouse event.
            button.buttonClicked (button.getInnerButton());
        }

        // The kind button of an object type (999: all objects).
        OrbBut& kindButton (int objectType)
        {
            // Starts at 1, so button 0 is never matched. If no button has that id, the failure is
            // recorded and the first button is returned, so the caller still gets a valid
            // reference.
            for (int i = 1; i < panel.buttons.size(); ++i)
                if (panel.buttons[i]->getButtonId() == objectType)
                    return *panel.buttons[i];

            ADD_FAILURE() << "no button for " << objectType;
            return *panel.buttons.getFirst();
        }

        bool waitUntilClosed()
        {
            // Runs the message loop for at most 2000 ms until the panel's progress pointer is
            // cleared.
            return MessageLoop::pumpUntil ([this] { return panel.progress == nullptr; }, 2000);
        }

        RecTrn panel { &model };
    };
}

TEST_F (ReceiveTransmitPanelTest, ProgramRangeRunsToTheEndAndTheDialogClosesItself)
{
    // The model knows three program ids in bank 138. The instrument holds objects of 300, 2100 and
    // 10 bytes under them.
    giveModelBank (138, { 4096, 4097, 4098 });
    giveInstrumentObject (138, 4096, "First", 300);
    giveInstrumentObject (138, 4097, "Second", 2100);
    giveInstrumentObject (138, 4098, "Third", 10);

    press (kindButton (138));
    auto* progress = panel.progress;
    ASSERT_NE (progress, nullptr);
    EXPECT_EQ (progress->getParentComponent(), &panel);
    // The dialog fills the panel, at 0,0 in the panel's own coordinates.
    EXPECT_EQ (progress->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_TRUE (progress->isCurrentlyModal (false));
    EXPECT_TRUE (progress->isAlwaysOnTop());
    EXPECT_TRUE (model.transferRouting);
    EXPECT_FALSE (panel.exitButton->isVisible());
    EXPECT_EQ (progress->titleLabel->getText(), "Receive Programs");
    EXPECT_EQ (progress->fromField->getText(), "4096");
    // The default range runs from 4096 to 8191. The bar starts 1 pixel wide.
    EXPECT_EQ (progress->toField->getText(), "8191");
    EXPECT_EQ (progress->bar->getWidth(), 1);

    // Narrowing the end to 4098 makes the transfer stop after the third object.
    progress->toField->setText ("4098", false);
    press (*progress->startButton);
    // Runs the simulated traffic between model and instrument.
    exchange();

    EXPECT_EQ (recordOf (138, 4097), named ("Second", instrument.banks[138][4097].data));
    EXPECT_EQ (recordOf (138, 4098), named ("Third", instrument.banks[138][4098].data));

    // The end pressed CANCEL for the user: the dialog stays for 200 ms.
    EXPECT_EQ (panel.progress, progress);
    EXPECT_TRUE (panel.isTimerRunning());
    EXPECT_EQ (panel.getTimerInterval(), 200);
    // Reaching the end sets the receiver's current id to 0, as a cancel does, and starts a 200 ms
    // timer.
    EXPECT_EQ (receiver().currentId, 0);

    ASSERT_TRUE (waitUntilClosed());
    // When the dialog closes, routing ends and the exit button shows again.
    EXPECT_FALSE (model.transferRouting);
    EXPECT_TRUE (panel.exitButton->isVisible());
    EXPECT_FALSE (panel.isTimerRunning());
    EXPECT_EQ (panel.notice.getBox(), nullptr) << "a transfer that ended says nothing more";
}

TEST_F (ReceiveTransmitPanelTest, CancelInMidTransferClosesTheDialogAndLeavesTheReceiverAtIdZero)
{
    giveModelBank (138, { 4096, 4097 });
    // Only a 5000-byte object, so the transfer is still running when CANCEL is pressed.
    giveInstrumentObject (138, 4096, "First", 5000);

    press (kindButton (138));
    press (*panel.progress->startButton);
    EXPECT_TRUE (receiver().active);

    press (*panel.progress->cancelButton);
    // Cancel sets the current id to 0, but the receiver stays active and the dialog waits for the
    // timer.
    EXPECT_EQ (receiver().currentId, 0);
    EXPECT_TRUE (receiver().active);
    EXPECT_NE (panel.progress, nullptr);

    ASSERT_TRUE (waitUntilClosed());
    EXPECT_FALSE (model.transferRouting);

    // What the instrument still sends finds no dialog.
    exchange();
    EXPECT_EQ (panel.progress, nullptr);
    EXPECT_EQ (panel.notice.getBox(), nullptr);

    // A second press opens a new dialog.
    press (kindButton (155));
    ASSERT_NE (panel.progress, nullptr);
    EXPECT_EQ (panel.progress->titleLabel->getText(), "Receive Multi");
    // The new dialog starts fresh, with its start button visible and routing back on.
    EXPECT_TRUE (panel.progress->startButton->isVisible());
    EXPECT_TRUE (model.transferRouting);
}

TEST_F (ReceiveTransmitPanelTest, TransmitModeStartDoesNothingAndCancelCloses)
{
    panel.mode = 2013;
    press (kindButton (133));
    ASSERT_NE (panel.progress, nullptr);
    EXPECT_EQ (panel.progress->titleLabel->getText(), "Transmit Keymaps");

    ports.clearSent();
    // In transmit mode, start sends nothing and does not start the receiver. The button stays
    // visible.
    press (*panel.progress->startButton);
    EXPECT_FALSE (receiver().active);
    EXPECT_TRUE (ports.sentBytes().empty());
    EXPECT_TRUE (panel.progress->startButton->isVisible());

    press (*panel.progress->cancelButton);
    ASSERT_TRUE (waitUntilClosed());
    EXPECT_FALSE (model.transferRouting);
}

TEST_F (ReceiveTransmitPanelTest, SilentInstrumentTimesOutThroughCancel)
{
    // The simulated instrument answers nothing, so only the time-out can end the transfer.
    instrument.faults.silent = true;
    press (kindButton (156));
    press (*panel.progress->startButton);
    ASSERT_TRUE (receiver().active);

    // The last request went out long ago.
    receiver().lastTrafficTime = juce::Time::getMillisecondCounter() - 2 * FIFO_Class::replyTimeoutMs;
    // With the last traffic two time-outs back, one timer tick finds the reply overdue, stops the
    // receiver and starts the 200 ms close timer.
    panel.progress->timerCallback();

    EXPECT_FALSE (receiver().active);
    EXPECT_TRUE (panel.isTimerRunning());
    ASSERT_TRUE (waitUntilClosed());
    EXPECT_FALSE (model.transferRouting);
    EXPECT_TRUE (panel.exitButton->isVisible());

    // Not taken for success: the closed dialog leaves a message over the panel, which OK closes.
    auto* box = panel.notice.getBox();
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->message, "No answer from the instrument.");
    EXPECT_EQ (box->getParentComponent(), &panel);
    EXPECT_TRUE (box->isVisible());
    // The message box covers the whole panel.
    EXPECT_EQ (box->getBounds(), panel.getLocalBounds());

    // OK is clicked directly. The box is cleared later, through the message loop.
    box->buttonClicked (&box->getOkButton(), 0);
    EXPECT_TRUE (MessageLoop::pumpUntil ([this] { return panel.notice.getBox() == nullptr; }, 2000));
}

TEST_F (ReceiveTransmitPanelTest, ExitAsksTheOwnerToClose)
{
    struct Owner : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override   { ++calls; }
        int calls = 0;
    } owner;

    // Exit sets exitCode 1111 and sends a change message. dispatchPendingMessages delivers it at
    // once, so exactly one call arrives.
    panel.addChangeListener (&owner);
    press (*panel.exitButton);
    EXPECT_EQ (panel.exitCode, 1111);
    panel.dispatchPendingMessages();
    EXPECT_EQ (owner.calls, 1);
    panel.removeChangeListener (&owner);
}
