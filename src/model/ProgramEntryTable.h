#pragma once

#include <juce_core/juce_core.h>

class ObjProgramEditClass;

// The part of a program's information section that the organ page and the
// virtual parameter table read and write directly in the edit buffer's
// bytes: the number of text records and the bytes of the 4-byte entries
// that follow them.
namespace ProgramEntryTable
{
    enum EntryByte
    {
        valueByte = 2,
        controllerByte = 3
    };

    // The record count in the section's bytes 2-3 (big-endian), or 0 when
    // the section's records do not run to 20 bytes.
    int namedRecordCount (const juce::MemoryBlock& program);

    // Writes one byte of entry row and keeps the parsed table in step. Skipped
    // (false) when the entry block is shorter than 16 bytes, the row lies
    // outside the block or the byte beyond the data.
    bool writeEntryByte (ObjProgramEditClass& edit, int row, EntryByte which, int value);
} // namespace ProgramEntryTable
