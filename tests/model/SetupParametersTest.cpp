// Setup parameters by number: the common part's ids and the zone's sections
// by group code, read and written in place.
#include "fixtures/SetupBuilder.h"
#include "model/subObjMltCommon.h"
#include "model/subObjZone.h"

#include <gtest/gtest.h>

namespace
{
    // Writes each value as one byte from position onwards, keeping its low eight bits, so { 0xff,
    // 0x38 } lays down the big-endian word 0xff38.
    void put (juce::MemoryBlock& bytes, int position, std::initializer_list<int> values)
    {
        for (auto value : values)
            bytes[position++] = (char) (juce::uint8) value;
    }

    // Reads the byte as unsigned, so a stored 0xff compares as 255 rather than -1.
    int byteAt (const juce::MemoryBlock& bytes, int position) { return (juce::uint8) bytes[position]; }

    // A common part over 462 zero bytes, so every field the test does not set reads 0.
    struct ZeroCommon : subObjMltCommon
    {
        ZeroCommon() { data.setSize (462, true); }
    };
}

TEST (SetupParameters, CommonPartIdsReadTheirFields)
{
    ZeroCommon common;
    put (common.data, 73, { 1 });
    put (common.data, 89, { 1 });
    put (common.data, 74, { 0 });
    put (common.data, 90, { 9 });
    put (common.data, 199 + 2 * 15, { 250 });
    put (common.data, 231, { 129 });
    put (common.data, 102 + 2 * 3, { 0xff, 0x38 });
    put (common.data, 134 + 2 * 15, { 0x01, 0x02 });
    put (common.data, 294, { 0x80, 0x00 });
    put (common.data, 313, { 200 });
    put (common.data, 429 + 2 * 7, { 77 });

    struct Case { int id, expected; };
    // Word fields read signed and byte fields unsigned: 0xff38 at 102 + 2 * 3 gives -200 for 3303
    // and 0x8000 at 294 gives -32768 for 3162, while the bytes 250, 129 and 200 come back as they
    // are. Ids 3016, 3116, 3163 and 4616 read 0, as do 0, a negative id and one far above the
    // rest.
    const Case cases[] = {
        { 3003, 2 }, { 3004, 0 }, { 3115, 250 }, { 3200, 129 }, { 3303, -200 }, { 3415, 0x0102 },
        { 3162, -32768 }, { 3175, 200 }, { 4607, 77 }, { 3016, 0 }, { 3116, 0 }, { 3163, 0 }, { 4616, 0 },
        { 0, 0 }, { -3000, 0 }, { 99999, 0 },
    };

    for (auto& c : cases)
        EXPECT_EQ (common.getParameter (c.id), c.expected) << c.id;
}

TEST (SetupParameters, CommonPartWritesOnlyItsWritableFields)
{
    ZeroCommon common;
    // 3305 names the word at 102 + 2 * 5 = 112; -1 is stored as 0xff 0xff and reads back as -1.
    common.setParameter (3305, -1);
    EXPECT_EQ (byteAt (common.data, 112), 0xff);
    EXPECT_EQ (byteAt (common.data, 113), 0xff);
    EXPECT_EQ (common.getParameter (3305), -1);

    common.setParameter (3164, 0x12345); // low 16 bits, high byte first
    EXPECT_EQ (byteAt (common.data, 296), 0x23);
    EXPECT_EQ (byteAt (common.data, 297), 0x45);

    // 3171 is a one-byte field, so 0x1ff keeps only 0xff.
    common.setParameter (3171, 0x1ff);
    EXPECT_EQ (common.getParameter (3171), 0xff);

    const auto before = common.data;
    // None of these ids names a writable field, so the data must match the snapshot byte for byte.
    for (auto id : { 3000, 3105, 3205, 4600, 3166, 12 })
        common.setParameter (id, 5);
    EXPECT_EQ (common.data, before);

    // A field only half inside the data is neither read nor written.
    common.data.setSize (297);
    // With 297 bytes the word at 296-297 keeps only its first byte, which stays 0x23 from the
    // earlier write, and the read gives 0.
    common.setParameter (3164, 0x0102);
    EXPECT_EQ (byteAt (common.data, 296), 0x23);
    EXPECT_EQ (common.getParameter (3164), 0);
}

//==============================================================================
namespace
{
    // Keeps the builder's output next to the zone so tests can find the entry and record starts
    // the builder laid down.
    struct LoadedZone
    {
        fixtures::BuiltZone built;
        subObjZone zone;
    };

    // Builds a zone of the given number of full-length entries, passing shortRecords on to mark
    // which records are built short, and loads the bytes into the zone.
    void loadZone (LoadedZone& loaded, int entries = 28, std::vector<bool> shortRecords = { false, false, false })
    {
        fixtures::ZoneShape shape;
        shape.shortEntries.assign ((size_t) entries, false);
        shape.shortRecords = shortRecords;
        loaded.built = fixtures::buildZone (shape);
        loaded.zone.loadObject (loaded.built.bytes);
    }

