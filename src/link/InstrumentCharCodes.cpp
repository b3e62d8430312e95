/*
 * Maps a one-character string to a printable ASCII byte, falling back to space.
 */
#include "link/InstrumentCharCodes.h"

int getInstrumentCharCode (const juce::String& character)
{
    constexpr int space = 0x20;
    constexpr int tilde = 0x7e;

    if (character.length() != 1)
        return space;

    const auto code = (int) character[0];
    return (code >= space && code <= tilde) ? code : space;
}
