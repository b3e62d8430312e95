#pragma once

#include <juce_core/juce_core.h>

// Inputs that a fuzzer made and the reader of one file format accepts, kept
// under tests/fuzz/roundtrip/<format>/ for the round-trip tests.
inline juce::Array<juce::File> fuzzMadeInputs (const juce::String& format)
{
    auto files = juce::File (V5310_TESTS_FOLDER).getChildFile ("fuzz/roundtrip").getChildFile (format)
                     .findChildFiles (juce::File::findFiles, false);
    files.sort();
    return files;
}

inline juce::MemoryBlock fileBytes (const juce::File& file)
{
    juce::MemoryBlock content;
    file.loadFileAsData (content);
    return content;
}

// Equal bytes. Unlike the framework's ==, safe for empty blocks (it compares
// those through a null pointer).
inline bool sameBytes (const juce::MemoryBlock& a, const juce::MemoryBlock& b)
{
    return a.getSize() == b.getSize() && (a.isEmpty() || a == b);
}

inline bool sameBlocks (const juce::Array<juce::MemoryBlock>& a, const juce::Array<juce::MemoryBlock>& b)
{
    if (a.size() != b.size())
        return false;

    for (int i = 0; i < a.size(); ++i)
        if (! sameBytes (a.getReference (i), b.getReference (i)))
            return false;

    return true;
}
