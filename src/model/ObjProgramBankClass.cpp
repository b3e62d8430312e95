/*
 * Reads a program's name and engine from the program bank through readRecordByte. Any record
 * spanning fewer than 50 bytes has no name.
 */
#include "model/ObjProgramBankClass.h"

namespace
{
    constexpr int minimumSpan = 50;
    constexpr int engineByte = 157;
    constexpr int organEngineMark = 0x78;
}

juce::String readBankObjectName (const ObjBankData& bank, int id)
{
    constexpr int nameLength = 20;

    if (bank.getRecordSpan (id) < minimumSpan)
        return {};

    juce::String name;
    name.preallocateBytes (nameLength + 1);

    for (int i = 0; i < nameLength; ++i)
    {
        const auto byte = bank.readRecordByte (id, i, minimumSpan);

        // Bytes 0 and 128-255 are dropped rather than replaced, so a name can come back shorter
        // than 20 characters.
        if (byte >= 1 && byte <= 127)
            name << (char) byte;
    }

    return name;
}

juce::String ObjProgramBankClass::getProgramName (int id) const
{
    return readBankObjectName (bank, id);
}

juce::String ObjProgramBankClass::getProgramEngineName (int id) const
{
    // Only the exact value 0x78 at byte 157 picks the organ engine; every other value gives
    // "Lyra".
    return bank.readRecordByte (id, engineByte, minimumSpan) == organEngineMark ? "TW7" : "Lyra";
}
