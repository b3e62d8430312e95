/*
 * Routes a parameter change by its row's send kind: program selects load a program, and chain
 * selects rebuild the channel's controllers. Every change is then sent when asked and posted as an
 * event. The device mode and the stored channel programs are replayed through the same path.
 * syncChannelPrograms follows the instrument's own channel programs without sending them back.
 */
#include "model/MidiCntrState.h"

#include "model/GlobalObjectParts.h"
#include "model/RawBytes.h"

namespace
{
    enum SendKind
    {
        programSelect = 2,
        insertChainSequence = 12,
        aux1ChainSequence = 13,
        aux2ChainSequence = 14
    };

    constexpr int setupRow = ParameterTable::firstGlobalRow;          // 2304
    constexpr int playingModeRow = ParameterTable::firstGlobalRow + 1; // 2305
    constexpr int channelProgramsSelector = 3;
    constexpr int channelProgramRecordSize = 8;
    constexpr int stateDeviceModeSwitched = 0x0b;

    int programRowOf (int channel)
    {
        return ParameterTable::channelParameterRow (channel, ParameterTable::programParameter);
    }
}

void MidiCntrState::setParameterValue (int row, int value, bool send)
{
    // Rows the table has no number for are ignored.
    if (! parameterTable.number.contains (row))
        return;

    const auto kind = parameterTable.sendKind[row];
    const auto channel = parameterTable.channel[row];
    const auto chainOf = [this, channel] (int p) { return parameterTable.value[ParameterTable::channelParameterRow (channel, p)]; };

    switch (kind)
    {
        case programSelect:
            setChannelProgram (value, channel);
            break;

        case insertChainSequence:
            // Parameters 0, 3 and 6 are the insert, AUX 1 and AUX 2 chain rows; the new chain is
            // passed directly because the row only takes the value below.
            applyChannelProgramValues (channel, value, chainOf (3), chainOf (6));
            break;

        case aux1ChainSequence:
            applyChannelProgramValues (channel, chainOf (0), value, chainOf (6));
            break;

        case aux2ChainSequence:
            applyChannelProgramValues (channel, chainOf (0), chainOf (3), value);
            break;

        default:
            break;
    }

    // The program load has recorded the program in the channel's rows itself.
    if (kind != programSelect)
    {
        parameterTable.setValue (row, value);
        keepAssigningEntryInStep (row, value);
    }

    if (send)
        sendParameter (row, value);

    // An event is posted for every numbered row, program selects included.
    postParameterEvent (row, value);
}

void MidiCntrState::setDeviceMode (int mode)
{
    // Only modes 1 and 2 start a quiet period; any other mode is stored, but the playing mode row
    // is set to 1.
    if (mode == 1 || mode == 2)
        startQuietPeriod (mode == 1 ? quietPeriodProgramModeMs : quietPeriodMultiModeMs);

    store.deviceMode = mode;
    setParameterValue (playingModeRow, mode == 2 ? 2 : 1, true);
}

void MidiCntrState::reapplyDeviceState()
{
    // An unset playing mode counts as mode 1.
    if (parameterTable.value[playingModeRow] == 0)
        parameterTable.setValue (playingModeRow, 1);

    const auto mode = parameterTable.value[playingModeRow];

    if (mode == 1)
    {
        setDeviceMode (1);
    }
    else if (mode == 2)
    {
        setDeviceMode (2);
        setParameterValue (setupRow, parameterTable.value[setupRow], true);
    }

    for (int channel = 0; channel < channelCount; ++channel)
        setParameterValue (programRowOf (channel), parameterTable.value[programRowOf (channel)], true);

    postStateEvent (stateDeviceModeSwitched, 0, 0, 0);
}

// Follows the instrument without echoing: only channels whose whole record
// was received are compared.
void MidiCntrState::syncChannelPrograms()
{
    if (store.master == nullptr)
        return;

    const auto& part = *GlobalObjectParts::ofSelector (store.master, channelProgramsSelector);

    for (int channel = 0; channel < channelCount; ++channel)
    {
        const auto record = channelProgramRecordSize * channel;

        // Channels whose 8-byte record lies past the received part are skipped.
        if (! RawBytes::holds (part, record, channelProgramRecordSize))
            continue;

        const auto instrumentProgram = RawBytes::u16 (part, record + 2);
        // A held value below 1 counts as 1, so an unset row is not replaced when the instrument
        // reports program 1.
        const auto heldProgram = juce::jmax (1, parameterTable.value[programRowOf (channel)]);

        if (instrumentProgram != heldProgram)
            setParameterValue (programRowOf (channel), instrumentProgram, false);
    }
}