    // Reads two bytes as a big-endian signed 16-bit value: 0xff 0xfe gives -2.
    int word (const juce::MemoryBlock& bytes, int position)
    {
        return (int) (juce::int16) ((byteAt (bytes, position) << 8) | byteAt (bytes, position + 1));
    }
}

TEST (SetupParameters, EntryFieldsByNumber)
{
    LoadedZone z;
    loadZone (z);
    const auto& data = z.zone.data;
    const auto entry2 = z.built.entryStarts[2];

    // Entry parameter n is field n % 10 of entry n / 10, so 20 to 27 are entry 2's fields: field 0
    // is the word at +4, fields 2 and 3 words at +14 and +16, fields 4 to 7 signed bytes at +21,
    // +23, +18 and +3.
    EXPECT_EQ (z.zone.getEntryParameter (20), word (data, entry2 + 4));
    EXPECT_EQ (z.zone.getEntryParameter (22), word (data, entry2 + 14));
    EXPECT_EQ (z.zone.getEntryParameter (23), word (data, entry2 + 16));
    EXPECT_EQ (z.zone.getEntryParameter (24), (int) (juce::int8) data[entry2 + 21]);
    EXPECT_EQ (z.zone.getEntryParameter (25), (int) (juce::int8) data[entry2 + 23]);
    EXPECT_EQ (z.zone.getEntryParameter (26), (int) (juce::int8) data[entry2 + 18]);
    EXPECT_EQ (z.zone.getEntryParameter (27), (int) (juce::int8) data[entry2 + 3]);

    // Field 1 (11), fields 8 and 9 (18, 19), a 29th entry (280, 281) and negative numbers all read
    // 0.
    for (auto n : { 11, 18, 19, 280, 281, -1, -20 })
        EXPECT_EQ (z.zone.getEntryParameter (n), 0) << n;

    // The group codes of the controller entries all reach the same table.
    for (auto group : { 7, 37, 70, 441 })
        EXPECT_EQ (z.zone.getParameter (group, 20), z.zone.getEntryParameter (20));
}

TEST (SetupParameters, EntryWritesAreLowBitsAndMayShortenTheEntry)
{
    LoadedZone z;
    loadZone (z);
    const auto entry3 = z.built.entryStarts[3];

    // Field 0 of entry 3 keeps the low 16 bits, so -2 is stored as 0xff 0xfe; a one-byte field
    // such as 34 keeps the low eight bits, 0x1ff becoming 0xff.
    z.zone.setEntryParameter (30, -2);
    EXPECT_EQ (word (z.zone.data, entry3 + 4), -2);
    z.zone.setEntryParameter (34, 0x1ff);
    EXPECT_EQ (byteAt (z.zone.data, entry3 + 21), 0xff);

    const auto before = z.zone.data;
    for (auto n : { 31, 38, 280, -10, -30 })
        z.zone.setEntryParameter (n, 9);
    EXPECT_EQ (z.zone.data, before);

    // FF in field 7 makes entry 3 a 3-byte entry: entry 4 is found 3 bytes on.
    z.zone.setEntryParameter (37, 255);
    // Entry 4 now begins at entry3 + 3, so its field 0 word is at entry3 + 7.
    EXPECT_EQ (z.zone.getEntryParameter (40), word (z.zone.data, entry3 + 3 + 4));
}

TEST (SetupParameters, AFieldHalfInsideTheZoneIsNeitherReadNorWritten)
{
    LoadedZone full;
    loadZone (full);
    const auto last = full.built.entryStarts[27];

    // The zone ends after byte 4 of its last entry: field 0 (bytes 4-5) is cut.
    subObjZone zone;
    // Cut after last + 4: field 7 at last + 3 is whole, field 0 at last + 4 and last + 5 is half
    // inside, and the zone still counts 28 entries.
    zone.loadObject (juce::MemoryBlock (full.built.bytes.getData(), (size_t) last + 5));
    ASSERT_EQ (zone.entryCount, 28);

    EXPECT_EQ (zone.getEntryParameter (270), 0);
    EXPECT_EQ (zone.getEntryParameter (277), (int) (juce::int8) full.built.bytes[last + 3]);

    const auto before = zone.data;
    // Field 0 is half inside and field 2 at last + 14 lies wholly outside, so neither write may
    // change the data.
    zone.setEntryParameter (270, 0x1234);
    zone.setEntryParameter (272, 0x1234);
    EXPECT_EQ (zone.data, before);
}

