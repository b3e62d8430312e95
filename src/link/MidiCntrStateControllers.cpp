#include "model/MidiCntrState.h"

#include "link/ControllerMessages.h"
#include "link/EditParameterRules.h"

#include <optional>

namespace
{
    constexpr int noteOff = 0x80;
    constexpr int noteOn = 0x90;
    constexpr int controllerChange = 0xb0;
    constexpr int pitchBend = 0xe0;
    constexpr int modulationController = 1;

    // Channel messages take channels 1-16, 0 counting as 1; the status byte of
    // the kind for that channel, or nothing for a channel outside.
    std::optional<int> channelStatus (int kind, int channel)
    {
        if (channel < 0 || channel > 16)
            return std::nullopt;

        return kind | (juce::jmax (channel, 1) - 1);
    }
}

void MidiCntrState::sendEditParameter (int mergeMode, int a, int channel, int b, int c, int d, int e, int value)
{
    const ParameterAddress address { a, b, c, d, e };
    // The 14-bit pair carries -8192 ... 8191: a value beyond would wrap to the
    // other end (a chain box's 8192 arrived as -8192), so it goes as the nearest.
    const auto valueToSend = juce::jlimit (-8192, 8191,
                                           rewriteEditParameterValue (mergeMode, address, value,
                                                                      programDataOfChannel (channel), globalObjectPart()));

    juce::MidiBuffer buffer;
    addControllerSequence (buffer, buildParameterCcSequence (channel, a, b, c, d, e, valueToSend));
    midiDevices->sendBuffer (buffer);
}

void MidiCntrState::sendParameterCc (int channel, int e, int value)
{
    juce::MidiBuffer buffer;
    addControllerSequence (buffer, buildParameterCcSequence (channel, 1, 0, 0, 0, e, value));
    midiDevices->sendBuffer (buffer);
}

// The zone commands (9 duplicate, 10 delete) travel as nine controllers on
// channel 1; the zone and two zeros ride as 14-bit pairs offset by 8192.
void MidiCntrState::sendControllerCommand (int command, int zone)
{
    const int controllersAndValues[][2] { { 115, 0x04 }, { 111, 0x00 }, { 112, command & 0x7f },
                                          { 113, (zone >> 7) | 0x40 }, { 114, zone & 0x7f },
                                          { 116, 0x40 }, { 117, 0x00 }, { 118, 0x40 }, { 119, 0x00 } };

    juce::MidiBuffer buffer;
    for (const auto& pair : controllersAndValues)
        addShortMessage (buffer, controllerChange, pair[0], pair[1]);

    midiDevices->sendBuffer (buffer);
}

void MidiCntrState::sendNoteOn (int channel, int note, int velocity)
{
    if (note > 127)
        return;

    sendChannelMessage (noteOn, channel, note, juce::jmin (velocity & 0xff, 127));
}

void MidiCntrState::sendNoteOff (int channel, int note)
{
    if (note > 127)
        return;

    sendChannelMessage (noteOff, channel, note, 0);
}

void MidiCntrState::sendPitchBend (int channel, int value)
{
    sendChannelMessage (pitchBend, channel, value, value >> 7);
}

void MidiCntrState::sendModWheel (int channel, int value)
{
    sendChannelMessage (controllerChange, channel, modulationController, value);
}

void MidiCntrState::sendChannelMessage (int kind, int channel, int data1, int data2)
{
    if (const auto status = channelStatus (kind, channel))
    {
        juce::MidiBuffer buffer;
        addShortMessage (buffer, *status, data1, data2);
        midiDevices->sendBuffer (buffer);
    }
}
