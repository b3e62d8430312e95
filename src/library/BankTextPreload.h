#pragma once

#include <juce_core/juce_core.h>

// Reads object-bank texts on worker threads ahead of the model's start-up.
// Loading a bank then takes the text read ahead instead of reading the files
// itself: the same bytes, read while the message thread builds the window.
// Each text read ahead is taken once; a load that finds none reads as usual.
namespace BankTextPreload
{
    // Starts reading the bank text of each type code in the list (a code
    // listed twice is read twice) on the given number of worker threads.
    // Anything still pending from an earlier start is dropped first.
    void start (const juce::Array<int>& typeCodes, int threadCount);

    // Moves the next text read ahead for the type code into text, waiting for
    // its read to end; false, leaving text alone, when none is pending.
    bool take (int typeCode, juce::MemoryBlock& text);

    // Waits for the workers and drops every text that was not taken.
    void finish();
}
