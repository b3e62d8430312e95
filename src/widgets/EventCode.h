#pragma once

#include <juce_core/juce_core.h>

// The 64-bit event word that controls, grids, pickers and pages queue for
// their owners: bits 48-63 type, 32-47 auxiliary number, 20-31 a 12-bit
// number, 16-19 MIDI channel, 0-15 a signed 16-bit value.
using EventCode = juce::uint64;

// Composes an event word by adding its fields. The middle term is formed as a
// signed 32-bit number, as every sender forms it: a number of 2048 or more
// sets bit 31 and, widened, disturbs aux and type, so senders keep the number
// below 2048 and the channel below 16.
constexpr EventCode makeEventCode (int type, int aux, int number, int channel, int value) noexcept
{
    const auto middle = (juce::int32) (juce::uint32) ((((juce::uint32) number << 4) + (juce::uint32) channel) << 16);

    return ((EventCode) (juce::uint32) type << 48)
         + ((EventCode) (juce::uint32) aux << 32)
         + (EventCode) (juce::int64) middle
         + (EventCode) (value & 0xffff);
}
