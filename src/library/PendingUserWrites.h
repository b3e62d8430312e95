#pragma once

#include "library/AtomicFileWriter.h"

#include <functional>

// User files whose latest content could not be written and is still owed.
// Whoever holds that content registers how to write it again (the writer
// keeps its own copy of the bytes, so the page that made the change may go);
// quit tries every owed write once more and lists those that still fail, so
// no change the user made is dropped without a word. Message thread only.
namespace PendingUserWrites
{
    using Writer = std::function<juce::Result()>;

    // Writes now; when that fails the write is owed (replacing an older one
    // of the same file) and the failure is returned for the caller to tell.
    // A write that succeeds clears what was owed for that file.
    juce::Result writeOrOwe (const juce::File& file, Writer writer);

    // Registers (or replaces) the owed write of a file.
    void owe (const juce::File& file, Writer writer);
    void forget (const juce::File& file);
    bool isOwed (const juce::File& file);

    // Tries each owed write once, in the order first owed: those that succeed
    // are no longer owed; the ones that failed are returned with the reason.
    juce::Array<FailedWrite> retryAll();

    void clear();
}
