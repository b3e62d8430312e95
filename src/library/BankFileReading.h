#pragma once

#include <juce_core/juce_core.h>

// Reads a whole bank file in one read into a block of its size; what could
// be read when the read fails part-way, empty for a missing file, a folder
// or a file that cannot be opened. Where the system offers it, the block of a large file is backed by
// huge pages: a bank is megabytes that are all written at once, and the page
// faults of small pages cost more than the copy.
juce::MemoryBlock readBankFile (const juce::File& file);
