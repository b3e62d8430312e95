#pragma once

#include "model/NV3Class.h"

#include <juce_core/juce_core.h>

// The object-transfer messages (type 0x5A): requests for an object and for a
// chunk of its data, and the fields of what the instrument sends back. Their
// numbers travel in 7-bit groups, low group first.
namespace ObjectTransfer
{
    constexpr int messageType = 0x5a;
    constexpr int statusMessageType = 0x5b;

    enum SubCommand
    {
        dataChunk = 1,
        acknowledge = 2,
        refusal = 3,
        objectHeader = 5
    };

    constexpr int largestChunk = 2048;
    constexpr int nameLength = 20;
    constexpr int largestId = 16383;  // the largest id two 7-bit groups carry

    // The payload blocks (four placeholder bytes first) for MidiCntrState::sendSysEx.
    juce::MemoryBlock makeObjectRequest (int type, int id);
    juce::MemoryBlock makeDataRequest (int type, int id, int offset, int length);

    // A number of `groups` 7-bit groups, low first, from wire byte position on
    // of a message block that lacks its F0. Bytes outside the block read 0.
    int readNumber (const juce::MemoryBlock& message, int wirePosition, int groups);

    // The header's 20-character name: bytes outside 20-127 and bytes past the
    // message are blanks.
    juce::String readHeaderName (const juce::MemoryBlock& message);

    // The chunk's data, unpacked: wire bytes 18 up to the fourth-last byte.
    juce::MemoryBlock readChunkData (const juce::MemoryBlock& message);

    // The holder that keeps received objects of a type, or nullptr for a type
    // that is not kept.
    ObjBankHolder* holderForType (NV3Class& objects, int type);
}

// The plural name of an object type code; empty for a code without one.
juce::String getObjectTypeName (int typeCode);
