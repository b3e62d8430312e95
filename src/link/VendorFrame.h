#pragma once

#include <juce_core/juce_core.h>

// The frame around every vendor system-exclusive message:
// F0 07 46 07 <device id> <message type> ... F7.
namespace VendorFrame
{
    constexpr juce::uint8 sysExStart = 0xf0;
    constexpr juce::uint8 sysExEnd = 0xf7;
    constexpr int headerSize = 5;  // F0 up to and including the device id

    // Writes F0 07 46 07 and the device id's low 8 bits into the first five bytes.
    inline void writeHeader (juce::uint8* destination, int deviceId) noexcept
    {
        destination[0] = sysExStart;
        destination[1] = 0x07;
        destination[2] = 0x46;
        destination[3] = 0x07;
        destination[4] = (juce::uint8) (deviceId & 0xff);
    }
}
