/*
 * Assembles incoming MIDI into complete messages and turns them into model changes and posted
 * events. gatherIncomingMessage passes note, controller, program and pitch-bend messages straight
 * on, and builds system-exclusive messages in sysexGather from pieces until the gathered bytes
 * start with F0 and end with F7. deliverCompleteMessage only queues to inbox.
 * dispatchIncomingMessage routes system-exclusive messages to handleSysex and the others to
 * handlers that update parameterTable, noteTable, bankSelect and programSelection. A bank-select
 * LSB stored here is combined with the next program change on that channel.
 */
#include "model/MidiCntrState.h"

namespace
{
    constexpr juce::uint8 sysExStart = 0xf0;
    constexpr juce::uint8 sysExEnd = 0xf7;
    constexpr juce::uint8 firstRealTimeByte = 0xf8;

    constexpr int bankSelectHigh = 0;
    constexpr int modulation = 1;
    constexpr int bankSelectLow = 32;
    constexpr int allNotesOff = 123;

    int statusKind (int status) noexcept    { return status & 0xf0; }

    // Notes, controllers, program changes and pitch bend are complete in one
    // message and handled at once; pressure messages only continue a
    // system-exclusive message, as the other non-channel messages do.
    bool isHandledChannelMessage (int status) noexcept
    {
        switch (statusKind (status))
        {
            case 0x80: case 0x90: case 0xb0: case 0xc0: case 0xe0: return true;
            default: return false;
        }
    }

    bool isRealTimeByte (juce::uint8 byte) noexcept   { return byte >= firstRealTimeByte; }
}

//==============================================================================
void MidiCntrState::gatherIncomingMessage (const juce::MidiMessage& message)
{
    const auto* raw = message.getRawData();
    const auto size = message.getRawDataSize();

    // An empty message carries no status byte to classify.
    if (raw == nullptr || size < 1)
        return;

    if (isHandledChannelMessage (raw[0]))
    {
        deliverCompleteMessage (message);
        return;
    }

    if (raw[0] == sysExStart)
    {
        // A new F0 discards any unfinished gather, so a message cut short by a fresh start is lost
        // rather than merged.
        sysexGather.clearQuick();
    }
    else if (sysexGather.isEmpty())
    {
        // A continuation piece with nothing gathered is dropped, for example the rest of a message
        // that overflowed.
        return;
    }

    // Real-time bytes may be sent between any two bytes of a system-exclusive
    // message; they belong to no message here.
    for (int i = 0; i < size; ++i)
        if (! isRealTimeByte (raw[i]))
            sysexGather.add (raw[i]);

    if (sysexGather.size() > maximumSysexSize)
    {
        // A message this long is nothing the instrument sends: drop it whole.
        // With the buffer empty, its remaining pieces are ignored until the next F0.
        sysexGather.clear();
        return;
    }

    // Completion is checked only after a whole piece is added, so it needs the last gathered byte
    // to be F7.
    if (sysexGather.getFirst() == sysExStart && sysexGather.getLast() == sysExEnd)
    {
        deliverCompleteMessage (juce::MidiMessage (sysexGather.getRawDataPointer(), sysexGather.size()));
        sysexGather.clearQuick();
    }
}

void MidiCntrState::flushPartialSysex()
{
    if (sysexGather.isEmpty())
        return;

    // Held bytes are delivered even without a closing F7.
    deliverCompleteMessage (juce::MidiMessage (sysexGather.getRawDataPointer(), sysexGather.size()));
    sysexGather.clearQuick();
}

