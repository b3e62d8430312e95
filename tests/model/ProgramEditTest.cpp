// The program edit buffer: layers split out of the program, the info section
// walk, the virtual parameter table readers, pads and change codes.
#include "fixtures/ProgramRecordBuilder.h"
#include "model/ObjProgramEditClass.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

using fixtures::buildProgram;
using fixtures::ProgramShape;

namespace
{
    // Expected 318 bytes of one layer, as the fixture's layerByte generates them.
    juce::MemoryBlock expectedLayer (int layer)
    {
        juce::MemoryBlock bytes (318);
        for (int k = 0; k < 318; ++k)
            bytes[k] = (char) fixtures::layerByte (layer, k);
        return bytes;
    }

    ProgramShape shapeWithControls (int layerCount)
    {
        ProgramShape shape;
        shape.layerCount = layerCount;
        shape.controls = { { 64, 0xffff, "Sustain" }, { 11, 3, "Expression" } };
        // The third field of each entry reads back as its value and the fourth as its controller;
        // entry 2 gives 200 and 130.
        shape.entries = { { 1, 64, 10, 64 }, { 2, 11, 20, 11 }, { 4, 7, 200, 130 }, { 3, 1, 0, 1 } };
        return shape;
    }
}

TEST (ProgramEdit, InfoSectionStartFollowsTheLayerCount)
{
    struct Case { int layers; int expectedStart; };
    // Traced: 249 + 318 × layers plus one byte gives 568, 1522 and 10108 for 1, 4 and 31 layers.
    // For 32 layers the start is exactly 249 + 32 × 318 = 10425.
    for (auto c : { Case { 1, 568 }, Case { 4, 1522 }, Case { 31, 10108 }, Case { 32, 10425 } })
    {
        SCOPED_TRACE (c.layers);
        const auto built = buildProgram (shapeWithControls (c.layers));
        ASSERT_EQ (built.infoSectionStart, c.expectedStart);

        // The buffer must find the info section itself from the layer count stored in the data.
        ObjProgramEditClass buffer;
        buffer.setData (built.bytes);
        EXPECT_EQ (buffer.getInfoRecordText (0), "Sustain");
        EXPECT_EQ (buffer.getInfoRecordText (1), "Expression");
        EXPECT_EQ (buffer.getInfoEntryCount(), 4);
        EXPECT_EQ (buffer.getInfoEntryValue (2), 200);
        EXPECT_EQ (buffer.getInfoEntryController (2), 130);
        EXPECT_EQ (buffer.getInfoEntryController (3), 1);
    }
}

TEST (ProgramEdit, SetDataFillsTheProgramsLayersAndKeepsTheRest)
{
    ObjProgramEditClass buffer;
    auto full = buildProgram (shapeWithControls (32)).bytes;
    buffer.setData (full);

    for (int i = 0; i < 32; ++i)
        ASSERT_EQ (buffer.layers[i]->layerData, expectedLayer (i)) << i;

    // Three layers replace layers 0-2 only.
    auto shape = shapeWithControls (3);
    auto three = buildProgram (shape).bytes;
    // Overwrites bytes 249 to 1202, the three 318-byte layers, with 0x77.
    for (int i = 249; i < 249 + 3 * 318; ++i)
        three[i] = (char) 0x77;
    buffer.setData (three);

    // data takes the whole new block. Layers 0 and 2 become all 0x77, while layer 3 keeps the
    // 32-layer program's bytes.
    EXPECT_EQ (buffer.data, three);
    juce::MemoryBlock replaced (318);
    replaced.fillWith (0x77);
    EXPECT_EQ (buffer.layers[0]->layerData, replaced);
    EXPECT_EQ (buffer.layers[2]->layerData, replaced);
    EXPECT_EQ (buffer.layers[3]->layerData, expectedLayer (3));

    // Too short for a layer count, then empty: data follows, layers stay.
    buffer.setData (juce::MemoryBlock (60, true));
    EXPECT_EQ (buffer.data.getSize(), 60u);
    EXPECT_EQ (buffer.layers[3]->layerData, expectedLayer (3));

    buffer.setData ({});
    EXPECT_TRUE (buffer.data.isEmpty());
    EXPECT_EQ (buffer.layers[31]->layerData, expectedLayer (31));
}

