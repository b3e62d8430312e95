#pragma once

#include "link/ObjectMessages.h"
#include "model/RawBytes.h"

// Reading a received vendor message that is held without its leading F0, by
// the byte positions of the wire (F0 at 0). Bytes outside the message read 0.
namespace ReceivedMessage
{
    inline int byteAt (const juce::MemoryBlock& message, int wirePosition)
    {
        return RawBytes::u8 (message, wirePosition - 1);
    }

    inline int wireLength (const juce::MemoryBlock& message)
    {
        return (int) message.getSize() + 1;
    }

    // The data packed 7 in 8 from a wire position to the end (F7 included), or
    // only its first packedCount bytes, unpacked.
    inline juce::MemoryBlock unpackFrom (const juce::MemoryBlock& message, int wirePosition, int packedCount = -1)
    {
        juce::MemoryBlock packed, data;
        copyBlockFrom (packed, wirePosition - 1, message);

        if (packedCount >= 0 && (int) packed.getSize() > packedCount)
            packed.setSize ((size_t) packedCount);

        unpack7BitData (data, packed);
        return data;
    }
}
