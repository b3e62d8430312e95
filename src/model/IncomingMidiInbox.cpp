/*
 * Queues copies of incoming MIDI messages under a lock and delivers them on the message thread
 * through AsyncUpdater. A closed flag stops both pushing and delivery.
 */
#include "model/IncomingMidiInbox.h"

IncomingMidiInbox::IncomingMidiInbox (std::function<void (const juce::MidiMessage&)> messageHandler)
    : handler (std::move (messageHandler))
{
}

IncomingMidiInbox::~IncomingMidiInbox()
{
    close();
}

bool IncomingMidiInbox::push (const juce::MidiMessage& message)
{
    if (closed.load())
        return false;

    {
        const juce::ScopedLock sl (lock);

        if (waiting.size() >= capacity)
        {
            ++dropped;
            return false;
        }

        waiting.add (message);
    }

    // Called outside the lock. Several pushes before the callback are delivered by one batch.
    triggerAsyncUpdate();
    return true;
}

void IncomingMidiInbox::deliverWaiting()
{
    juce::Array<juce::MidiMessage> batch;

    {
        const juce::ScopedLock sl (lock);
        // Swapping out the queue lets the handler run without the lock. Messages pushed meanwhile
        // wait for the next update.
        batch.swapWith (waiting);
    }

    for (const auto& message : batch)
    {
        // Checked per message, so a close made by the handler stops the rest of the batch.
        if (closed.load())
            return;

        handler (message);
    }
}

void IncomingMidiInbox::close()
{
    // Set before clearing, so no push after this adds to the queue.
    closed = true;
    cancelPendingUpdate();

    const juce::ScopedLock sl (lock);
    waiting.clear();
}

void IncomingMidiInbox::handleAsyncUpdate()
{
    deliverWaiting();
}