TEST (ProgramEdit, ALayerCutByTheEndIsZeroFilled)
{
    auto bytes = buildProgram (shapeWithControls (2)).bytes;
    // 249 + 318 + 100 = 667 bytes, so layer 1 has only its first 100 bytes.
    bytes.setSize (249 + 318 + 100);
    ObjProgramEditClass buffer;
    buffer.setData (bytes);

    const auto& layer = buffer.layers[1]->layerData;
    ASSERT_EQ (layer.getSize(), 318u);
    // Byte 99, the last one present, is copied, and bytes 100 to 317 must be zero.
    EXPECT_EQ ((juce::uint8) layer[99], fixtures::layerByte (1, 99));

    for (int k = 100; k < 318; ++k)
        ASSERT_EQ (layer[k], 0) << k;
}

TEST (ProgramEdit, NameKeepsItsSpacesAndDropsHighBytes)
{
    auto shape = shapeWithControls (1);
    shape.name = "Warm Pad";
    auto bytes = buildProgram (shape).bytes;
    ObjProgramEditClass buffer;
    buffer.setData (bytes);
    // The 20-character name keeps its 12 trailing blanks.
    EXPECT_EQ (buffer.getName(), "Warm Pad            ");

    // Byte 1, the 'a' of "Warm", becomes 0x80 and is dropped rather than replaced, leaving a
    // 19-character name.
    bytes[1] = (char) 0x80;
    buffer.setData (bytes);
    EXPECT_EQ (buffer.getName(), "Wrm Pad            ");

    // A 3-byte block gives only those 3 characters, because the reader stops at the end of the
    // data.
    buffer.setData (juce::MemoryBlock ("Abc", 3));
    EXPECT_EQ (buffer.getName(), "Abc");
}

TEST (ProgramEdit, RecordWalkUsesLowBytesOfTheCounts)
{
    // Name lengths 7, 9, 10, 6, 8, 5, 9, 7, 8, 14, 14, 13, 12, 14, 14, 7, 16, 20
    // and 128: record 18's name starts 349 bytes after S.
    auto shape = shapeWithControls (4);
    shape.controls.clear();
    for (auto length : { 7, 9, 10, 6, 8, 5, 9, 7, 8, 14, 14, 13, 12, 14, 14, 7, 16, 20 })
        shape.controls.push_back ({ 1, 0, juce::String::repeatedString ("n", length) });

    juce::String longName;
    for (int i = 0; i < 128; ++i)
        longName << juce::String::charToString ((juce::juce_wchar) (i % 3 == 0 ? 'a' + i % 26 : 'Z'));
    shape.controls.push_back ({ 2, 0, longName });
    shape.recordCountHigh = 1; // only the low byte counts
    const auto built = buildProgram (shape);
    ASSERT_EQ (built.recordStarts[18] + 8 - built.infoSectionStart, 349);

    ObjProgramEditClass buffer;
    buffer.setData (built.bytes);
    // Record 18 still reads back, and the 4-entry table after the list is still found, despite the
    // count's high byte being set.
    EXPECT_EQ (buffer.getInfoRecordText (18), longName);
    EXPECT_EQ (buffer.getInfoEntryCount(), 4);
    // A negative index gives an empty text.
    EXPECT_EQ (buffer.getInfoRecordText (-1), "");
}

TEST (ProgramEdit, NameBytesSkipZerosAndKeepLatin1)
{
    auto shape = shapeWithControls (1);
    shape.controls = { { 1, 0, "Cut", 6 }, { 2, 0, "Res" } }; // "Cut" and three zero bytes
    auto built = buildProgram (shape);
    // The name starts 8 bytes into its record, so offset 9 is the 'e' of "Res". It is set to 0xe9
    // and must come back as that Latin-1 character.
    built.bytes[built.recordStarts[1] + 9] = (char) 0xe9;

    ObjProgramEditClass buffer;
    buffer.setData (built.bytes);
    EXPECT_EQ (buffer.getInfoRecordText (0), "Cut");
    EXPECT_EQ (buffer.getInfoRecordText (1), juce::String ("R") + juce::String::charToString ((juce::juce_wchar) 0xe9) + "s");
}

