#pragma once

#include <juce_core/juce_core.h>

// The five factory arrangements the application carries, each a 389-byte
// program-file image ("CcnK" header, then the single-arrangement chunk from
// byte 60 and its 300-byte arrangement record from byte 89), and the default
// arrangement library made of them.
namespace FactoryPresets
{
    constexpr int count = 5;
    constexpr int imageSize = 389;
    constexpr int chunkOffset = 60;
    constexpr int recordOffset = 89;

    // The image of preset index (0-4, in stored order); empty outside.
    juce::MemoryBlock getImage (int index);

    // The 300-byte arrangement record of preset index.
    juce::MemoryBlock getRecord (int index);

    // The preset's name: its record's name without the padding.
    juce::String getName (int index);

    // The default arrangement library file image: the presets in the order
    // first, third, second, fourth, fifth, each entry named after its preset
    // and carrying its single-arrangement chunk.
    juce::MemoryBlock getDefaultLibrary();
}
