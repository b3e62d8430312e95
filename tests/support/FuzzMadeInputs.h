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
