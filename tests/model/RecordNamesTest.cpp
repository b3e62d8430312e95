// The record-name helpers: names out of raw record bytes and FX entry names.
#include "model/RecordNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    juce::MemoryBlock bytes (const std::vector<juce::uint8>& values)
    {
        return { values.data(), values.size() };
    }
}

TEST (RecordNames, NamesFromRawBytes)
{
    struct Case { std::vector<juce::uint8> data; int offset; int length; const char* expected; };
    const Case cases[] {
        { { 0x05, 'A', 'B', 'C' }, 0, 3, "ABC" },        // a leading control byte moves the window
        { { 'A', 'B', 'C' }, 0, 3, "ABC" },
        { { 'A', 0x00, 'B' }, 0, 3, "AB" },
        { { 0xc3, 'A', 0xe9, 'B' }, 0, 3, "AB" },        // bytes 128-255 are left out
        { { 'A', 'B' }, 0, 0, "" },
        { { 'A', 'B' }, 0, -3, "" },
        { { 'x', 'A', 'B', 'C' }, 1, 10, "ABC" },        // the window stops at the block's end
        { { 'A', 'B' }, 5, 3, "" },                      // wholly outside
        { { 'A', 'B', 'C' }, -2, 4, "ABC" },             // before the block: read as 0, a control byte, then left out
        { { 14, 15, 'Q' }, 0, 2, "\x0f" "Q" },           // 14 is a control byte, 15 is not
    };

    for (const auto& c : cases)
        EXPECT_EQ (recordNameToString (bytes (c.data), c.offset, c.length), juce::String (c.expected))
            << c.offset << "/" << c.length << " -> " << c.expected;

    EXPECT_EQ (recordNameToString (bytes ({ 'A', 'B' }), 0, std::numeric_limits<int>::max()), "AB");
}

TEST (RecordNames, FxEntryNamesSearchTheListsInOrder)
{
    ProgramVptData vpt;
    vpt.entryCount = 3;
    vpt.entryControlIds.set (0, 7);
    vpt.entryControlIds.set (1, 9);
    vpt.entryControlIds.set (2, 0);

    vpt.program.count = 1;
    vpt.program.ids.set (0, 7);
    vpt.program.names.set (0, "Own");
    vpt.insert.count = 3;
    vpt.insert.ids.set (0, 7);
    vpt.insert.names.set (0, "Insert");
    vpt.insert.ids.set (1, 9);
    vpt.insert.names.set (1, "Nine");
    vpt.aux2.count = 2;
    vpt.aux2.ids.set (0, 12);
    vpt.aux2.names.set (0, "Aux Two");

    EXPECT_EQ (fxEntryName (vpt, 0), "Own");          // the program list comes first
    EXPECT_EQ (fxEntryName (vpt, 1), "Nine");

    // Id 0 matches the insert list's third id, which holds 0 and no name.
    EXPECT_EQ (fxEntryName (vpt, 2), "");
    vpt.insert.names.set (2, "Zero");
    EXPECT_EQ (fxEntryName (vpt, 2), "Zero");
    EXPECT_EQ (fxEntryName (vpt, 500), "Zero");       // past the entries: id 0
    EXPECT_EQ (fxEntryName (vpt, -1), "Zero");        // a negative index looks up id 0 too

    vpt.entryControlIds.set (0, 12);
    EXPECT_EQ (fxEntryName (vpt, 0), "Aux Two");
    vpt.entryControlIds.set (0, 99);
    EXPECT_EQ (fxEntryName (vpt, 0), "");             // no list has it

    vpt.entryControlIds.set (0, 7);
    vpt.entryCount = 0;
    EXPECT_EQ (fxEntryName (vpt, 0), "");             // no entries, no name
}
