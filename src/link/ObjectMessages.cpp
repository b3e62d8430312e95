/*
 * Converts 8-bit object data to and from the 7-bit form that travels inside system-exclusive
 * messages, and builds object-message payloads around packed data. packedSize and unpackedSize fix
 * the output size, and pack7BitData and unpack7BitData then run the bit loops straight into the
 * output block. Each public function whose output is also its input calls itself again on a copy,
 * so the loops never read bytes they have already overwritten. buildObjectMessage writes an
 * 11-byte header, the packed data and a closing F7. copyBlockFrom takes the tail of a block.
 */
#include "link/ObjectMessages.h"

#include "link/VendorFrame.h"

namespace
{
    constexpr int objectHeaderSize = 11;  // placeholders, type, id, location, selector, extra, direction

    constexpr size_t dataGroup = 7;    // data bytes in a group
    constexpr size_t packedGroup = 8;  // sent bytes that carry them

    // Feeds the data's bits, lowest first, out in 7-bit bytes. Whole groups go as
    // one 56-bit number; a short last group leaves its top bits for one more byte.
    void packInto (juce::uint8* destination, const juce::uint8* data, size_t numBytes) noexcept
    {
        // For example, 10 bytes give one whole group of 8 sent bytes, and the remaining 3 bytes
        // (24 bits) give 3 full 7-bit bytes plus one byte holding the last 3 bits, 12 bytes in
        // all.
        const auto wholeGroups = numBytes / dataGroup;

        for (size_t group = 0; group < wholeGroups; ++group, data += dataGroup, destination += packedGroup)
        {
            // Seven bytes are 56 bits, which fits in the 64-bit number.
            juce::uint64 bits = 0;
            for (size_t i = 0; i < dataGroup; ++i)
                bits |= (juce::uint64) data[i] << (8 * i);

            for (size_t i = 0; i < packedGroup; ++i)
                destination[i] = (juce::uint8) ((bits >> (7 * i)) & 0x7f);
        }

        juce::uint32 bits = 0;
        int numBits = 0;

        for (size_t i = 0; i < numBytes % dataGroup; ++i)
        {
            bits |= (juce::uint32) data[i] << numBits;
            numBits += 8;

            // Before each add, 0-6 bits are waiting, so after the add there are 8-14 bits and one
            // or two bytes go out. This is why the loop is a while.
            while (numBits >= 7)
            {
                *destination++ = (juce::uint8) (bits & 0x7f);
                bits >>= 7;
                numBits -= 7;
            }
        }

        if (numBits > 0)
            *destination = (juce::uint8) (bits & 0x7f);
    }

    // The inverse: 7 bits from each packed byte, whole 8-bit bytes out; the bits
    // of a last group that do not fill a byte are dropped.
    void unpackInto (juce::uint8* destination, const juce::uint8* packed, size_t numBytes) noexcept
    {
        // For example, 12 packed bytes give one group of 7 bytes, and the remaining 4 bytes (28
        // bits) give 3 bytes with 4 bits dropped, 10 bytes in all.
        const auto wholeGroups = numBytes / packedGroup;

        for (size_t group = 0; group < wholeGroups; ++group, packed += packedGroup, destination += dataGroup)
        {
            juce::uint64 bits = 0;
            for (size_t i = 0; i < packedGroup; ++i)
                bits |= (juce::uint64) (packed[i] & 0x7f) << (7 * i);

            for (size_t i = 0; i < dataGroup; ++i)
                destination[i] = (juce::uint8) ((bits >> (8 * i)) & 0xff);
        }

        juce::uint32 bits = 0;
        int numBits = 0;

        for (size_t i = 0; i < numBytes % packedGroup; ++i)
        {
            bits |= (juce::uint32) (packed[i] & 0x7f) << numBits;
            numBits += 7;

            // After the add there are 7-14 bits, so at most one byte is ready and an if is enough.
            if (numBits >= 8)
            {
                *destination++ = (juce::uint8) (bits & 0xff);
                bits >>= 8;
                numBits -= 8;
            }
        }
    }