TEST (ProgramEdit, AbsentControlListAndSmallTables)
{
    struct Case
    {
        std::vector<fixtures::ControlRecordShape> controls;
        std::vector<fixtures::VptEntryShape> entries;
        bool listPresent;
        int expectedCount;
    };

    const Case cases[] = {
        { {}, { { 1, 1, 9, 9 }, { 1, 2, 9, 9 }, { 1, 3, 9, 9 }, { 1, 4, 9, 9 } }, false, 4 },   // R' = 0: no list, table still read
        { { { 5, 0, "" } }, {}, false, 0 },                                                    // E - S = 12: too short for a list
        { { { 5, 0, "12345678" } }, { { 1, 1, 9, 9 }, { 1, 2, 9, 9 }, { 1, 3, 9, 9 } }, true, 0 }, // E - S = 20; 3 entries read as none
    };

    for (auto& c : cases)
    {
        auto shape = shapeWithControls (2);
        shape.controls = c.controls;
        shape.entries = c.entries;
        ObjProgramEditClass buffer;
        buffer.setData (buildProgram (shape).bytes);

        // Record 0 has text only when a non-empty control name was built.
        EXPECT_EQ (buffer.getInfoRecordText (0).isNotEmpty(), c.listPresent);
        EXPECT_EQ (buffer.getInfoEntryCount(), c.expectedCount);

        if (c.expectedCount == 0)
        {
            // With no entries, index 0 reads as 0 and never reads bytes beyond the table.
            EXPECT_EQ (buffer.getInfoEntryValue (0), 0);
            EXPECT_EQ (buffer.getInfoEntryController (0), 0);
        }
    }
}

TEST (ProgramEdit, HostileDataReadsAsZero)
{
    ObjProgramEditClass buffer;

    // Blocks of 0, 10, 61 and 300 bytes, all 0xff, with extreme indices, must read as empty text
    // and zero.
    for (auto size : { 0, 10, 61, 300 })
    {
        juce::MemoryBlock bytes;
        for (int i = 0; i < size; ++i)
            bytes.append ("\xff", 1);
        buffer.setData (bytes);

        EXPECT_EQ (buffer.getInfoRecordText (std::numeric_limits<int>::max()), "");
        EXPECT_EQ (buffer.getInfoEntryValue (std::numeric_limits<int>::max()), 0);
        EXPECT_EQ (buffer.getInfoEntryController (std::numeric_limits<int>::min()), 0);
        EXPECT_EQ (buffer.getInfoEntryCount(), 0);
    }

    // A list of 255 records with 255-byte names, cut short.
    auto shape = shapeWithControls (1);
    shape.controls.assign (255, { 1, 0, juce::String::repeatedString ("q", 255) });
    auto bytes = buildProgram (shape).bytes;
    // Halving the bytes cuts into the list. Record 254 lies past the cut and reads empty, and the
    // entry table is lost, so the count is 0.
    bytes.setSize (bytes.getSize() / 2);
    buffer.setData (bytes);
    EXPECT_EQ (buffer.getInfoRecordText (254), "");
    EXPECT_EQ (buffer.getInfoRecordText (std::numeric_limits<int>::max()), "");
    EXPECT_EQ (buffer.getInfoEntryCount(), 0);
}

//==============================================================================
TEST (ProgramEdit, PadParametersAndTheirGrowth)
{
    ObjProgramEditClass buffer;
    // 300 zero bytes, followed by single bytes placed where specific ids read them.
    buffer.padData.insertMultiple (0, 0, 300);
    buffer.padData.set (38, 200);
    buffer.padData.set (291, 200);
    buffer.padData.set (27, 128);
    buffer.padData.set (19, 129);
    buffer.padData.set (287, 255);
    buffer.padData.set (164 + 3 + 16, 1);
    buffer.padData.set (22, 0xab);
    buffer.padData.set (23, 0xcd);

    struct Case { int id, pad, bank, expected; };
    // Traced: id 134 reads byte 291 unsigned as 200; id 132 at pad 2, bank 1 reads 200 signed as
    // -56. Id 131 reads 129 as -127, and id 135 reads 255 as -1. Id 136 at pad 3, bank 2 reads
    // byte 183. Id 2103 joins bytes 22 and 23 high first into 0xabcd. Unknown ids and out-of-range
    // pads or banks give 0.
    const Case cases[] = {
        { 132, 2, 1, -56 }, { 134, 0, 0, 200 }, { 130, 0, 0, 128 }, { 131, 0, 0, -127 }, { 135, 0, 0, -1 },
        { 136, 3, 2, 1 },   { 2103, 0, 0, 0xabcd }, { 133, 0, 0, 0 }, { 999, 0, 0, 0 },
        { 132, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0 }, { 136, -200, 0, 0 },
    };

    for (auto& c : cases)
        EXPECT_EQ (buffer.getPadParameter (c.id, c.pad, c.bank), c.expected) << c.id << " " << c.pad << " " << c.bank;

    // A 300-byte table is big enough, so no read grows it.
    EXPECT_EQ (buffer.padData.size(), 300);

    ObjProgramEditClass small;
    // Reading from a 150-byte table grows it to 400 bytes and returns 0. A 250-byte table below is
    // left at 250.
    small.padData.insertMultiple (0, 0, 150);
    EXPECT_EQ (small.getPadParameter (134, 0, 0), 0);
    EXPECT_EQ (small.padData.size(), 400);

    ObjProgramEditClass middle;
    middle.padData.insertMultiple (0, 7, 250);
    EXPECT_EQ (middle.getPadParameter (134, 0, 0), 0); // byte 291 lies past 250 bytes
    EXPECT_EQ (middle.padData.size(), 250);
}

