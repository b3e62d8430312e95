#pragma once

#include "library/AtomicFileWriter.h"
#include "library/BankFileReading.h"

// The user files that start-up found but could not read. The readers note
// each outcome here (from any thread); the start-up message lists the files,
// and the writer at quit leaves such a file alone unless its content was
// changed, and then moves it aside as it writes.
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

    // The files noted inside the folder that were not yet reported, in the
    // order noted; they count as reported from now on.
    juce::Array<juce::File> takeUnreported (const juce::File& folder);

    // Called, on whichever thread notes it, whenever a file is newly noted;
    // empty for none.
    void setNotedCallback (std::function<void()> callback);

    void clear();

    // The start-up message for the files listed; empty when there are none.
    juce::String describe (const juce::Array<juce::File>& files);

    // The name a file that could not be read is moved aside to: number 1 is
    // "<name>.unreadable", a later one "<name>.unreadable-<number>".
    juce::File getSetAsideFile (const juce::File& file, int number = 1);

    // Every write of a user file goes through here. A file noted as unread
    // is moved aside to the first free set-aside name, never over an older
    // one, and only once its new content is complete, so that other bytes
    // never take its place unseen and a failed write leaves it where it
    // was. Once written, the file is no longer noted.
    juce::Result write (const juce::File& file, const AtomicFileWriter::ContentWriter& writeContent);
    juce::Result write (const juce::File& file, const juce::MemoryBlock& content);
}
