/*
 * Checks AboutPanel's ways to ask for closing: a timer once the instrument has answered, the end
 * of a MIDI scan started by silence, and a click when there is no timer. Also checks that change
 * reports from a scan it did not open are ignored, that the drawing is centred in a wide window,
 * that destroying the panel mid-scan puts the devices back, and that the panel covers every pixel
 * while marked opaque.
 */
#include "app/AboutPanel.h"
#include "app/ShellFixture.h"
#include "link/MIDI_scan.h"
#include "support/MessageLoop.h"
#include "widgets/WidgetTestSupport.h"

namespace
{
    struct CloseRequests : public juce::ChangeListener
    {
        // Each change message from the panel counts as one request to close.
        void changeListenerCallback (juce::ChangeBroadcaster*) override   { ++count; }
        int count = 0;
    };

    class AboutPanelTest : public ShellTest
    {
    protected:
        std::unique_ptr<AboutPanel> openPanel (int milliseconds)
        {
            // Passing 0 ms opens the panel with no timer armed, as the later tests show.
            auto panel = std::make_unique<AboutPanel> (model, milliseconds);
            panel->setSize (1024, 768);
            panel->addChangeListener (&requests);
            return panel;
        }

        CloseRequests requests;
    };
}

TEST_F (AboutPanelTest, AnsweredInstrumentOnlyAsksToCloseWhenTheTimerFires)
{
    auto panel = openPanel (50);
    EXPECT_TRUE (panel->isTimerArmed());
    // The answer is set after the panel opens, so the panel must read it when the timer fires.
    model->identityAnswered = true;

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return requests.count > 0; }, 1000));
    // Pumping 150 ms more shows that the timer does not fire a second time.
    MessageLoop::pump (150);

    EXPECT_EQ (requests.count, 1);
    EXPECT_FALSE (panel->isTimerArmed());
    EXPECT_FALSE (panel->isTimerRunning());
    EXPECT_EQ (panel->getScanPanel(), nullptr);
    EXPECT_FALSE (model->scanOpen);
}

TEST_F (AboutPanelTest, SilenceRunsTheScanWhoseEndClosesThePanel)
{
    auto panel = openPanel (0);
    // With no timer running, calling the callback by hand stands for the timer finding no answer,
    // and it opens the scan.
    panel->timerCallback();
    auto* scan = panel->getScanPanel();
    ASSERT_NE (scan, nullptr);
    EXPECT_TRUE (model->scanOpen);
    EXPECT_EQ (scan->interval, 200);
    EXPECT_EQ (scan->inputCount, 1);
    EXPECT_EQ (scan->outputCount, 1);
    EXPECT_EQ (scan->getBounds(), juce::Rectangle<int> (214, 79, 600, 100));
    EXPECT_FALSE (scan->isVisible());

    // Nobody answers: after every pair the scan shows itself and waits.
    for (int step = 0; step < 20 && ! scan->isVisible(); ++step)
        scan->timerCallback();

    ASSERT_TRUE (scan->isVisible());
    MessageLoop::pump (10);
    EXPECT_EQ (requests.count, 0);

    // A press on it ends the scan; the panel then drops it and asks to close.
    scan->mouseDown (WidgetTest::mouseAt (*scan, 10.0f, 10.0f));
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return requests.count > 0; }, 1000));
    EXPECT_EQ (panel->getScanPanel(), nullptr);
    EXPECT_FALSE (model->scanOpen);
    EXPECT_EQ (requests.count, 1);
}

TEST_F (AboutPanelTest, ScanReportsAreIgnoredUnlessTheScanIsOpen)
{
    auto panel = openPanel (0);
    EXPECT_FALSE (panel->isTimerArmed());
    EXPECT_FALSE (panel->isTimerRunning());

    // A scan the panel did not create; its change report must not count as the end of the panel's
    // own scan.
    MIDI_scan stranger (model);
    panel->changeListenerCallback (&stranger);
    MessageLoop::pump (10);
    EXPECT_EQ (requests.count, 0);

    // A click closes a panel opened without a timer.
    panel->mouseDown (WidgetTest::mouseAt (*panel, 10.0f, 10.0f));
    MessageLoop::pump (10);
    EXPECT_EQ (requests.count, 1);
}

TEST_F (AboutPanelTest, PictureAndLinkAreCentredInAWideWindow)
{
    auto panel = openPanel (0);
    panel->setSize (1280, 800);

    const auto image = WidgetTest::paint (*panel);
    // In a 1280-wide window the 1024-wide content is centred, so the left (1280 - 1024) / 2 = 128
    // px stay black and the link sits at 128 + 50 = 178.
    EXPECT_TRUE (WidgetTest::allPixelsAre (image, { 0, 0, 128, 800 }, juce::Colours::black));
    EXPECT_FALSE (WidgetTest::allPixelsAre (image, { 128, 0, 1024, 768 }, juce::Colours::black));

    auto* link = dynamic_cast<juce::HyperlinkButton*> (panel->getChildComponent (1));
    ASSERT_NE (link, nullptr);
    EXPECT_EQ (link->getBounds(), juce::Rectangle<int> (178, 50, 150, 30));
}

TEST_F (AboutPanelTest, ClosingThePanelWhileTheScanRunsEndsTheScan)
{
    auto panel = openPanel (0);
    panel->timerCallback();
    auto* scan = panel->getScanPanel();
    ASSERT_NE (scan, nullptr);
    scan->timerCallback();
    // After one step the scan is on output 0; the next step moves to a position that has no port.
    ASSERT_EQ (model->midiDevices->currentOutput, 0);

    scan->timerCallback();   // the second output position names no port
    EXPECT_FALSE (model->midiDevices->outputEnabled);

    // Destroying the panel mid-scan must close the scan, enable input and output again, and leave
    // output 0 selected.
    panel.reset();
    EXPECT_FALSE (model->scanOpen);
    EXPECT_TRUE (model->midiDevices->inputEnabled);
    EXPECT_TRUE (model->midiDevices->outputEnabled);
    EXPECT_EQ (model->midiDevices->currentOutput, 0);
}

// Marked opaque, so that nothing beneath it is drawn while it shows: it must
// then cover every pixel of its area, at any width.
TEST_F (AboutPanelTest, IsOpaqueAndCoversEveryPixelOfItsArea)
{
    auto panel = openPanel (0);
    EXPECT_TRUE (panel->isOpaque());

    // 900 checks a window narrower than the 1024-wide content.
    for (int width : { 1024, 1280, 900 })
    {
        SCOPED_TRACE (width);
        panel->setSize (width, 798);
        const auto image = WidgetTest::paint (*panel);
        bool everyPixelOpaque = true;

        // The loops stop at the first pixel that is not fully opaque.
        for (int y = 0; y < image.getHeight() && everyPixelOpaque; ++y)
            for (int x = 0; x < image.getWidth() && everyPixelOpaque; ++x)
                everyPixelOpaque = image.getPixelAt (x, y).getAlpha() == 0xff;

        EXPECT_TRUE (everyPixelOpaque);
    }
}
