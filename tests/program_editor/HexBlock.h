/*
 * Test helper that turns hex text into the bytes it spells, two digits per byte, dropping a lone
 * trailing digit.
 */
#pragma once

#include <juce_core/juce_core.h>

// "0102 03" -> 01 02 03: blanks only group the bytes.
inline juce::MemoryBlock hexBlock (const juce::String& hex)
{
    const auto digits = hex.removeCharacters (" ");
    juce::MemoryBlock block;

    for (int i = 0; i + 1 < digits.length(); i += 2)
    {
        const auto byte = (juce::uint8) digits.substring (i, i + 2).getHexValue32();
        block.append (&byte, 1);
    }

    return block;
}