//==============================================================================
TEST (ProgramEdit, EveryListenerSeesEveryLayerCode)
{
    struct Listener : juce::ChangeListener
    {
        // Each listener keeps its own cursor into changedParts, so one listener taking codes does
        // not hide them from the other.
        explicit Listener (ObjProgramEditClass& b) : buffer (b), cursor (b.changedParts.makeCursor()) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override { seen.addArray (buffer.changedParts.takeSince (cursor)); }

        ObjProgramEditClass& buffer;
        ChangeCodeLog::Cursor cursor;
        juce::Array<juce::uint16> seen;
    };

    ObjProgramEditClass buffer;
    Listener first (buffer), second (buffer);
    buffer.addChangeListener (&first);
    buffer.addChangeListener (&second);

    // Layers 5 and 31 are replaced and logged. Index -1, like 32, is outside 0 to 31 and changes
    // nothing.
    buffer.setLayerData (juce::MemoryBlock ("abc", 3), 5);
    buffer.setLayerData (juce::MemoryBlock (400, true), 31);
    buffer.setLayerData (juce::MemoryBlock ("x", 1), 32);  // outside: nothing
    buffer.setLayerData (juce::MemoryBlock ("x", 1), -1);

    // Change messages arrive through the message loop, so it is pumped until both listeners have
    // two codes.
    MessageLoop::pumpUntil ([&] { return first.seen.size() == 2 && second.seen.size() == 2; });
    EXPECT_EQ (first.seen, (juce::Array<juce::uint16> { 5, 31 }));
    EXPECT_EQ (second.seen, (juce::Array<juce::uint16> { 5, 31 }));
    EXPECT_EQ (buffer.layers[5]->layerData, juce::MemoryBlock ("abc", 3));
    EXPECT_EQ (buffer.layers[31]->layerData.getSize(), 400u);

    // The listeners are destroyed before the buffer, so they are removed first to leave it no
    // dangling pointers.
    buffer.removeChangeListener (&first);
    buffer.removeChangeListener (&second);
}

TEST (ChangeCodes, TheLogStaysBoundedAndKeepsTheNewest)
{
    ChangeCodeLog log;
    // A cursor of 0 stays behind every append and is never advanced until the end.
    ChangeCodeLog::Cursor behind = 0;
    auto current = log.makeCursor();

    for (int i = 0; i < 5000; ++i)
    {
        log.append ((juce::uint16) (i % 60000));

        if (i % 7 == 0)
        {
            // Every seventh step, taking since the current cursor must end with the code just
            // appended.
            EXPECT_EQ (log.takeSince (current).getLast(), (juce::uint16) i);
        }
    }

    EXPECT_LE (log.getKept().size(), ChangeCodeLog::maximumKept);
    // The stale cursor gets exactly what is kept, ending with 4999. Taking again right away gives
    // nothing.
    const auto late = log.takeSince (behind);
    EXPECT_EQ (late.getLast(), 4999);
    EXPECT_EQ (late, log.getKept());
    EXPECT_TRUE (log.takeSince (behind).isEmpty());
}

TEST (ProgramEdit, VirtualParameterColumnsStartWith39Entries)
{
    ObjProgramEditClass buffer;
    const auto& vpt = *buffer.vptData;

    // All four lists start with 39 ids, values and names, and a count of 0.
    for (auto* list : { &vpt.aux1, &vpt.aux2, &vpt.insert, &vpt.program })
    {
        EXPECT_EQ (list->ids.size(), 39);
        EXPECT_EQ (list->values.size(), 39);
        EXPECT_EQ (list->names.size(), 39);
        EXPECT_EQ (list->count, 0);
    }

    for (auto* column : { &vpt.entryControlIds, &vpt.entryControllers, &vpt.entryLocations, &vpt.entryValues })
        EXPECT_EQ (column->size(), 39);

    // 32 layer objects exist from construction on.
    EXPECT_EQ (buffer.layers.size(), 32);
}
