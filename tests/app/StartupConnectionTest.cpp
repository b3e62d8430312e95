/*
 * Starts the main component with the simulated instrument connected and follows the About panel.
 * An identity answer within 900 ms leaves the panel open until its timer tick closes it, and the
 * footer then shows on-line. Silence brings up the scan panel with port 0 back for input and
 * output, and a click closes it with the footer off-line.
 */
#include "app/AboutPanel.h"
#include "app/AppFoot.h"
#include "app/ShellFixture.h"
#include "link/MIDI_scan.h"
#include "support/MessageLoop.h"
#include "widgets/WidgetTestSupport.h"

namespace
{
    class StartupConnectionTest : public ShellTest
    {
    protected:
        void SetUp() override
        {
            connectInstrument();
        }

        void runAboutPanel (std::unique_ptr<MainComp>& main)
        {
            // Waits up to 3000 ms of pumped messages for the panel to go away. A panel that stays
            // fails this expectation rather than hanging the test.
            EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return main->aboutPanel == nullptr; }, 3000));
        }
    };
}

TEST_F (StartupConnectionTest, AnAnswerWithinTheFirstSecondClosesThePanelAtTheTick)
{
    auto main = makeMainComp();

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return model->identityAnswered.load(); }, 900));
    ASSERT_NE (main->aboutPanel, nullptr) << "the panel waits for its tick";
    EXPECT_TRUE (main->aboutPanel->isTimerRunning());

    runAboutPanel (main);
    EXPECT_FALSE (model->scanOpen);
    EXPECT_EQ (main->viewMode, 1);

    main->handleAsyncUpdate();
    EXPECT_TRUE (main->footer->getStatusText().endsWith (": ON-LINE")) << main->footer->getStatusText();
}

TEST_F (StartupConnectionTest, SilenceRunsTheScanWhichPutsTheEarlierPortsBack)
{
    instrument.faults.silent = true;
    auto main = makeMainComp();

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return main->aboutPanel != nullptr
                                                      && main->aboutPanel->getScanPanel() != nullptr; }, 3000));
    auto* scan = main->aboutPanel->getScanPanel();

    // The scan panel's timer is stepped by hand, at most 20 times, so the test needs no real
    // delay. A panel that never shows fails at the assertion below.
    for (int step = 0; step < 20 && ! scan->isVisible(); ++step)
        scan->timerCallback();

    ASSERT_TRUE (scan->isVisible());
    EXPECT_FALSE (model->identityAnswered);
    EXPECT_EQ (model->midiDevices->currentInput, 0);
    EXPECT_EQ (model->midiDevices->currentOutput, 0);
    EXPECT_TRUE (model->midiDevices->inputEnabled);
    EXPECT_TRUE (model->midiDevices->outputEnabled);

    scan->mouseDown (WidgetTest::mouseAt (*scan, 5.0f, 5.0f));
    runAboutPanel (main);
    EXPECT_FALSE (model->scanOpen);
    EXPECT_EQ (main->viewMode, 1);

    main->handleAsyncUpdate();
    EXPECT_EQ (main->footer->getStatusText(), "OFF-LINE");
}