    const juce::uint8* bytesOf (const juce::MemoryBlock& block) noexcept
    {
        return static_cast<const juce::uint8*> (block.getData());
    }
}

size_t packedSize (size_t numDataBytes) noexcept
{
    const auto rest = numDataBytes % 7;
    // For example, 10 data bytes give 8 * 1 + 3 + 1 = 12.
    return 8 * (numDataBytes / 7) + (rest != 0 ? rest + 1 : 0);
}

size_t unpackedSize (size_t numPackedBytes) noexcept
{
    const auto rest = numPackedBytes % 8;
    // A lone remaining byte (rest 1) holds only 7 bits and gives nothing. For example, 12 packed
    // bytes give 7 + 3 = 10.
    return 7 * (numPackedBytes / 8) + (rest >= 2 ? rest - 1 : 0);
}

void pack7BitData (juce::MemoryBlock& output, const juce::MemoryBlock& data)
{
    if (&output == &data)
        return pack7BitData (output, juce::MemoryBlock (data));

    output.setSize (packedSize (data.getSize()));
    packInto (static_cast<juce::uint8*> (output.getData()), bytesOf (data), data.getSize());
}

void unpack7BitData (juce::MemoryBlock& output, const juce::MemoryBlock& packed)
{
    if (&output == &packed)
        return unpack7BitData (output, juce::MemoryBlock (packed));

    auto numBytes = packed.getSize();
    // A trailing F7 is left out so its low 7 bits are not read as data.
    if (numBytes > 0 && bytesOf (packed)[numBytes - 1] == VendorFrame::sysExEnd)
        --numBytes;

    output.setSize (unpackedSize (numBytes));
    unpackInto (static_cast<juce::uint8*> (output.getData()), bytesOf (packed), numBytes);
}

void buildObjectMessage (int id, int type, int location, int selector, int extra,
                         const juce::MemoryBlock& data, int direction, juce::MemoryBlock& output)
{
    if (&output == &data)
        return buildObjectMessage (id, type, location, selector, extra, juce::MemoryBlock (data), direction, output);

    const auto packed = packedSize (data.getSize());
    // 11 header bytes, then the packed data, then one F7.
    output.setSize (objectHeaderSize + packed + 1);
    auto* bytes = static_cast<juce::uint8*> (output.getData());

    bytes[0] = VendorFrame::sysExStart;
    bytes[1] = 0x07;
    // Bytes 0-3 are the four leading placeholder bytes. Only byte 0 is F0.
    bytes[2] = 0;
    bytes[3] = 0;
    bytes[4] = (juce::uint8) type;
    // The id travels high group first. For example, id 300 gives 2 then 44. Bits above 14 are
    // lost.
    bytes[5] = (juce::uint8) ((id >> 7) & 0x7f);
    bytes[6] = (juce::uint8) (id & 0x7f);
    bytes[7] = (juce::uint8) location;
    bytes[8] = (juce::uint8) selector;
    bytes[9] = (juce::uint8) extra;
    bytes[10] = (juce::uint8) direction;

    packInto (bytes + objectHeaderSize, bytesOf (data), data.getSize());
    bytes[objectHeaderSize + packed] = VendorFrame::sysExEnd;
}

void copyBlockFrom (juce::MemoryBlock& output, int offset, const juce::MemoryBlock& source)
{
    // The offset is clamped to 0 through the block's size. For example, with a 10-byte source,
    // offset -5 copies all 10 bytes and offset 20 empties the output.
    const auto start = (size_t) juce::jlimit ((juce::int64) 0, (juce::int64) source.getSize(), (juce::int64) offset);

    if (start == source.getSize())
        output.reset();
    else
        output = juce::MemoryBlock (bytesOf (source) + start, source.getSize() - start);
}
