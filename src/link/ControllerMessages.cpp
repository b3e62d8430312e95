/*
 * Turns a parameter address and value into controller-change triples, and writes triples or single
 * 3-byte messages into a MIDI buffer at time 0. buildParameterCcSequence stores raw channel
 * numbers, which addControllerSequence turns into status bytes through controllerStatusFor.
 */
#include "link/ControllerMessages.h"

namespace
{
    constexpr int controllerChange = 0xb0;
    constexpr int valueOffset = 8192;  // the 14-bit value carries -8192 ... 8191
    constexpr int tripleSize = 3;
}

juce::Array<juce::uint8> buildParameterCcSequence (int channel, int a, int b, int c, int d, int e, int value)
{
    // Example: value 100 gives 8292, so controller 118 gets 8292 >> 7 = 64 and 119 gets 8292 &
    // 0x7f = 100; value -8192 gives 0 and 0.
    const int offsetValue = value + valueOffset;
    const int controllersAndData[][2] { { 110, a }, { 111, b }, { 112, c }, { 113, d }, { 114, e },
                                        { 118, offsetValue >> 7 }, { 119, offsetValue & 0x7f } };

    juce::Array<juce::uint8> sequence;
    sequence.ensureStorageAllocated ((int) std::size (controllersAndData) * tripleSize);

    for (const auto& pair : controllersAndData)
    {
        sequence.add ((juce::uint8) channel);
        sequence.add ((juce::uint8) pair[0]);
        sequence.add ((juce::uint8) pair[1]);
    }

    return sequence;
}

void addControllerSequence (juce::MidiBuffer& buffer, const juce::Array<juce::uint8>& sequence)
{
    // A trailing group shorter than three bytes is skipped.
    for (int i = 0; i + tripleSize <= sequence.size(); i += tripleSize)
        addShortMessage (buffer, controllerStatusFor (sequence[i]), sequence[i + 1], sequence[i + 2]);
}

int controllerStatusFor (int channel) noexcept
{
    return controllerChange | juce::jlimit (0, 15, channel);
}

void addShortMessage (juce::MidiBuffer& buffer, int status, int data1, int data2)
{
    const juce::uint8 message[] { (juce::uint8) status, (juce::uint8) (data1 & 0x7f), (juce::uint8) (data2 & 0x7f) };
    buffer.addEvent (message, (int) sizeof (message), 0);
}
