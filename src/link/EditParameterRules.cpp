#include "link/EditParameterRules.h"

namespace
{
    constexpr int programObject = 1;
    constexpr int setupObject = 5;

    // The byte of the program that holds the bit field, or nothing when the data
    // does not reach it.
    juce::uint8* programByte (juce::MemoryBlock* programData, int offset)
    {
        if (programData == nullptr || offset >= (int) programData->getSize())
            return nullptr;

        return static_cast<juce::uint8*> (programData->getData()) + offset;
    }

    // Sets bit (mergeMode - 1) for merge modes 1 to numBits; other modes leave the byte.
    int mergeSwitchBit (int mergeMode, int numBits, juce::MemoryBlock* programData, int offset)
    {
        auto* byte = programByte (programData, offset);
        if (byte == nullptr)
            return 0;

        if (mergeMode >= 1 && mergeMode <= numBits)
            *byte = (juce::uint8) (*byte | (1 << (mergeMode - 1)));

        return *byte;
    }

    // A level in bits 0-6 (merge mode 1) and an output switch in bit 7 (merge mode 2).
    int mergeLevelAndSwitch (int mergeMode, int value, juce::MemoryBlock* programData, int offset)
    {
        auto* byte = programByte (programData, offset);
        if (byte == nullptr)
            return 0;

        if (mergeMode == 1)
            *byte = (juce::uint8) ((*byte & 0x80) | (value & 0x7f));
        else if (mergeMode == 2)
            *byte = (juce::uint8) ((*byte & 0x7f) | ((value & 1) << 7));

        return *byte;
    }

    // What value 0 of the setup field (5, 0, 5, 0, 24) stands for: the global
    // object's big-endian word at bytes 23-24 divided by 100, or 120 when the
    // word is below 100. A block too short to hold the word counts as below 100.
    int globalDefault (const juce::MemoryBlock* globalBlock)
    {
        constexpr int wordOffset = 23;
        if (globalBlock == nullptr || globalBlock->getSize() < wordOffset + 2)
            return 120;

        const auto* bytes = static_cast<const juce::uint8*> (globalBlock->getData());
        const int word = (bytes[wordOffset] << 8) | bytes[wordOffset + 1];
        return word < 100 ? 120 : word / 100;
    }

    bool isElementZero (const ParameterAddress& address) { return address.b == 0 && address.d == 0; }
}

int rewriteEditParameterValue (int mergeMode, const ParameterAddress& address, int value,
                               juce::MemoryBlock* programData, const juce::MemoryBlock* globalBlock)
{
    const auto a = address.a, c = address.c, d = address.d, e = address.e;

    if (mergeMode == 0)
        return value;

    if (a == setupObject)
    {
        if (c == 5 && e == 24 && isElementZero (address))
            return value != 0 ? 0 : globalDefault (globalBlock);

        return value;
    }

    if (a != programObject)
        return value;

    if (mergeMode == 6 && c == 1 && e == 19 && isElementZero (address))
        return -value;

    if (value == 1 && c == 5 && e == 0 && isElementZero (address))
        return mergeSwitchBit (mergeMode, 3, programData, 108);

    if (value == 1 && c == 1 && e == 2 && isElementZero (address))
        return mergeSwitchBit (mergeMode, 5, programData, 61);

    if (c == 5 && d == 0 && e == 2)
        return mergeLevelAndSwitch (mergeMode, value, programData, 111);

    if (c == 5 && d == 0 && e == 3)
        return mergeLevelAndSwitch (mergeMode, value, programData, 112);

    return value;
}
