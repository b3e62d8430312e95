/*
 * Generates the factory banks' pseudo-random numbers: next advances the state by a fixed step and
 * mixes it, and between and chance reduce that output to an inclusive range.
 */
#include "FactoryRandom.h"

namespace factorybanks
{

juce::uint64 FactoryRandom::next() noexcept
{
    state += 0x9e3779b97f4a7c15ull;
    auto z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int FactoryRandom::between (int lowest, int highest) noexcept
{
    // Example: between (1, 4) uses range 4, so the remainder is 0 to 3 and the result 1 to 4.
    const auto range = (juce::uint64) (highest - lowest + 1);
    return lowest + (int) (next() % range);
}

bool FactoryRandom::chance (int percent) noexcept
{
    return between (0, 99) < percent;
}
}
