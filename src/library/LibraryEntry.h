#pragma once

#include <juce_core/juce_core.h>

// One named arrangement of the arrangement library: a 300-byte header whose
// first 256 bytes hold the name, one byte per character, then the payload (a
// single-arrangement chunk of the processor).
namespace LibraryEntry
{
    constexpr int headerSize = 300;
    constexpr int nameSize = 256;

    // A header of zeros holding the name's first 256 characters (the low 8
    // bits of each code), followed by the payload.
    juce::MemoryBlock make (const juce::String& name, const juce::MemoryBlock& payload);

    // Overwrites header bytes 0-255 with the name's first 256 characters and
    // zeros after them; an entry shorter than the header is left alone.
    void writeName (juce::MemoryBlock& entry, const juce::String& name);
}

// The name shown for an entry: the header characters 14-127 (other bytes are
// skipped, not ended at), trailing white space removed; empty for an entry
// shorter than the header.
juce::String getEntryHeaderText (const juce::MemoryBlock& entry);

// The bytes after the header; empty for an entry of 300 bytes or fewer.
juce::MemoryBlock getEntryPayload (const juce::MemoryBlock& entry);
