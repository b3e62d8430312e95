#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// What reading a user file found: nothing there, the whole file, or
// something that could not be taken (see readUserFile).
struct UserFileRead
{
    enum class Outcome
    {
        missing,
        read,
        unreadable
    };

    Outcome outcome = Outcome::missing;
    juce::MemoryBlock data;   // the whole file when read, else empty
};

// Reads a whole file of at most largestSize bytes into a block of its size.
// Only a regular file is read, and opening never waits: a FIFO, device,
// socket or folder is unreadable at once, and so are a file
// larger than largestSize and one that cannot be read to its end. An empty
// regular file is read, to no data. Nothing
// larger than largestSize is ever allocated and nothing is thrown. Where the
// system offers it, the block of a large file is backed by huge pages: a bank
// is megabytes that are all written at once, and the page faults of small
// pages cost more than the copy.
UserFileRead readUserFile (const juce::File& file, juce::int64 largestSize);

// Tells whether the first bytes of a file, read so far, are all a reader needs.
using HeadIsEnough = std::function<bool (const juce::MemoryBlock& head)>;

// As readUserFile, with the same outcome for every file, but keeping only the
// file's first bytes: it reads in growing pieces until isEnough says the
// bytes so far are enough, and then reads the rest only to learn that it
// reads, into a small buffer of its own. A file never enough is kept whole.
UserFileRead readUserFileHead (const juce::File& file, juce::int64 largestSize, const HeadIsEnough& isEnough);

// The last count bytes of a regular file (all of it when shorter); empty when
// it cannot be read.
juce::MemoryBlock readUserFileTail (const juce::File& file, size_t count);

// The content of a file that readUserFile reads; empty otherwise.
juce::MemoryBlock readBankFile (const juce::File& file, juce::int64 largestSize);
