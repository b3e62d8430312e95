#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// The list every sender keeps of its listeners: a listener is added only when
// it is not there yet, under a recursive lock, and is called from the last
// registered to the first without the lock held.
//
// Firing walks a copy taken under the lock and, before each call, checks under
// the lock that the listener is still registered; a listener removed during
// the walk (possibly on another thread, possibly deleted) is therefore never
// called. The list's state is shared with every walk in progress, so a listener
// may even delete the sender: the walk then stops, because the listeners still
// waiting would only receive a pointer to a deleted sender.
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
    }

    bool contains (ListenerType* listener) const
    {
        const juce::ScopedLock sl (state->lock);
        return state->listeners.contains (listener);
    }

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

            if (! keptState->stillRegistered (listener))
            {
                if (keptState->senderWasDeleted())
                    return;

                continue;
            }

            callback (*listener);
        }
    }

private:
    struct State
    {
        juce::CriticalSection lock;
        juce::Array<ListenerType*> listeners;
        bool senderAlive = true;

        juce::Array<ListenerType*> copyListeners() const
        {
            const juce::ScopedLock sl (lock);
            return listeners;
        }

        bool stillRegistered (ListenerType* listener) const
        {
            const juce::ScopedLock sl (lock);
            return listeners.contains (listener);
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
