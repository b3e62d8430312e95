#pragma once

#include <juce_core/juce_core.h>

// Writes the tagged text of one bank: the bank tag, each record between its
// opening and closing tags (and, for programs, setups and FX chains, its body
// tags), then the end tag. Records are written in the order they are added.
class BankTextWriter
{
public:
    explicit BankTextWriter (int typeCode);

    void addRecord (int id, const juce::MemoryBlock& body);
    void addEmptyRecords (int firstId, int lastId);

    // The whole text; the writer can go on adding afterwards.
    juce::MemoryBlock build() const;

    // The bytes that tags add around one record of this kind.
    int tagBytesPerRecord() const;

private:
    void appendText (const juce::String& text);

    juce::String recordTag, bodyOpen, bodyClose;
    // A stream, so that the many small appends grow the bank in steps rather
    // than reallocating it each time (quadratic under the sanitizer builds).
    juce::MemoryOutputStream records;
};
