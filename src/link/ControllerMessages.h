#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Short channel messages that the link builds, always at sample position 0 of a
// buffer so the output sends them at once and in the order they were added.

// The seven (channel, controller, data) triples that address one instrument
// parameter: controllers 110-114 carry a to e, 118 and 119 the value + 8192 as a
// 14-bit number, high 7 bits first. Every byte is the low 8 bits of its number.
juce::Array<juce::uint8> buildParameterCcSequence (int channel, int a, int b, int c, int d, int e, int value);

// A sequence's triples as controller messages; a channel byte of 15 or more gives status BF.
void addControllerSequence (juce::MidiBuffer& buffer, const juce::Array<juce::uint8>& sequence);

// Status byte of a controller message on channel 0-15: below 0 counts as 0, 15 and above as 15.
int controllerStatusFor (int channel) noexcept;

// One 3-byte message; the two data bytes are taken to 7 bits.
void addShortMessage (juce::MidiBuffer& buffer, int status, int data1, int data2);
