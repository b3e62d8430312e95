/*
 * Builds, renames and reads library entries: a fixed 300-byte header whose first 256 bytes hold
 * the name, followed by the payload bytes. Only the name area of the header is ever written, so
 * bytes 256-299 stay as make left them.
 */
#include "library/LibraryEntry.h"

namespace LibraryEntry
{
    juce::MemoryBlock make (const juce::String& name, const juce::MemoryBlock& payload)
    {
        // The header starts zero-filled, so bytes 256-299 of every new entry are zero and a short
        // name leaves zeros after it.
        juce::MemoryBlock entry ((size_t) headerSize, true);
        writeName (entry, name);
        entry.append (payload.getData(), payload.getSize());
        return entry;
    }

    void writeName (juce::MemoryBlock& entry, const juce::String& name)
    {
        if (entry.getSize() < (size_t) headerSize)
            return;

        auto* bytes = static_cast<juce::uint8*> (entry.getData());
        // Clearing the whole name area first means a shorter new name leaves none of the old
        // characters behind.
        std::fill (bytes, bytes + nameSize, (juce::uint8) 0);

        auto character = name.getCharPointer();

        for (int i = 0; i < nameSize && ! character.isEmpty(); ++i)
            bytes[i] = (juce::uint8) (character.getAndAdvance() & 0xff);
    }
}

juce::String getEntryHeaderText (const juce::MemoryBlock& entry)
{
    if (entry.getSize() < (size_t) LibraryEntry::headerSize)
        return {};

    const auto* bytes = static_cast<const juce::uint8*> (entry.getData());
    char kept[LibraryEntry::nameSize];
    int count = 0;

    for (int i = 0; i < LibraryEntry::nameSize; ++i)
        if (bytes[i] >= 14 && bytes[i] <= 127)
            kept[count++] = (char) bytes[i];

    // Since other bytes are skipped rather than ended at, the zero padding after a name simply
    // vanishes.
    return juce::String (juce::CharPointer_ASCII (kept), (size_t) count).trimEnd();
}

juce::MemoryBlock getEntryPayload (const juce::MemoryBlock& entry)
{
    // An entry of exactly 300 bytes also gives an empty payload here, because of the "<=".
    if (entry.getSize() <= (size_t) LibraryEntry::headerSize)
        return {};

    return juce::MemoryBlock (static_cast<const char*> (entry.getData()) + LibraryEntry::headerSize,
                              entry.getSize() - (size_t) LibraryEntry::headerSize);
}
