// Stand-ins for model members that the model itself provides once it lands.
#include "model/MidiCntrState.h"

void MidiCntrState::postParameterEvent (int row, int value)
{
    // Row goes in bits 32 and up, a 1 in bit 48, and the value's low 16 bits in bits 0-15. For
    // example, row 2 with value 5 gives 0x1000200000005.
    eventCodes.add (((juce::int64) row << 32) + ((juce::int64) 1 << 48) + (value & 0xffff));
}

void MidiCntrState::postStateEvent (int status, int channel, int data1, int data2)
{
    // Packs status, channel, data1 and data2 from the top byte down. Only channel is masked to 8
    // bits.
    stateEvents.add ((int) (((juce::uint32) status << 24) + ((juce::uint32) (channel & 0xff) << 16)
                            + (juce::uint32) (data1 << 8) + (juce::uint32) data2));
}

void MidiCntrState::setChannelProgram (int program, int channel)
{
    // Programs below 1 are ignored. Each channel has a block of 16 parameters, so channel 2 writes
    // index 43.
    if (program < 1)
        return;

    parameterTable.setValue (channel * 16 + 11, program);
}

void MidiCntrState::syncChannelPrograms() {}

void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double)
{
    flushPartialSysex();
}

void MidiCntrState::deliverCompleteMessage (const juce::MidiMessage& message)
{
    const juce::ScopedLock sl (standInInboxLock);
    standInInbox.add (message);
}

void MidiCntrState::processIncomingMessage (const juce::MidiMessage& message)
{
    dispatchIncomingMessage (message);
}

void MidiCntrState::processWaitingMessages()
{
    juce::Array<juce::MidiMessage> batch;
    {
        const juce::ScopedLock sl (standInInboxLock);
        // The batch is swapped out under the lock and handled after it is released, so new
        // messages can be queued while it is processed.
        batch.swapWith (standInInbox);
    }

    for (const auto& message : batch)
        processIncomingMessage (message);
}
