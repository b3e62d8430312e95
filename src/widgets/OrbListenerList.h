#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// The list every sender keeps of its listeners: a listener is added only when
// it is not there yet, under a recursive lock, and is called from the last
// registered to the first without the lock held.
//
// Firing walks a copy taken under the lock and, before each call, checks under
// the lock that the listener is still registered, so a listener removed during
// the walk is not called any more. A removal on one thread waits until no
// other thread is inside a call to that listener, so its owner may delete it
// as soon as remove returns (a listener removing itself from inside its own
// callback does not wait). The list's state is shared with every walk in
// progress, so a listener may even delete the sender: the walk then stops,
// because the listeners still waiting would only get a deleted sender.
template <class ListenerType>
class OrbListenerList
{
public:
    OrbListenerList() = default;

    ~OrbListenerList()
    {
        const juce::ScopedLock sl (state->lock);
        state->listeners.clear();
        state->senderAlive = false;
    }

    void add (ListenerType* listener)
    {
        if (listener == nullptr)
            return;

        const juce::ScopedLock sl (state->lock);
        state->listeners.addIfNotAlreadyThere (listener);
    }

    void remove (ListenerType* listener)
    {
        const juce::ScopedLock sl (state->lock);
        state->listeners.removeFirstMatchingValue (listener);

        while (state->isBeingCalledByAnotherThread (listener))
        {
            const juce::ScopedUnlock unlocked (state->lock);
            juce::Thread::yield();
        }
    }

    bool contains (ListenerType* listener) const
    {
        const juce::ScopedLock sl (state->lock);
        return state->listeners.contains (listener);
    }

    // The list's recursive lock, for owners that guard their own state with it.
    const juce::CriticalSection& getLock() const noexcept   { return state->lock; }

    int size() const
    {
        const juce::ScopedLock sl (state->lock);
        return state->listeners.size();
    }

    // Calls callback (listener) for each listener, last registered first.
    // Touches nothing of this object once the first listener has been called.
    template <typename Callback>
    void call (Callback&& callback) const
    {
        const std::shared_ptr<State> keptState = state;
        const auto snapshot = keptState->copyListeners();

        for (int i = snapshot.size(); --i >= 0;)
        {
            auto* listener = snapshot.getUnchecked (i);

            if (! keptState->beginCall (listener))
            {
                if (keptState->senderWasDeleted())
                    return;

                continue;
            }

            callback (*listener);
            keptState->endCall (listener);
        }
    }

private:
    struct ActiveCall
    {
        ListenerType* listener;
        juce::Thread::ThreadID thread;

        bool operator== (const ActiveCall& other) const noexcept
        {
            return listener == other.listener && thread == other.thread;
        }
    };

    struct State
    {
        juce::CriticalSection lock;
        juce::Array<ListenerType*> listeners;
        juce::Array<ActiveCall> activeCalls;
        bool senderAlive = true;

        juce::Array<ListenerType*> copyListeners() const
        {
            const juce::ScopedLock sl (lock);
            return listeners;
        }

        // Marks the call as running when the listener is still registered.
        bool beginCall (ListenerType* listener)
        {
            const juce::ScopedLock sl (lock);

            if (! listeners.contains (listener))
                return false;

            activeCalls.add ({ listener, juce::Thread::getCurrentThreadId() });
            return true;
        }

        void endCall (ListenerType* listener)
        {
            const juce::ScopedLock sl (lock);
            activeCalls.removeFirstMatchingValue ({ listener, juce::Thread::getCurrentThreadId() });
        }

        bool isBeingCalledByAnotherThread (ListenerType* listener) const
        {
            const auto thisThread = juce::Thread::getCurrentThreadId();

            for (const auto& active : activeCalls)
                if (active.listener == listener && active.thread != thisThread)
                    return true;

            return false;
        }

        bool senderWasDeleted() const
        {
            const juce::ScopedLock sl (lock);
            return ! senderAlive;
        }
    };

    std::shared_ptr<State> state = std::make_shared<State>();

    JUCE_DECLARE_NON_COPYABLE (OrbListenerList)
};