TEST (SetupParameters, SwitchRecordFieldsAndTheirRepeats)
{
    LoadedZone z;
    loadZone (z, 4, { false, true, false, false });
    const auto& data = z.zone.data;
    const auto record2 = z.built.recordStarts[2];

    // Record parameter n is field n % 100 of record n / 100: record 2's field 0 is the word at +5,
    // field 3 the word at +27, field 8 the signed byte at +54, fields 10 and 18 bytes at +46 and
    // +45, and field 19 reads the same byte as field 8.
    EXPECT_EQ (z.zone.getZoneRecordParameter (200), word (data, record2 + 5));
    EXPECT_EQ (z.zone.getZoneRecordParameter (203), word (data, record2 + 27));
    EXPECT_EQ (z.zone.getZoneRecordParameter (208), (int) (juce::int8) data[record2 + 54]);
    EXPECT_EQ (z.zone.getZoneRecordParameter (219), z.zone.getZoneRecordParameter (208));
    EXPECT_EQ (z.zone.getZoneRecordParameter (210), (int) (juce::int8) data[record2 + 46]);
    EXPECT_EQ (z.zone.getZoneRecordParameter (218), (int) (juce::int8) data[record2 + 45]);
    EXPECT_EQ (z.zone.getZoneRecordParameter (201), 0);
    EXPECT_EQ (z.zone.getZoneRecordParameter (220), 0);
    EXPECT_EQ (z.zone.getZoneRecordParameter (400), 0); // only 4 records

    for (auto group : { 39, 41, 111 })
        EXPECT_EQ (z.zone.getParameter (group, 203), z.zone.getZoneRecordParameter (203));

    const auto record0 = z.built.recordStarts[0];
    auto before = z.zone.data;
    // Record 0's field 7 is the byte at +4; patching the snapshot at that one byte shows nothing
    // else moved.
    z.zone.setZoneRecordParameter (7, 0x33);
    before[record0 + 4] = 0x33;
    EXPECT_EQ (z.zone.data, before);

    z.zone.setZoneRecordParameter (8, 0x44);
    before[record0 + 54] = 0x44;
    EXPECT_EQ (z.zone.data, before);
}

TEST (SetupParameters, HeaderArpeggiatorAndRiffSections)
{
    LoadedZone z;
    loadZone (z);
    auto& data = z.zone.data;
    const auto a = z.zone.arpSectionOffset;
    const auto t = z.zone.riffSectionOffset;
    const auto tail = z.zone.tailOffset;

    put (data, 4, { 200 });
    put (data, 11, { 0xfe, 0x00 });
    put (data, tail + 11, { 0x90 });
    put (data, a + 16, { 0x2e, 0xe0 }); // 12000
    put (data, t + 3, { 0xde, 0xad, 0xbe, 0xef });
    put (data, t + 17, { 0x85, 0x06 });

    EXPECT_EQ (z.zone.getHeaderParameter (100), 0);
    // Header 11 is the word 0xfe00, read signed as -512; header 26 is the byte 0x90 at tail + 11,
    // read signed as 144 - 256 = -112.
    EXPECT_EQ (z.zone.getHeaderParameter (11), -512);
    EXPECT_EQ (z.zone.getHeaderParameter (26), -112);
    EXPECT_EQ (z.zone.getHeaderParameter (17), byteAt (data, 18));
    EXPECT_EQ (z.zone.getHeaderParameter (1), 0);
    EXPECT_EQ (z.zone.getParameter (43, 11), -512);

    // Section A 17 is the word at a + 16, 0x2ee0 = 12000; 18 reads 0 from 12000 and, once the word
    // becomes 12050, reads 50.
    EXPECT_EQ (z.zone.getSectionAParameter (17), 12000);
    EXPECT_EQ (z.zone.getSectionAParameter (18), 0);
    put (data, a + 16, { 0x2f, 0x12 }); // 12050
    EXPECT_EQ (z.zone.getSectionAParameter (18), 50);
    EXPECT_EQ (z.zone.getSectionAParameter (10), 0);
    EXPECT_EQ (z.zone.getParameter (470, 17), 12050);

    // Section B 4 is four bytes from t + 3 read big-endian; 16 is the signed byte 0x85 at t + 17,
    // 133 - 256 = -123, and 17 the byte 6 at t + 18.
    EXPECT_EQ ((juce::uint32) z.zone.getSectionBParameter (4), 0xdeadbeefu);
    EXPECT_EQ (z.zone.getSectionBParameter (16), -123);
    EXPECT_EQ (z.zone.getSectionBParameter (18), -123); // repeats 16
    EXPECT_EQ (z.zone.getSectionBParameter (19), 6);    // repeats 17
    EXPECT_EQ (z.zone.getParameter (35, 16), -123);

    struct Beats { int word, expected; };
    // Section B 36 comes from the word at t + 19: words below 20, including 0 and -500, give 120,
    // while 20 gives 0 and 9500 gives 95.
    for (auto c : { Beats { 0, 120 }, Beats { 19, 120 }, Beats { -500, 120 }, Beats { 20, 0 }, Beats { 9500, 95 } })
    {
        put (data, t + 19, { (c.word >> 8) & 0xff, c.word & 0xff });
        EXPECT_EQ (z.zone.getSectionBParameter (36), c.expected) << c.word;
    }

    EXPECT_EQ (z.zone.getParameter (999, 2), 0);
}

TEST (SetupParameters, AnUnloadedZoneReadsZero)
{
    subObjZone zone;
    // With no data loaded every read is 0, except section B 36, which gives 120 as it does for a
    // zero word.
    for (auto group : { 7, 39, 43, 35, 470 })
        for (auto n : { 0, 1, 17, 36, 100 })
            EXPECT_EQ (zone.getParameter (group, n), n == 36 && group == 35 ? 120 : 0);
}
