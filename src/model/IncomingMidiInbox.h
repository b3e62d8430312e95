#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>

// The hand-off of complete incoming MIDI messages from the MIDI input thread
// to the message thread. The input thread only copies a message in; the
// message thread later hands every waiting message, in arrival order, to the
// handler. A full inbox drops new messages and counts them.
class IncomingMidiInbox : private juce::AsyncUpdater
{
public:
    static constexpr int capacity = 4096;

    explicit IncomingMidiInbox (std::function<void (const juce::MidiMessage&)> messageHandler);
    ~IncomingMidiInbox() override;

    // Any thread. False when the message was dropped.
    bool push (const juce::MidiMessage& message);

    // Message thread: handles every message waiting now.
    void deliverWaiting();

    // Stops further deliveries; waiting messages are discarded.
    void close();

    int getDroppedCount() const noexcept   { return dropped.load(); }

private:
    void handleAsyncUpdate() override;

    std::function<void (const juce::MidiMessage&)> handler;
    juce::CriticalSection lock;
    juce::Array<juce::MidiMessage> waiting;
    std::atomic<int> dropped { 0 };
    std::atomic<bool> closed { false };

    JUCE_DECLARE_NON_COPYABLE (IncomingMidiInbox)
};
