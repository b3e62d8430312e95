#pragma once

#include <juce_core/juce_core.h>

// Object data travels as 7-bit bytes: every 7 data bytes become 8 sent bytes,
// low bits first, and a short last group of r bytes becomes r + 1 bytes.

// Number of bytes that packing numDataBytes gives, and unpacking numPackedBytes.
size_t packedSize (size_t numDataBytes) noexcept;
size_t unpackedSize (size_t numPackedBytes) noexcept;

// output becomes data packed 7 in 8 (without a closing F7).
void pack7BitData (juce::MemoryBlock& output, const juce::MemoryBlock& data);

// output becomes the bytes carried by packed, which may end with the message's F7.
// A last group of s bytes gives s - 1 bytes; empty input gives an empty block.
void unpack7BitData (juce::MemoryBlock& output, const juce::MemoryBlock& packed);

// output becomes a payload block for MidiCntrState::sendSysEx: four placeholder
// bytes, the object-message header (type, id high and low 7 bits, location,
// selector, extra, direction), the data packed 7 in 8 and F7.
void buildObjectMessage (int id, int type, int location, int selector, int extra,
                         const juce::MemoryBlock& data, int direction, juce::MemoryBlock& output);

// output becomes the source's bytes from offset to its end (empty when the offset
// lies at or past the end; a negative offset counts as 0).
void copyBlockFrom (juce::MemoryBlock& output, int offset, const juce::MemoryBlock& source);
