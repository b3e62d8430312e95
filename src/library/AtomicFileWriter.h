#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// The one way the application writes a user file: the content goes to a
// temporary sibling first, which then replaces the target in one rename. A
// write that fails on the way leaves the old file as it was, and a folder
// standing where the file should be is never touched. The target's folder is
// created when missing.
namespace AtomicFileWriter
{
    // Fills the stream; returning false abandons the write.
    using ContentWriter = std::function<bool (juce::OutputStream&)>;

    bool write (const juce::File& target, const ContentWriter& writeContent);
    bool write (const juce::File& target, const void* data, size_t size);
    bool write (const juce::File& target, const juce::MemoryBlock& data);
}
