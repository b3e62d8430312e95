// The one listener list of every sender: each listener once, the last
// registered called first, and a walk that never calls a listener that left
// (or whose sender was deleted) while it ran.
#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbListenerList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace
{
    // Logs its number into the shared log and then runs onCall, through which a test changes the
    // list while it is being fired.
    struct Recorder : winToolListener
    {
        Recorder (std::vector<int>& sharedLog, int listenerNumber) : log (sharedLog), number (listenerNumber) {}

        void windowToolClicked (int) override
        {
            log.push_back (number);

            if (onCall)
                onCall();
        }

        std::vector<int>& log;
        int number;
        std::function<void()> onCall;
    };

    // Calls every listener with the same argument; only the order of the calls matters here.
    void fire (OrbListenerList<winToolListener>& list)
    {
        list.call ([] (winToolListener& l) { l.windowToolClicked (122); });
    }
}

TEST (OrbListenerList, AddsEachListenerOnceAndCallsTheLastRegisteredFirst)
{
    std::vector<int> log;
    Recorder first (log, 1), second (log, 2), third (log, 3);
    OrbListenerList<winToolListener> list;

    list.add (&first);
    list.add (&second);
    // The second add of first and the add of nullptr are both ignored, so three listeners remain.
    list.add (&first);
    list.add (&third);
    list.add (nullptr);

    EXPECT_EQ (list.size(), 3);
    fire (list);
    // third, the last registered, is called first.
    EXPECT_EQ (log, (std::vector<int> { 3, 2, 1 }));
}

TEST (OrbListenerList, FiringAnEmptyListDoesNothing)
{
    OrbListenerList<winToolListener> list;
    int calls = 0;
    list.call ([&calls] (winToolListener&) { ++calls; });
    EXPECT_EQ (calls, 0);
}

TEST (OrbListenerList, ListenerRemovingItselfOrAnotherDuringFiring)
{
    struct Case
    {
        const char* name;
        int remover;                   // which listener removes
        int removed;                   // which one it removes
        std::vector<int> firstRun;     // calls of the run in which it happens
        std::vector<int> secondRun;
    };

    // A removal during a walk takes effect at once: a listener not yet reached is skipped, while
    // one already called, or one removing itself, has finished its part of the run. The second run
    // shows the list after the removal.
    const Case cases[] {
        { "itself",              2, 2, { 3, 2, 1 }, { 3, 1 } },
        { "one not yet called",  3, 1, { 3, 2 },    { 3, 2 } },
        { "one already called",  2, 3, { 3, 2, 1 }, { 2, 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        std::vector<int> log;
        OrbListenerList<winToolListener> list;
        auto listeners = std::vector<std::unique_ptr<Recorder>>();

        for (int n = 1; n <= 3; ++n)
        {
            listeners.push_back (std::make_unique<Recorder> (log, n));
            list.add (listeners.back().get());
        }

        // Listener numbers in the table count from 1.
        auto* removed = listeners[(size_t) c.removed - 1].get();
        listeners[(size_t) c.remover - 1]->onCall = [&list, removed] { list.remove (removed); };

        fire (list);
        EXPECT_EQ (log, c.firstRun);

        log.clear();
        // With onCall cleared, the second run makes no further changes.
        listeners[(size_t) c.remover - 1]->onCall = nullptr;
        fire (list);
        EXPECT_EQ (log, c.secondRun);
    }
}

TEST (OrbListenerList, ListenerAddedDuringFiringIsCalledFromTheNextEventOn)
{
    std::vector<int> log;
    Recorder first (log, 1), late (log, 2);
    OrbListenerList<winToolListener> list;
    list.add (&first);
    // The listener added during the walk is not called in that walk; in the next one it is called
    // first, as the newest.
    first.onCall = [&list, &late] { list.add (&late); };

    fire (list);
    EXPECT_EQ (log, (std::vector<int> { 1 }));

    log.clear();
    first.onCall = nullptr;
    fire (list);
    EXPECT_EQ (log, (std::vector<int> { 2, 1 }));
}

TEST (OrbListenerList, DeletingTheSenderDuringFiringStopsTheWalk)
{
    std::vector<int> log;
    Recorder first (log, 1), second (log, 2);
    auto list = std::make_unique<OrbListenerList<winToolListener>>();
    list->add (&first);
    list->add (&second);
    // second is called first, as the last added, and deletes the list inside its own call.
    second.onCall = [&list] { list.reset(); };

    // A raw pointer is kept because list is reset during the call.
    auto* sender = list.get();
    fire (*sender);

    // Nothing is called after the list is gone, so first never runs.
    EXPECT_EQ (log, (std::vector<int> { 2 }));
    EXPECT_EQ (list, nullptr);
}

// Adds, removes and fires from two threads at once: every call reaches a
// listener that is alive (run under ThreadSanitizer where that build exists).
TEST (OrbListenerList, AddRemoveAndFireFromTwoThreads)
{
    struct Counter : stateListener
    {
        // The count is atomic because the firing thread increments it while the main thread reads
        // it.
        std::atomic<int> calls { 0 };
        void stateChanged() override { ++calls; }
    };

    OrbListenerList<stateListener> list;
    Counter steady;
    list.add (&steady);

    std::atomic<bool> done { false };
    std::atomic<int> fired { 0 };

    std::thread firing ([&] {
        while (! done)
        {
            list.call ([] (stateListener& l) { l.stateChanged(); });
            ++fired;
        }
    });

    for (int i = 0; i < 2000; ++i)
    {
        auto transient = std::make_unique<Counter>();
        // The double add leaves one entry, so one remove takes it out; transient is destroyed at
        // the end of each pass, so the firing thread must not reach it afterwards.
        list.add (transient.get());
        list.add (transient.get());
        list.remove (transient.get());
        EXPECT_FALSE (list.contains (transient.get()));
    }

    // Waits until at least ten walks have finished before stopping the firing thread.
    while (fired < 10)
        std::this_thread::yield();

    done = true;
    firing.join();

    EXPECT_EQ (list.size(), 1);
    // Each finished walk called steady exactly once.
    EXPECT_EQ (steady.calls.load(), fired.load());
}
