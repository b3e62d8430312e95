// The message loop helper must really deliver what later tests wait for:
// change messages, async updates and timer callbacks.
#include "support/MessageLoop.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    // Counts calls, so a test can see how many deliveries the message loop made.
    struct CountingListener : juce::ChangeListener
    {
        int calls = 0;
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
    };

    // Stops itself on its third tick, so any later tick would show the stop was ignored.
    struct CountingTimer : juce::Timer
    {
        int ticks = 0;
        void timerCallback() override
        {
            if (++ticks == 3)
                stopTimer();
        }
    };

    struct CountingUpdater : juce::AsyncUpdater
    {
        int updates = 0;
        void handleAsyncUpdate() override { ++updates; }
    };
}

TEST (Harness, DeliversChangeMessagesCoalesced)
{
    juce::ChangeBroadcaster broadcaster;
    CountingListener listener;
    broadcaster.addChangeListener (&listener);

    broadcaster.sendChangeMessage();
    broadcaster.sendChangeMessage();
    EXPECT_EQ (listener.calls, 0) << "change messages are asynchronous";

    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return listener.calls > 0; }));
    // Pumping on after the first call gives a second call, if one had been queued, the chance to
    // arrive before the count is checked.
    MessageLoop::pump (20);
    EXPECT_EQ (listener.calls, 1) << "two messages before delivery coalesce into one call";

    // The listener is destroyed before the broadcaster, so it is detached first.
    broadcaster.removeChangeListener (&listener);
}

TEST (Harness, RunsTimersUntilStopped)
{
    CountingTimer timer;
    // Ticks every 10 ms; the extra pump afterwards checks that no fourth tick follows the stop.
    timer.startTimer (10);

    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return timer.ticks >= 3; }));
    MessageLoop::pump (50);
    EXPECT_EQ (timer.ticks, 3);
    EXPECT_FALSE (timer.isTimerRunning());
}

TEST (Harness, DeliversAsyncUpdates)
{
    CountingUpdater updater;
    updater.triggerAsyncUpdate();
    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return updater.updates == 1; }));
}

// While the TempHome lives, the home directory points into its folder and the user folder keeps
// its usual name inside it; leaving the scope restores the real home.
TEST (Harness, TempHomeMovesTheUserFolder)
{
    const auto realHome = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    {
        TempHome home;
        const auto user = home.getUserFolder();
        EXPECT_TRUE (user.isAChildOf (home.getFolder()));
        EXPECT_EQ (user.getFileName(), "Zephyn V5310");
        EXPECT_NE (juce::File::getSpecialLocation (juce::File::userHomeDirectory), realHome);
    }
    EXPECT_EQ (juce::File::getSpecialLocation (juce::File::userHomeDirectory), realHome);
}
