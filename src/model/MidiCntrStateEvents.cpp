/*
 * Queues outgoing events under the object's lock and tells the listeners after each addition, and
 * takeEvents hands both queues over at once. Parameter events are 64-bit codes, while state and
 * controller events are packed 32-bit words.
 */
#include "model/MidiCntrState.h"

// Row 2304 with value -1 gives 0x000109000000FFFF, since the value is cut to 16 bits.
void MidiCntrState::postParameterEvent (int row, int value)
{
    // The row fills bits 32-63 as it is, then type 1 is added on top of it.
    const auto word = ((EventCode) (juce::uint32) row << 32) + ((EventCode) 1 << 48) + (EventCode) (value & 0xffff);

    {
        const juce::ScopedLock sl (getLock());
        eventCodes.add (word);
    }

    // Listeners are called after the lock is released.
    notifyStateListeners();
}

void MidiCntrState::postStateEvent (int status, int channel, int data1, int data2)
{
    appendStateEvent (((juce::uint32) status << 24) + ((juce::uint32) (channel & 0xff) << 16)
                      + ((juce::uint32) data1 << 8) + (juce::uint32) data2);
}

void MidiCntrState::postControllerEvent (int channel, int controller, int value)
{
    // The unsigned cast also rejects negative controllers.
    if ((unsigned int) controller > 127)
        return;

    // Channel 2, controller 7 and value 100 give 0xB0020764.
    appendStateEvent ((0xb0u << 24) + ((juce::uint32) channel << 16)
                      + ((juce::uint32) controller << 8) + (juce::uint32) value);
}

void MidiCntrState::appendStateEvent (juce::uint32 word)
{
    {
        const juce::ScopedLock sl (getLock());
        stateEvents.add ((int) word);
    }

    notifyStateListeners();
}

void MidiCntrState::takeEvents (juce::Array<int>& stateEventsOut, juce::Array<EventCode>& eventCodesOut)
{
    // The outputs are cleared before the swap so that the queues are left empty.
    stateEventsOut.clearQuick();
    eventCodesOut.clearQuick();

    const juce::ScopedLock sl (getLock());
    stateEventsOut.swapWith (stateEvents);
    eventCodesOut.swapWith (eventCodes);
}

void MidiCntrState::notifyStateListeners()
{
    stateListeners.call ([] (stateListener& listener) { listener.stateChanged(); });
}

void MidiCntrState::addStateListener (stateListener* listener)
{
    stateListeners.add (listener);
}

void MidiCntrState::removeStateListener (stateListener* listener)
{
    stateListeners.remove (listener);
}
