#pragma once

#include <juce_core/juce_core.h>

#include <cstring>

// Bounds-checked reads and writes of the instrument's raw bytes. Object data
// comes from files and from the instrument, so every position may be out of
// range: positions are 64-bit, a read outside the block gives 0 and a write
// outside it does nothing. Multi-byte fields are big-endian, as the instrument
// stores them.
namespace RawBytes
{
    inline bool holds (const juce::MemoryBlock& block, juce::int64 position, juce::int64 count = 1) noexcept
    {
        return position >= 0 && count >= 0 && position + count <= (juce::int64) block.getSize();
    }

    inline int u8 (const juce::MemoryBlock& block, juce::int64 position) noexcept
    {
        return holds (block, position) ? (int) static_cast<const juce::uint8*> (block.getData())[position] : 0;
    }

    inline int s8 (const juce::MemoryBlock& block, juce::int64 position) noexcept
    {
        return (int) (juce::int8) (juce::uint8) u8 (block, position);
    }

    // 16-bit fields read 0 unless both bytes are inside the block.
    inline int u16 (const juce::MemoryBlock& block, juce::int64 position) noexcept
    {
        return holds (block, position, 2) ? (u8 (block, position) << 8) | u8 (block, position + 1) : 0;
    }

    inline int s16 (const juce::MemoryBlock& block, juce::int64 position) noexcept
    {
        return (int) (juce::int16) (juce::uint16) u16 (block, position);
    }

    inline juce::uint32 u32 (const juce::MemoryBlock& block, juce::int64 position) noexcept
    {
        if (! holds (block, position, 4))
            return 0;

        return ((juce::uint32) u16 (block, position) << 16) | (juce::uint32) u16 (block, position + 2);
    }

    inline void write8 (juce::MemoryBlock& block, juce::int64 position, int value) noexcept
    {
        if (holds (block, position))
            static_cast<juce::uint8*> (block.getData())[position] = (juce::uint8) (value & 0xff);
    }

    // Writes both bytes, high first, or nothing when the field is not wholly inside.
    inline void write16 (juce::MemoryBlock& block, juce::int64 position, int value) noexcept
    {
        if (! holds (block, position, 2))
            return;

        write8 (block, position, value >> 8);
        write8 (block, position + 1, value);
    }

    // target = source. JUCE's copy assignment hands a null pointer to memcpy
    // when the source is empty, which is undefined behaviour.
    inline void assign (juce::MemoryBlock& target, const juce::MemoryBlock& source)
    {
        if (source.isEmpty())
            target.reset();
        else
            target = source;
    }

    // Copies count bytes from position into a new block; bytes past the end of
    // the source are zero.
    inline juce::MemoryBlock copyZeroFilled (const juce::MemoryBlock& source, juce::int64 position, juce::int64 count)
    {
        if (count <= 0)
            return {};

        juce::MemoryBlock result ((size_t) count, false);
        auto* target = static_cast<char*> (result.getData());
        const auto size = (juce::int64) source.getSize();
        juce::int64 copied = 0;

        if (position >= 0 && position < size)
        {
            copied = juce::jmin (count, size - position);
            std::memcpy (target, static_cast<const char*> (source.getData()) + position, (size_t) copied);
        }

        std::memset (target + copied, 0, (size_t) (count - copied));
        return result;
    }
}
