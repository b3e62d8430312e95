#pragma once

#include <juce_core/juce_core.h>

namespace factorybanks
{
// A small pseudo-random generator of its own (SplitMix64), so the factory
// banks come out byte for byte the same on every machine and compiler.
class FactoryRandom
{
public:
    explicit FactoryRandom (juce::uint64 seed) : state (seed) {}

    juce::uint64 next() noexcept;
    int between (int lowest, int highest) noexcept; // both included
    bool chance (int percent) noexcept;

private:
    juce::uint64 state;
};
}
