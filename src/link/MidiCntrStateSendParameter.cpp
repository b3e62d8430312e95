/*
 * Turns the value of one parameter-table row into outgoing MIDI. sendParameter reads the row's
 * group, number, channel and send kind. Channel parameters with an instrument address go out as
 * controller sequences, program select, setup select and playing mode each take their own path,
 * and plain controllers go out as one controller change. Pan also sends controller 10, and the
 * buffer is sent only when something was added to it.
 */
#include "model/MidiCntrState.h"

#include "link/ControllerMessages.h"
#include "link/EditParameterRules.h"

#include <optional>

namespace
{
    enum SendKind
    {
        programParameterSequence = 1,
        programSelect = 2,
        setupSelect = 3,
        playingMode = 5,
        insertChainSequence = 12,
        aux1ChainSequence = 13,
        aux2ChainSequence = 14,
        plainController = 18
    };

    constexpr int panParameter = 9;
    constexpr int panController = 10;
    constexpr int largestSequenceValue = 8191;  // the sequence carries -8192 ... 8191

    // The instrument address of each channel parameter that is sent as a sequence.
    std::optional<ParameterAddress> channelParameterAddress (int number)
    {
        switch (number)
        {
            case 0:  return ParameterAddress { 1, 0, 5, 0, 1 };   // insert FX chain
            case 1:  return ParameterAddress { 1, 0, 5, 0, 0 };   // insert out
            case 3:  return ParameterAddress { 1, 0, 5, 1, 1 };   // AUX 1 FX chain
            case 4:  return ParameterAddress { 1, 0, 5, 0, 2 };   // AUX 1 level
            case 6:  return ParameterAddress { 1, 0, 5, 2, 1 };   // AUX 2 FX chain
            case 7:  return ParameterAddress { 1, 0, 5, 0, 3 };   // AUX 2 level
            case 9:  return ParameterAddress { 1, 0, 1, 0, 22 };  // pan
            case 10: return ParameterAddress { 1, 0, 1, 0, 20 };  // level
            default: return std::nullopt;
        }
    }

    bool isFxChainParameter (int number) { return number == 0 || number == 3 || number == 6; }

    // "FX Alloc", "AUX 1 Out" and "AUX 2 Out" are not sent.
    bool isUnsentChannelParameter (int number) { return number == 2 || number == 5 || number == 8; }
}

void MidiCntrState::sendParameter (int row, int value)
{
    const auto& table = parameterTable;
    const auto isChannelParameter = table.group[row] == ParameterTable::channelGroup;
    const auto number = table.number[row];
    const auto channel = table.channel[row];

    juce::MidiBuffer buffer;

    if (isChannelParameter && number == panParameter)
        addShortMessage (buffer, controllerStatusFor (channel), panController, juce::jmax (value, -63) + 63);

    // These numbers return before anything is sent, so their rows produce no MIDI at all.
    if (isChannelParameter && isUnsentChannelParameter (number))
        return;

    switch (table.sendKind[row])
    {
        case programParameterSequence:
        case insertChainSequence:
        case aux1ChainSequence:
        case aux2ChainSequence:
            // A number without an address, such as 2, adds nothing, and the empty buffer is not
            // sent.
            if (const auto address = channelParameterAddress (number))
            {
                // FX chain 8192 would wrap to -8192 on the wire; the nearest value that travels is 8191.
                const auto sent = isFxChainParameter (number) ? juce::jmin (value, largestSequenceValue) : value;
                addControllerSequence (buffer, buildParameterCcSequence (channel, address->a, address->b, address->c,
                                                                         address->d, address->e, sent));
            }
            break;

        case programSelect:
            // The selection is split into bank and program: 261 gives 2 and 5.
            midiDevices->sendProgramSelect (channel, value >> 7, value & 0x7f);
            return;

        case setupSelect:
        {
            // The setup number is split into two 7-bit bytes: 300 gives 2 and 44.
            const juce::uint8 payload[] { 0x11, (juce::uint8) (value / 128), (juce::uint8) (value % 128) };
            midiDevices->sendSysEx (juce::MemoryBlock (payload, sizeof (payload)));
            return;
        }

        case playingMode:
            // Only values 1 and 2 go out; any other value sends nothing.
            if (value == 1 || value == 2)
                sendEditParameter (0, 12, 0, 0, 0, 0, 11, value);
            return;

        case plainController:
            addShortMessage (buffer, controllerStatusFor (channel), table.controller[row], value);
            break;

        default:
            break;
    }

    // Rows that added nothing, such as unknown send kinds, send nothing.
    if (! buffer.isEmpty())
        midiDevices->sendBuffer (buffer);
}
