/*
 * Checks two record-name helpers against tables of cases. recordNameToString turns a window of
 * bytes in a block into text. fxEntryName maps an entry index, through that entry's control id, to
 * a name in the program, insert and aux2 lists. bytesOf and setList build the inputs, and each
 * case carries its own label so that a failure names it.
 */
#include "app/RecordNames.h"

#include <gtest/gtest.h>

namespace
{
    juce::MemoryBlock bytesOf (std::initializer_list<int> values)
    {
        juce::MemoryBlock block;

        for (int v : values)
        {
            // The cast keeps only the low eight bits, so the tables give every byte as a value
            // from 0x00 to 0xff.
            const auto byte = (juce::uint8) v;
            block.append (&byte, 1);
        }

        return block;
    }

    void setList (ProgramControlList& list, std::initializer_list<int> ids, const juce::StringArray& names, int count)
    {
        int i = 0;

        for (int id : ids)
        {
            list.ids.set (i, id);
            list.names.set (i, names[i]);
            ++i;
        }

        // count is set apart from the stored entries, so a test can give a list a larger count
        // than it holds, as the last check does with 40.
        list.count = count;
    }
}

TEST (RecordNamesTest, RecordNameToStringCases)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int> bytes;
        int offset, length;
        const char* expected;
    };

    const Case cases[] = {
        { "leading control byte moves the window", { 0x05, 0x41, 0x42, 0x43 }, 0, 3, "ABC" },
        { "plain name", { 0x41, 0x42, 0x43 }, 0, 3, "ABC" },
        { "zero inside is left out", { 0x41, 0x00, 0x42 }, 0, 3, "AB" },
        { "high leading byte is skipped", { 0xc3, 0x41, 0x42 }, 0, 2, "AB" },
        { "high bytes inside are dropped", { 0x41, 0xe9, 0x42 }, 0, 3, "AB" },
        { "length 0", { 0x41 }, 0, 0, "" },
        { "negative length", { 0x41 }, 0, -2, "" },
        { "window past the end", { 0x41, 0x42 }, 1, 5, "B" },
        { "offset past the end", { 0x41, 0x42 }, 9, 3, "" },
        { "an offset before the block reads 0 there, a control byte", { 0x41, 0x42, 0x43 }, -2, 4, "ABC" },
        { "skipped byte at the offset", { 0x20, 0x0e, 0x44 }, 1, 1, "D" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (recordNameToString (bytesOf (c.bytes), c.offset, c.length), juce::String (c.expected)) << c.name;
}

TEST (RecordNamesTest, FxEntryNameSearchesTheListsInOrder)
{
    ProgramVptData vpt;
    vpt.entryControlIds.set (0, 7);
    vpt.entryControlIds.set (1, 9);
    vpt.entryControlIds.set (2, 11);
    setList (vpt.program, { 7 }, { "Own Seven" }, 1);
    setList (vpt.insert, { 7, 9 }, { "Insert Seven", "Insert Nine" }, 2);
    setList (vpt.aux2, { 11 }, { "Aux Eleven" }, 1);

    // entryCount is still 0 here, so even index 0, whose id 7 is in the program list, must give no
    // name.
    EXPECT_EQ (fxEntryName (vpt, 0), "") << "no entries: empty even when the id is listed";

    vpt.entryCount = 3;

    struct Case
    {
        int index;
        const char* expected;
    };

    const Case cases[] = {
        { 0, "Own Seven" },     // the program's own list comes first
        { 1, "Insert Nine" },
        { 2, "Aux Eleven" },
        { 500, "" },            // beyond the entries: id 0, found nowhere
        { -1, "" },             // a negative index looks up id 0 too
    };

    // Index 0's id 7 is in both the program and the insert lists, so expecting "Own Seven" fixes
    // the search order.
    for (const auto& c : cases)
        EXPECT_EQ (fxEntryName (vpt, c.index), juce::String (c.expected)) << c.index;

    // An id 0 within a list's count, beyond what it stores, reads an empty name.
    vpt.insert.count = 40;
    vpt.insert.ids.set (39, 0);
    EXPECT_EQ (fxEntryName (vpt, 500), "");
}
