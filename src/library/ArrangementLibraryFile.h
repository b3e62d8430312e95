#pragma once

#include <juce_core/juce_core.h>

// The arrangement library file: a 10-byte entry count, then each entry as a
// 10-byte length and its bytes. A 10-byte number holds ten base-128 digits,
// least significant first; the writer fills digits 0-4 and writes 5-9 as 0.
namespace ArrangementLibraryFile
{
    constexpr const char* extension = ".v53xx_arrlib";
    constexpr const char* defaultName = "Library";
    constexpr int numberSize = 10;

    // The file image of a list of entries. An empty entry is written with a
    // zero length; an empty list gives a count-0 image.
    juce::MemoryBlock encode (const juce::Array<juce::MemoryBlock>& entries);

    // Reads the entries of an image into `entries` (replacing what it held).
    // Returns false, leaving `entries` untouched, for an image under 12 bytes
    // or with a count below 1. The count is capped by the bytes present and
    // every length by the image's size; an entry cut off by the end is filled
    // with zeros, one whose length field is missing or below 1 is empty.
    bool decode (const juce::MemoryBlock& image, juce::Array<juce::MemoryBlock>& entries);

    // True when the image is a library file read to its end: a count, and
    // exactly that many entries whose length fields and bytes all lie within
    // the image and fill it. An image that decode reads only in part (an
    // entry running past the end, a count that does not match the bytes) is
    // not.
    bool isWhole (const juce::MemoryBlock& image);

    // A 10-byte number at a position of the image, computed in 64 bits;
    // any non-zero digit 5-9 gives the largest value. -1 when the ten bytes
    // do not lie within the image.
    juce::int64 readNumber (const juce::MemoryBlock& image, juce::int64 position);

    void appendNumber (juce::MemoryBlock& image, juce::uint32 value);
}
