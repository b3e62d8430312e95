#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The bytes of one object as the instrument stores them: big-endian words,
// space-filled names, everything not written left at 0.
class ByteWriter
{
public:
    ByteWriter() = default;
    explicit ByteWriter (int size);

    int size() const noexcept { return (int) bytes.size(); }
    void resize (int newSize);

    void put8 (int position, int value);
    void put16 (int position, int value);
    void put32 (int position, juce::int64 value);
    void putName (int position, const juce::String& name, int length = nameLength);
    void putText (int position, const juce::String& text);

    void append8 (int value);
    void append16 (int value);
    void appendZeros (int count);
    void append (const juce::MemoryBlock& more);

    juce::MemoryBlock getBytes() const { return { bytes.data(), bytes.size() }; }

    static constexpr int nameLength = 20;

private:
    // A vector, so that appending a byte at a time grows in steps, not a
    // reallocation per byte (which the sanitizer builds make quadratic).
    std::vector<char> bytes;
};
