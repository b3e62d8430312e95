/*
 * Keeps bytes in a zero-filled vector, written in place by position or grown at the end. Every
 * multi-byte value is written high byte first.
 */
#include "ByteWriter.h"

ByteWriter::ByteWriter (int size) : bytes ((size_t) juce::jmax (0, size), 0) {}

void ByteWriter::resize (int newSize)
{
    bytes.resize ((size_t) juce::jmax (0, newSize), 0);
}

void ByteWriter::put8 (int position, int value)
{
    jassert (position >= 0 && position < size());
    // Keeps only the low 8 bits, so 0x1234 stores 0x34.
    bytes[(size_t) position] = (char) (juce::uint8) (value & 0xff);
}

void ByteWriter::put16 (int position, int value)
{
    put8 (position, value >> 8);
    put8 (position + 1, value);
}

void ByteWriter::put32 (int position, juce::int64 value)
{
    // High byte first: 12000 (0x00002EE0) becomes 00 00 2E E0.
    for (int i = 0; i < 4; ++i)
        put8 (position + i, (int) (value >> (8 * (3 - i))));
}

void ByteWriter::putName (int position, const juce::String& name, int length)
{
    // Cuts the name to the length, then pads it with spaces, so "Arpeggio 001" in 20 bytes gets 8
    // trailing spaces.
    const auto padded = name.substring (0, length).paddedRight (' ', length);
    putText (position, padded);
}

void ByteWriter::putText (int position, const juce::String& text)
{
    const auto* utf8 = text.toRawUTF8();

    for (size_t i = 0; i < text.getNumBytesAsUTF8(); ++i)
        put8 (position + (int) i, (juce::uint8) utf8[i]);
}

void ByteWriter::append8 (int value)
{
    bytes.push_back ((char) (juce::uint8) (value & 0xff));
}

void ByteWriter::append16 (int value)
{
    append8 (value >> 8);
    append8 (value);
}

void ByteWriter::appendZeros (int count)
{
    // A negative count adds nothing, and the new bytes are zeros.
    resize (size() + juce::jmax (0, count));
}

void ByteWriter::append (const juce::MemoryBlock& more)
{
    const auto* first = static_cast<const char*> (more.getData());
    bytes.insert (bytes.end(), first, first + more.getSize());
}
