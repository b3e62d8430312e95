#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// The one way the application writes a user file: the content goes to a
// temporary sibling first, which then replaces the target in one rename. A
// write that fails on the way leaves the old file as it was, and a folder
// standing where the file should be is never touched. The target's folder is
// created when missing. A failed write says why in its result.
// A target that is a symbolic link stays one: the file it points to is the
// one written, beside which the temporary goes; a dangling link's file is
// created when its folder exists (that folder is never made).
// A file that could not be written, and the reason.
struct FailedWrite
{
    juce::File file;
    juce::String reason;
};

namespace AtomicFileWriter
{
    // Fills the stream; returning false abandons the write.
    using ContentWriter = std::function<bool (juce::OutputStream&)>;

    // The names the replaced file may be kept under, first choice first:
    // number 1, 2, ... until one that is not taken.
    using KeptName = std::function<juce::File (const juce::File& replaced, int number)>;

    juce::Result write (const juce::File& target, const ContentWriter& writeContent);

    // As write, but the file replaced (whatever it is, a folder too) is kept
    // under the first free name keptName gives. It is kept only once the new
    // content is complete, and a write that fails leaves it where it was.
    juce::Result writeKeepingOld (const juce::File& target, const ContentWriter& writeContent,
                                  const KeptName& keptName);

    // The file a write to target reaches: target itself unless it is a
    // symbolic link, else the file at the end of its links.
    juce::File resolveLinks (const juce::File& target);
    juce::Result write (const juce::File& target, const void* data, size_t size);
    juce::Result write (const juce::File& target, const juce::MemoryBlock& data);

    // True for a temporary sibling that a write to target makes (a hidden
    // file named after the target), which a killed process leaves behind.
    bool isLeftoverOf (const juce::File& candidate, const juce::File& target);

    // Deletes the leftover temporaries of each target; nothing else is touched.
    void removeLeftovers (const juce::Array<juce::File>& targets);

    // "<file>: <reason>", the line a failed write is reported by.
    juce::String describeFailure (const juce::File& target, const juce::Result& result);

    // What the box at quit says of the files it could not write: one line
    // per file, its name and the reason.
    juce::String describeFailedWrites (const juce::Array<FailedWrite>& failures);

    // What a message box says when a save the user asked for failed: the
    // file's name, then the reason on a line of its own.
    juce::String describeFailedSave (const juce::File& target, const juce::Result& result);
}