//==============================================================================
void MidiCntrState::dispatchIncomingMessage (const juce::MidiMessage& message)
{
    const auto* raw = message.getRawData();
    const auto size = message.getRawDataSize();

    if (raw == nullptr || size < 1)
        return;

    // Bytes past the end read as 0, so a truncated controller message acts as controller 0 with
    // value 0, which is bank-select MSB and is ignored.
    const auto byteAt = [raw, size] (int index) { return index < size ? (int) raw[index] : 0; };
    const auto status = byteAt (0);
    const auto channel = status & 0x0f;

    if (status == sysExStart)
    {
        handleSysex (juce::Array<juce::uint8> (raw, size));
        return;
    }

    switch (statusKind (status))
    {
        case 0x80:
        case 0x90:
            handleIncomingNote (message);
            break;

        case 0xe0:
            handleIncomingPitchBend (message);
            break;

        case 0xc0:
            handleIncomingProgramChange (message);
            break;

        case 0xb0:
        {
            const auto controller = byteAt (1);
            const auto value = byteAt (2);

            // Controller 123 goes to handleIncomingNote, where isAllNotesOff clears the note
            // table.
            if (controller == allNotesOff)
                handleIncomingNote (message);
            else if (controller == bankSelectLow)
                bankSelect.set (channel, (juce::uint8) value);
            else if (controller == modulation)
            {
                // Modulation both updates its parameter row and posts its own state event, which
                // no other controller does.
                handleIncomingController (channel, modulation, value);
                postStateEvent (0xb0, channel, modulation, value);
            }
            else if (controller != bankSelectHigh)
                handleIncomingController (channel, controller, value);
            break;
        }

        default:
            break;
    }
}

//==============================================================================
void MidiCntrState::handleIncomingController (int channel, int controller, int value)
{
    // Bank select never reaches the parameter table, even when this is called directly.
    if (controller == bankSelectHigh || controller == bankSelectLow)
        return;

    const auto row = ParameterTable::controllerRow (channel, controller);

    // An unchanged value posts no event.
    if (parameterTable.value[row] == value)
        return;

    parameterTable.setValue (row, value);
    keepAssigningEntryInStep (row, value);
    postParameterEvent (row, value);
}

void MidiCntrState::handleIncomingProgramChange (const juce::MidiMessage& message)
{
    // getChannel is 1 to 16, so subtracting 1 indexes the per-channel arrays from 0.
    const auto channel = message.getChannel() - 1;
    const auto program = message.getRawDataSize() > 1 ? (int) message.getRawData()[1] : 0;

    receivedProgram.set (channel, (juce::uint8) program);
    const auto selection = 128 * (int) bankSelect[channel] + program;

    // A repeat of the last selection does nothing further.
    if (selection == (int) programSelection[channel])
        return;

    programSelection.set (channel, (juce::uint16) selection);

    const auto row = ParameterTable::channelParameterRow (channel, ParameterTable::programParameter);
    const auto before = parameterTable.value[row];
    setChannelProgram (selection, channel);

    // A selection the channel does not take leaves the row as it was: nothing to announce.
    if (parameterTable.value[row] != before)
        postParameterEvent (row, selection);
}

void MidiCntrState::handleIncomingNote (const juce::MidiMessage& message)
{
    const auto channel = message.getChannel() - 1;

    if (message.isAllNotesOff())
    {
        // Clears every note on every channel, because noteTable is indexed by note number only.
        noteTable.fill (0);
        return;
    }

    const auto note = message.getNoteNumber();

    // isNoteOn is false for velocity 0, so such a message takes the note-off branch and posts
    // 0x80.
    if (message.isNoteOn())
    {
        noteTable.set (note, 1);
        postStateEvent (0x90, channel, note, message.getVelocity());
    }
    else
    {
        noteTable.set (note, 0);
        postStateEvent (0x80, channel, note, 0);
    }
}

void MidiCntrState::handleIncomingPitchBend (const juce::MidiMessage& message)
{
    // The value spans 0 to 16383 and is split into a high and a low byte: 8192 becomes 32 and 0.
    const auto value = message.getPitchWheelValue();
    postStateEvent (0xe0, message.getChannel() - 1, value >> 8, value & 0xff);
}

void MidiCntrState::deliverCompleteMessage (const juce::MidiMessage& message)
{
    inbox.push (message);
}
