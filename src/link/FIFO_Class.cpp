/*
 * Keeps incoming messages in a bounded queue until the listener takes them all at once, and tracks
 * the time of the last request or message for reply timeouts. Each receive or stop sets
 * broadcastCode before sending a change message.
 */
#include "link/FIFO_Class.h"

FIFO_Class::~FIFO_Class() = default;

void FIFO_Class::receive (const juce::MemoryBlock& newMessage)
{
    message = newMessage;

    // Dropping the oldest before adding keeps the queue at 256 at most.
    if (waiting.size() >= maximumWaiting)
    {
        waiting.remove (0);
        ++droppedCount;
    }

    waiting.add (newMessage);
    lastTrafficTime = juce::Time::getMillisecondCounter();
    broadcastCode = messageStored;
    sendChangeMessage();
}

void FIFO_Class::stopTransfer()
{
    active = false;
    totalSize = 0;
    ++stopCount;
    broadcastCode = transferStopped;
    sendChangeMessage();
}

void FIFO_Class::startTransfer (int newState, int type, int first, int last)
{
    waiting.clear();
    active = true;
    currentId = first;
    firstId = first;
    lastId = last;
    objectType = type;
    offset = 0;
    state = newState;
    noteRequestSent();
}

juce::Array<juce::MemoryBlock> FIFO_Class::takeWaitingMessages()
{
    juce::Array<juce::MemoryBlock> taken;
    taken.swapWith (waiting);
    return taken;
}

void FIFO_Class::noteRequestSent()
{
    lastTrafficTime = juce::Time::getMillisecondCounter();
}

juce::uint32 FIFO_Class::getMillisecondsSinceTraffic() const
{
    // Unsigned subtraction still gives the right gap when the counter wraps.
    return juce::Time::getMillisecondCounter() - lastTrafficTime;
}
