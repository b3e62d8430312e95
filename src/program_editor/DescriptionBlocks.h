#pragma once

#include <juce_core/juce_core.h>

// Reading and writing the description texts that programs and setups carry
// in their info blocks. A program's block is a 6-byte header, an entry count
// (bytes 6-7) and entries of 8 + L bytes, the description being type 128; a
// setup's block holds its text length at bytes 8-9 and the text from byte 10.
// On the wire '@' stands for a line break. Nothing is read outside a block.
class DescriptionBlocks
{
public:
    static constexpr int descriptionType = 0x80;
    static constexpr int longestProgramDescription = 127;

    // The description of a program info block: bytes 20-127 only; empty
    // without a description entry.
    static juce::String programDescription (const juce::MemoryBlock& info, bool multiLine);

    // The text of a setup info block: zero bytes dropped, the rest as Latin-1.
    static juce::String setupDescription (const juce::MemoryBlock& info, bool multiLine);

    // The text as the instrument stores it: each line break as one '@',
    // characters beyond Latin-1 as a blank, at most maximumLength bytes.
    static juce::MemoryBlock wireText (const juce::String& text, int maximumLength);

    // A copy of the program info block whose description is the text: every
    // other entry that lies wholly inside the block, in order, then the
    // description entry last, the count being the entries written. Empty when
    // the text is empty or the block is shorter than its header.
    static juce::MemoryBlock programInfoWithDescription (const juce::MemoryBlock& info, const juce::String& text);

    // The block a setup carries its description in: 00 00 00 08 00 00 00 01
    // 00 n and the n text bytes.
    static juce::MemoryBlock setupInfoWithDescription (const juce::String& text);

private:
    static juce::String lineBreak (bool multiLine) { return multiLine ? "\r\n" : " "; }
};
