/*
 * Reads and writes the text descriptions of program and setup info blocks. A program info block is
 * an 8-byte header whose bytes 6-7 hold an entry count. Entries follow, each an 8-byte header
 * (type at bytes 2-3, payload length at bytes 6-7) plus its payload. A setup block keeps its text
 * length at bytes 8-9 and its text from byte 10. In both, '@' marks a line break: the readers turn
 * it into lineBreak's text, and wireText turns CR, LF and CRLF back into it.
 */
#include "program_editor/DescriptionBlocks.h"

#include "model/RawBytes.h"

namespace
{
    constexpr int headerSize = 8, entryHeaderSize = 8;
    constexpr int setupTextStart = 10;
    constexpr int longestSetupDescription = 127;

    struct Entry
    {
        juce::int64 start;
        int type, length;
    };

    // The entries of a program info block, at most its count, each wholly
    // inside the block.
    juce::Array<Entry> entriesOf (const juce::MemoryBlock& info)
    {
        juce::Array<Entry> entries;
        const auto count = RawBytes::u16 (info, 6);
        juce::int64 at = headerSize;

        // The walk stops at the first entry whose header or payload would run past the block, even
        // if the count says there are more.
        for (int i = 0; i < count && RawBytes::holds (info, at, entryHeaderSize); ++i)
        {
            const Entry e { at, RawBytes::u16 (info, at + 2), RawBytes::u16 (info, at + 6) };

            if (! RawBytes::holds (info, at, entryHeaderSize + e.length))
                break;

            entries.add (e);
            at += entryHeaderSize + e.length;
        }

        return entries;
    }
}

juce::String DescriptionBlocks::programDescription (const juce::MemoryBlock& info, bool multiLine)
{
    const auto count = RawBytes::u16 (info, 6);
    juce::int64 at = headerSize;

    // Unlike entriesOf, payload lengths are not checked here; instead the byte loop stops at the
    // block's end.
    for (int i = 0; i < count && RawBytes::holds (info, at, entryHeaderSize); ++i)
    {
        const auto type = RawBytes::u16 (info, at + 2);
        const auto length = RawBytes::u16 (info, at + 6);

        if (type == descriptionType)
        {
            juce::String text;

            for (juce::int64 c = at + entryHeaderSize; c < at + entryHeaderSize + length && RawBytes::holds (info, c); ++c)
            {
                const auto byte = RawBytes::u8 (info, c);

                if (byte == '@')
                    text += lineBreak (multiLine);
                else if (byte >= 20 && byte <= 127)
                    text += juce::String::charToString ((juce::juce_wchar) byte);
            }

            // Only the first description entry is read; with none, the result is empty.
            return text;
        }

        at += entryHeaderSize + length;
    }

    return {};
}

juce::String DescriptionBlocks::setupDescription (const juce::MemoryBlock& info, bool multiLine)
{
    const auto length = RawBytes::u16 (info, 8);
    juce::String text;

    for (juce::int64 c = setupTextStart; c < setupTextStart + length && RawBytes::holds (info, c); ++c)
    {
        const auto byte = RawBytes::u8 (info, c);

        if (byte == '@')
            text += lineBreak (multiLine);
        else if (byte != 0)
            text += juce::String::charToString ((juce::juce_wchar) byte);
    }

    return text;
}

juce::MemoryBlock DescriptionBlocks::wireText (const juce::String& text, int maximumLength)
{
    // Each break becomes a single '@', so CRLF does not count twice: "a\r\nb" becomes "a@b", three
    // bytes.
    const auto oneBreak = text.replace ("\r\n", "@").replaceCharacter ('\r', '@').replaceCharacter ('\n', '@');
    juce::MemoryBlock bytes;

    for (auto p = oneBreak.getCharPointer(); ! p.isEmpty() && (int) bytes.getSize() < maximumLength;)
    {
        const auto c = p.getAndAdvance();
        // Characters above 0xff become a space; the rest keep their low byte.
        const auto byte = (juce::uint8) (c <= 0xff ? c : ' ');
        bytes.append (&byte, 1);
    }

    return bytes;
}

juce::MemoryBlock DescriptionBlocks::programInfoWithDescription (const juce::MemoryBlock& info, const juce::String& text)
{
    const auto description = wireText (text, longestProgramDescription);

    // An empty description, or a block too short for its header, gives an empty block.
    if (description.isEmpty() || info.getSize() < (size_t) headerSize)
        return {};

    juce::MemoryBlock rebuilt (info.getData(), headerSize);
    int written = 0;

    for (const auto& e : entriesOf (info))
    {
        // Every existing description entry is dropped, and the new one is appended after the kept
        // entries.
        if (e.type == descriptionType)
            continue;

        rebuilt.append (static_cast<const char*> (info.getData()) + e.start, (size_t) (entryHeaderSize + e.length));
        ++written;
    }

    const auto n = (int) description.getSize();
    // Type and length are written high byte first, matching how the entries are read.
    const juce::uint8 entryHeader[] { 0, 0, 0, descriptionType, 0, 0, (juce::uint8) (n >> 8), (juce::uint8) (n & 0xff) };
    rebuilt.append (entryHeader, sizeof (entryHeader));
    rebuilt.append (description.getData(), description.getSize());
    // The count is the number of kept entries plus the new one.
    RawBytes::write16 (rebuilt, 6, written + 1);
    return rebuilt;
}

juce::MemoryBlock DescriptionBlocks::setupInfoWithDescription (const juce::String& text)
{
    const auto description = wireText (text, longestSetupDescription);
    // The length goes in byte 9 alone, which the 127-byte limit keeps in range.
    const juce::uint8 header[] { 0, 0, 0, 8, 0, 0, 0, 1, 0, (juce::uint8) description.getSize() };
    juce::MemoryBlock block (header, sizeof (header));
    block.append (description.getData(), description.getSize());
    return block;
}
