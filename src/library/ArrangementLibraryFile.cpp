/*
 * Stores a list of byte blocks as one image: a count, then for each block its length followed by
 * its bytes, with every number taking numberSize bytes. decode rebuilds the list leniently and
 * zero-fills short entries, while isWhole checks that the lengths use up the image exactly.
 */
#include "library/ArrangementLibraryFile.h"

#include <limits>

namespace ArrangementLibraryFile
{
    namespace
    {
        constexpr int writtenDigits = 5;
        constexpr int minimumImageSize = 12;
    }

    juce::MemoryBlock encode (const juce::Array<juce::MemoryBlock>& entries)
    {
        size_t total = numberSize;

        for (const auto& entry : entries)
            total += numberSize + entry.getSize();

        juce::MemoryBlock image;
        image.ensureSize (total);
        image.setSize (0);

        appendNumber (image, (juce::uint32) entries.size());

        for (const auto& entry : entries)
        {
            appendNumber (image, (juce::uint32) entry.getSize());

            if (! entry.isEmpty())
                image.append (entry.getData(), entry.getSize());
        }

        return image;
    }

    void appendNumber (juce::MemoryBlock& image, juce::uint32 value)
    {
        juce::uint8 digits[numberSize] = {};

        // Five 7-bit digits, lowest first, hold any 32-bit value, and the remaining numberSize
        // bytes stay zero; 300 is written as 44, 2, 0, 0, 0.
        for (int k = 0; k < writtenDigits; ++k)
        {
            digits[k] = (juce::uint8) (value & 127);
            value >>= 7;
        }

        image.append (digits, sizeof (digits));
    }

    juce::int64 readNumber (const juce::MemoryBlock& image, juce::int64 position)
    {
        if (position < 0 || position + numberSize > (juce::int64) image.getSize())
            return -1;

        const auto* digits = static_cast<const juce::uint8*> (image.getData()) + position;

        // A non-zero padding byte makes the number read as the largest int64, which decode clamps
        // and isWhole rejects.
        for (int k = writtenDigits; k < numberSize; ++k)
            if (digits[k] != 0)
                return std::numeric_limits<juce::int64>::max();

        juce::int64 value = 0;

        for (int k = writtenDigits; --k >= 0;)
            value = value * 128 + digits[k];

        return value;
    }

    bool decode (const juce::MemoryBlock& image, juce::Array<juce::MemoryBlock>& entries)
    {
        const auto size = (juce::int64) image.getSize();

        if (size < minimumImageSize)
            return false;

        // Caps the count at how many headers could follow, so a huge count cannot over-allocate. A
        // count of 0, as encode writes for an empty list, makes decode fail.
        const auto count = juce::jmin (readNumber (image, 0), (size - numberSize) / numberSize);

        if (count < 1)
            return false;

        juce::Array<juce::MemoryBlock> read;
        read.ensureStorageAllocated ((int) count);
        juce::int64 position = numberSize;

        for (juce::int64 i = 0; i < count; ++i)
        {
            // A missing length (-1) or a length of 0 gives an empty entry. A length past the image
            // end gives an entry of that size, with only the bytes present copied and the rest
            // zero.
            const auto length = juce::jmin (readNumber (image, position), size);
            juce::MemoryBlock entry;

            if (length >= 1)
            {
                const auto from = position + numberSize;
                const auto present = juce::jlimit ((juce::int64) 0, length, size - from);
                entry.setSize ((size_t) length, true);

                if (present > 0)
                    entry.copyFrom (static_cast<const char*> (image.getData()) + from, 0, (size_t) present);
            }

            position += numberSize + (juce::int64) entry.getSize();
            read.add (std::move (entry));
        }

        entries.swapWith (read);
        return true;
    }

    bool isWhole (const juce::MemoryBlock& image)
    {
        const auto size = (juce::int64) image.getSize();
        auto left = readNumber (image, 0);
        juce::int64 position = numberSize;

        for (; left > 0 && position < size; --left)
        {
            // A missing length, or one longer than the whole image, fails. The walk must use up
            // exactly the count it read and end exactly at the image end.
            const auto length = readNumber (image, position);

            if (length < 0 || length > size)
                return false;

            position += numberSize + length;
        }

        return left == 0 && position == size;
    }
}
