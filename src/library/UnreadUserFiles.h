#pragma once

#include "library/BankFileReading.h"

// The user files that start-up found but could not read. The readers note
// each outcome here (from any thread); the start-up message lists the files,
// and the writer at quit leaves such a file alone unless its content was
// changed, and then moves it aside before writing.
namespace UnreadUserFiles
{
    // Adds the file when it was found but not read, or read empty; drops it
    // otherwise.
    void note (const juce::File& file, const UserFileRead& read);

    // Reads the file (readUserFile) and notes the outcome.
    UserFileRead read (const juce::File& file, juce::int64 largestSize);

    // Reads the file's first bytes (readUserFileHead) and notes the outcome.
    UserFileRead readHead (const juce::File& file, juce::int64 largestSize, const HeadIsEnough& isEnough);

    bool contains (const juce::File& file);
    void forget (const juce::File& file);

    // The files noted, in the order they were first found unreadable.
    juce::Array<juce::File> list();

    void clear();

    // The start-up message for the files listed; empty when there are none.
    juce::String describe (const juce::Array<juce::File>& files);
}
