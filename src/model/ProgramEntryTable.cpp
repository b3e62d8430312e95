/*
 * Reads the control record count and writes single entry bytes straight into the edit buffer's
 * program bytes. The table is found by walking the control records from the info section start. A
 * write also updates the matching column of vptData, so the parsed view stays in step without a
 * reparse.
 */
#include "model/ProgramEntryTable.h"

#include "model/ObjProgramEditClass.h"
#include "model/ProgramLayout.h"
#include "model/RawBytes.h"

namespace
{
    constexpr int smallestEntryBlock = 16;
    constexpr int entryHeaderSize = 4, entrySize = 4;

    juce::int64 infoSectionStart (const juce::MemoryBlock& program)
    {
        return ProgramLayout::getInfoSectionStart (ProgramLayout::getLayerCount (program));
    }
} // namespace

int ProgramEntryTable::namedRecordCount (const juce::MemoryBlock& program)
{
    const auto start = infoSectionStart (program);

    if (!ProgramLayout::walkControlRecords (program, start).listPresent)
        return 0;

    // The count is read as an unsigned 16-bit value from bytes 2-3, whereas the walk above used
    // only byte 3.
    return RawBytes::u16 (program, start + 2);
}

bool ProgramEntryTable::writeEntryByte (ObjProgramEditClass& edit, int row, EntryByte which, int value)
{
    auto& program = edit.data;
    const auto tableStart = ProgramLayout::walkControlRecords (program, infoSectionStart (program)).tableStart;
    // blockSize is the entry count times 4, so a count below 4 blocks every write. A count of 5
    // allows rows 0-4.
    const auto blockSize = (juce::int64) RawBytes::u16 (program, tableStart + 2) * entrySize;
    const auto position = tableStart + entryHeaderSize + (juce::int64) entrySize * row + which;

    if (!juce::isPositiveAndBelow ((juce::int64) row, blockSize / entrySize) || blockSize < smallestEntryBlock ||
        !RawBytes::holds (program, position))
        return false;

    RawBytes::write8 (program, position, value);

    // The table's rows show the parsed entries: they take the written value too.
    auto& parsed = *edit.vptData;
    auto& column = which == valueByte ? parsed.entryValues : parsed.entryControllers;

    // The parsed column keeps the byte sign-extended, so a written 200 is stored as -56. A row
    // beyond the parsed column changes only the bytes.
    if (juce::isPositiveAndBelow (row, column.size()))
        column.set (row, (int) (juce::int8) value);

    return true;
}
