/*
 * Binds TesCont controls to bytes of a loaded two-zone setup and checks where each group and field
 * code reads and writes. Every test runs once with the newer and once with the older common
 * layout. The fixture loads a setup built from two zone shapes, the second with another seed, sets
 * the common layout flag and, for the older layout, writes the zone count. bound creates a control
 * with a group code, field code and range; loadValueFromModel and storeValueToModel take a zone
 * index and move the value between control and model. Snapshots of whole byte blocks show that
 * each store changes nothing beyond its own bytes.
 */
#include "fixtures/SetupBuilder.h"
#include "link/LinkFixture.h"
#include "model/RawBytes.h"
#include "widgets/OrbResor.h"
#include "widgets/TesCont.h"

namespace
{
    // A current setup of two zones, in the newer or the older common layout.
    class TesContBindingTest : public LinkTest, public ::testing::WithParamInterface<bool>
    {
    protected:
        void SetUp() override
        {
            LinkTest::SetUp();
            fixtures::SetupShape shape;
            shape.zones = { fixtures::ZoneShape(), fixtures::ZoneShape() };
            // A different seed for the second zone makes its values differ from the first's, which
            // the zone tests check before trusting a read.
            shape.zones[1].seed = 5;
            setup().loadSetup (fixtures::buildSetup (shape).bytes);
            common().newFormat = newerLayout();
            if (! newerLayout())
                common().data[49] = 2; // where the older layout keeps the zone count
            // Later tests index zone bytes directly and use zone 1's tail, so set-up stops here if
            // the built setup is too short or has no tail.
            ASSERT_GE (zone (0).data.getSize(), (size_t) subObjZone::minimumIndexedSize);
            ASSERT_GT (zone (1).tailOffset, 0);
        }

        bool newerLayout() const { return GetParam(); }
        ObjMultiClass& setup() { return *model.store.multi; }
        subObjMltCommon& common() { return *setup().common; }
        subObjZone& zone (int index) { return *setup().zones[index]; }

        // Each call replaces the previous control, so earlier references must not be used
        // afterwards. The default range is the full signed 16-bit range, so nothing is clamped
        // unless a test narrows it.
        TesCont& bound (int group, int field, int minimum = -32768, int maximum = 32767)
        {
            current = std::make_unique<TesCont> (&model, images);
            current->groupCode = (juce::uint16) group;
            current->fieldCode = (juce::uint8) field;
            current->addressA = 1;
            current->minimum = minimum;
            current->maximum = maximum;
            current->setup (0, 0, 60, 40, 0);
            return *current;
        }

        static void put (juce::MemoryBlock& block, int position, int byte)
        {
            // Keeps only the low 8 bits of byte.
            block[(size_t) position] = (char) (juce::uint8) byte;
        }

        static int byteAt (const juce::MemoryBlock& block, int position) { return RawBytes::u8 (block, position); }

        OrbResor images;
        std::unique_ptr<TesCont> current;
    };
}

TEST_P (TesContBindingTest, CommonBytesByGroupAndField)
{
    struct Case { int group, field, newer, older; };
    const Case cases[] {
        { 3, 15, 38, 38 }, { 3, 16, 39, 39 }, { 3, 22, 46, 46 }, { 3, 24, 48, 48 },
        { 3, 26, 26, 26 }, { 3, 36, 36, 36 }, { 3, 54, 54, 54 },
        { 27, 0, 301, 217 }, { 29, 0, 307, 221 }, { 31, 0, 303, 219 }, { 33, 0, 309, 223 },
        { 271, 0, 312, 224 }, { 311, 0, 313, 225 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.group) + "/" + juce::String (c.field));
        // In both layouts, group 3 fields 15 and 16 sit 23 bytes past their number, 22 and 24 sit
        // 24 past, and 26 to 54 sit at their own number. The single-byte groups 27 to 311 lie 84
        // to 88 bytes apart between the layouts.
        const auto position = newerLayout() ? c.newer : c.older;
        put (common().data, position, 0x5a);
        auto& control = bound (c.group, c.field);
        control.loadValueFromModel (0);
        EXPECT_EQ (control.getValue(), 0x5a);

        const auto before = common().data;
        control.setValue (0x21);
        control.storeValueToModel (0);
        EXPECT_EQ (byteAt (common().data, position), 0x21);

        // Restoring the one byte in a copy and comparing it with the snapshot proves the store
        // changed only that byte.
        auto others = common().data;
        put (others, position, byteAt (before, position));
        EXPECT_EQ (others, before);
    }
}

TEST_P (TesContBindingTest, GroupThreeFieldsWithoutAByteReadZeroAndWriteNothing)
{
    for (int field : { 0, 14, 17, 25, 29, 33, 53, 55 })
    {
        SCOPED_TRACE (field);
        // Setting 77 first shows that load overwrites it with 0 rather than leaving it.
        auto& control = bound (3, field);
        control.setValue (77);
        control.loadValueFromModel (0);
        EXPECT_EQ (control.getValue(), 0);

        const auto before = common().data;
        control.setValue (99);
        control.storeValueToModel (0);
        EXPECT_EQ (common().data, before);
    }
}

TEST_P (TesContBindingTest, SixteenBitCommonFieldsAreSignedAndStoredWhole)
{
    struct Case { int group, newer, older; };
    for (const auto& c : { Case { 272, 294, 212 }, Case { 312, 296, 214 } })
    {
        SCOPED_TRACE (c.group);
        const auto position = newerLayout() ? c.newer : c.older;
        // 0xfe 0x0c read as signed big-endian is 65036 - 65536 = -500. Stores write the high byte
        // first, so 5 becomes 00 05. Zone index 3 lies beyond the setup's two zones, yet these
        // common fields still load and store.
        put (common().data, position, 0xfe);
        put (common().data, position + 1, 0x0c);
        auto& control = bound (c.group, 0);
        control.loadValueFromModel (3);
        EXPECT_EQ (control.getValue(), -500);

        control.setValue (5);
        control.storeValueToModel (3);
        EXPECT_EQ (byteAt (common().data, position), 0);
        EXPECT_EQ (byteAt (common().data, position + 1), 5);

        control.setValue (0x1234);
        control.storeValueToModel (3);
        EXPECT_EQ (byteAt (common().data, position), 0x12);
        EXPECT_EQ (byteAt (common().data, position + 1), 0x34);
    }
}

TEST_P (TesContBindingTest, CommonParametersByNumber)
{
    // A channel's FX value (groups 13, 17 and 23, fields 0-15) reads its
    // layout's bytes (the next test); the numbers name the newer layout's.
    struct Case { int group, base, field; bool stores, channelFx; };
    // The parameter number is base + field. Group 13 field 167 and the AUX groups 17 and 23 store.
    // Group 13 field 5 and groups 19, 25, 15, 21 and 46 leave the data unchanged on store.
    const Case cases[] { { 13, 3000, 167, true, false }, { 17, 3300, 5, true, true }, { 23, 3400, 5, true, true },
                         { 13, 3000, 5, false, true }, { 19, 3100, 5, false, false }, { 25, 3200, 5, false, false },
                         { 15, 0, 5, false, false }, { 21, 0, 5, false, false }, { 46, 0, 5, false, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.group) + "/" + juce::String (c.field));
        auto& control = bound (c.group, c.field);
        control.loadValueFromModel (0);
        // In the older layout, channel FX values come from other bytes, so only the newer layout
        // is compared with parameter numbers.
        if (newerLayout() || ! c.channelFx)
        {
            EXPECT_EQ (control.getValue(), common().getParameter (c.base + c.field));
        }

        const auto before = common().data;
        // Picks 4 when the value is already 3, so the stored value differs from the loaded one.
        control.setValue (control.getValue() == 3 ? 4 : 3);
        control.storeValueToModel (0);

        if (c.stores)
        {
            EXPECT_EQ (common().getParameter (c.base + c.field), control.getValue());
        }
        else
        {
            EXPECT_EQ (common().data, before);
        }
    }

    // Group 50 reads the common parameter of the zone index.
    auto& perZone = bound (50, 0);
    // With zone index 1 this is parameter 4601.
    perZone.loadValueFromModel (1);
    EXPECT_EQ (perZone.getValue(), common().getParameter (4601));
}

// The older layout keeps the channels' FX allocation and AUX sends 18 bytes
// nearer the start: each layout's bytes give the value, the other's do not.
TEST_P (TesContBindingTest, ChannelFxValuesReadTheBytesOfTheirLayout)
{
    struct Byte { int newer, older, value; };
    struct Case { const char* what; int group, channel; std::vector<Byte> bytes; int expected; };
    // In the newer layout, allocation bytes sit at 70 + channel and 86 + channel. AUX 1 sends sit
    // at 102 + 2 x channel and AUX 2 sends at 134 + 2 x channel, read as signed big-endian pairs:
    // 0xff 0xff gives -1, and 0x00 0x64 gives 100. An allocation gives 2 with both bytes at 1, and
    // 0 when the first byte is 0 even if the second is 1.
    const Case cases[] {
        { "allocation in use, with its extra byte", 13, 3, { { 73, 55, 1 }, { 89, 71, 1 } }, 2 },
        { "allocation not in use", 13, 4, { { 74, 56, 0 }, { 90, 72, 1 } }, 0 },
        { "AUX 1 send, signed", 17, 0, { { 102, 84, 0xff }, { 103, 85, 0xff } }, -1 },
        { "AUX 2 send of the last channel", 23, 15, { { 164, 146, 0 }, { 165, 147, 100 } }, 100 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The other layout's bytes get 0x40 first, so a read from the wrong layout would give a
        // different value.
        for (const auto& b : c.bytes)
            put (common().data, newerLayout() ? b.older : b.newer, 0x40);
        for (const auto& b : c.bytes)
            put (common().data, newerLayout() ? b.newer : b.older, b.value);

        auto& control = bound (c.group, c.channel);
        control.loadValueFromModel (0);
        EXPECT_EQ (control.getValue(), c.expected);
    }
}

TEST_P (TesContBindingTest, ZoneSectionsByGroup)
{
    struct Case { int group, field; std::function<int (const subObjZone&)> read; bool stores; };
    // Groups 7 and 441 map to entry parameters, 39 and 111 to the zone record, and 43 to the
    // header. Groups 35 (section B) and 470 (section A) read, but a store leaves zone 1 unchanged.
    const Case cases[] {
        { 7, 12, [] (const subObjZone& z) { return z.getEntryParameter (12); }, true },
        { 441, 33, [] (const subObjZone& z) { return z.getEntryParameter (33); }, true },
        { 39, 102, [] (const subObjZone& z) { return z.getZoneRecordParameter (102); }, true },
        { 111, 5, [] (const subObjZone& z) { return z.getZoneRecordParameter (5); }, true },
        { 43, 14, [] (const subObjZone& z) { return z.getHeaderParameter (14); }, true },
        { 35, 10, [] (const subObjZone& z) { return z.getSectionBParameter (10); }, false },
        { 470, 3, [] (const subObjZone& z) { return z.getSectionAParameter (3); }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.group) + "/" + juce::String (c.field));
        auto& control = bound (c.group, c.field);
        control.loadValueFromModel (1);
        EXPECT_EQ (control.getValue(), c.read (zone (1)));
        // If both zones held the same value, a read from the wrong zone would pass unnoticed.
        EXPECT_NE (c.read (zone (1)), c.read (zone (0))); // the fixture's zones differ here

        const auto zone0 = zone (0).data;
        const auto zone1 = zone (1).data;
        // Alternating 9 and 8 makes the stored value differ from the loaded one, so a missed write
        // shows.
        const auto newValue = control.getValue() == 9 ? 8 : 9;
        control.setValue (newValue);
        control.storeValueToModel (1);
        // Storing to zone 1 must leave zone 0 byte for byte unchanged.
        EXPECT_EQ (zone (0).data, zone0);

        if (c.stores)
        {
            EXPECT_EQ (c.read (zone (1)), newValue);
        }
        else
        {
            EXPECT_EQ (zone (1).data, zone1);
        }
    }
}

TEST_P (TesContBindingTest, HeaderStoresByFieldCode)
{
    struct Case { int field, position; bool word, inTail; };
    // Maps group 43 field codes to header positions. Word fields take 0x1234 high byte first; byte
    // fields take the low byte 0x34. Tail fields count from zone 1's tailOffset, and position -1
    // marks codes that write nothing.
    const Case cases[] {
        { 2, 2, false, false }, { 3, 3, false, false }, { 4, 5, false, false }, { 11, 11, true, false },
        { 12, 13, false, false }, { 13, 14, false, false }, { 14, 15, false, false }, { 17, 18, false, false },
        { 18, 19, false, false }, { 19, 20, false, false }, { 21, 21, true, false }, { 22, 23, false, false },
        { 31, 27, true, false }, { 33, 29, true, false }, { 34, 31, false, false }, { 35, 32, false, false },
        { 36, 33, false, false }, { 37, 34, false, false }, { 38, 35, false, false },
        { 26, 11, false, true }, { 28, 15, false, true }, { 93, 0, true, true },
        { 5, -1, false, false }, { 95, -1, false, false }, { 100, -1, false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.field);
        auto& control = bound (43, c.field);
        control.setValue (0x1234);
        const auto before = zone (1).data;
        control.storeValueToModel (1);

        auto expected = before;
        const auto at = (c.inTail ? zone (1).tailOffset : 0) + c.position;

        if (c.position >= 0)
        {
            if (c.word)
            {
                put (expected, at, 0x12);
                put (expected, at + 1, 0x34);
            }
            else
                put (expected, at, 0x34);
        }

        EXPECT_EQ (zone (1).data, expected);
    }
}

TEST_P (TesContBindingTest, TempoPartsOfZoneZero)
{
    struct Case { int tempo; int whole, low, fraction; };
    for (const auto& c : { Case { 12050, 120, 0, 50 }, Case { 1500, 19, 1, 0 }, Case { 2000, 20, 0, 0 } })
    {
        SCOPED_TRACE (c.tempo);
        // The tempo is written big-endian, high byte first, at arpSectionOffset + 16 in zone 0.
        const auto at = zone (0).arpSectionOffset + 16;
        put (zone (0).data, at, c.tempo >> 8);
        put (zone (0).data, at + 1, c.tempo & 0xff);

        // Fields 100, 101 and 102 read three parts of that tempo. Storing any of them leaves zone
        // 0 unchanged.
        const std::pair<int, int> fields[] { { 100, c.whole }, { 101, c.low }, { 102, c.fraction } };
        for (auto [field, expected] : fields)
        {
            auto& control = bound (4, field);
            control.setValue (77);
            control.loadValueFromModel (1);   // always zone 0
            EXPECT_EQ (control.getValue(), expected) << field;

            const auto before = zone (0).data;
            control.storeValueToModel (0);
            EXPECT_EQ (zone (0).data, before);
        }
    }

    // With zone 0 reloaded as 40 zero bytes, the parts come out 19, 1 and 0, the same as for tempo
    // 1500.
    zone (0).loadObject (juce::MemoryBlock (40, true));
    const std::pair<int, int> fallbacks[] { { 100, 19 }, { 101, 1 }, { 102, 0 } };
    for (auto [field, expected] : fallbacks)
    {
        auto& control = bound (4, field);
        control.setValue (77);
        control.loadValueFromModel (0);
        EXPECT_EQ (control.getValue(), expected) << field;
    }
}

TEST_P (TesContBindingTest, MissingZoneReadsZeroAndTakesNoWrite)
{
    // Zone 2 holds bytes but lies beyond the setup's two zones.
    zone (2).loadObject (zone (1).data);
    // Each zone-bound group, plus group 50, must read 0 for index 2 and ignore stores to indexes
    // 2, 16 and -1.
    for (int group : { 7, 39, 43, 35, 470, 50 })
    {
        SCOPED_TRACE (group);
        auto& control = bound (group, 14);
        control.setValue (55);
        control.loadValueFromModel (2);
        EXPECT_EQ (control.getValue(), 0);

        const auto before = zone (2).data;
        control.setValue (3);
        control.storeValueToModel (2);
        control.storeValueToModel (16);
        control.storeValueToModel (-1);
        EXPECT_EQ (zone (2).data, before);
    }
}

TEST_P (TesContBindingTest, ShortDataIsNeitherReadNorWritten)
{
    common().data.setSize (295);   // the 16-bit field at 294 no longer fits, 212-225 do
    const auto position = newerLayout() ? 294 : 212;
    auto& word = bound (272, 0);
    word.setValue (9);
    word.loadValueFromModel (0);
    // The older layout's word at 212 still fits, so it reads s16 there and the store writes 01 at
    // 212. The newer word at 294 would need 296 bytes, so it reads 0 and leaves byte 294 as it
    // was.
    EXPECT_EQ (word.getValue(), newerLayout() ? 0 : RawBytes::s16 (common().data, 212));
    word.setValue (0x0102);
    word.storeValueToModel (0);
    // A store never grows the block.
    EXPECT_EQ (common().data.getSize(), 295u);
    EXPECT_EQ (byteAt (common().data, position), newerLayout() ? byteAt (common().data, 294) : 1);

    // At 100 bytes, group 27's single byte at 301 or 217 is out of reach too.
    common().data.setSize (100);
    auto& byte = bound (27, 0);
    byte.setValue (9);
    byte.loadValueFromModel (0);
    EXPECT_EQ (byte.getValue(), 0);
    byte.storeValueToModel (0);
    EXPECT_EQ (common().data.getSize(), 100u);
}

TEST_P (TesContBindingTest, LoadClampsWithoutEventsOrSends)
{
    // 200 lies outside the control's 0..127 range.
    put (common().data, newerLayout() ? 301 : 217, 200);
    auto& control = bound (27, 0, 0, 127);
    control.loadValueFromModel (0);
    EXPECT_EQ (control.getValue(), 127);
    // Loading clamps to 127 silently: no events are queued and nothing is sent to the ports. The
    // store then writes the clamped 127, still without sending.
    EXPECT_TRUE (control.events.isEmpty());
    EXPECT_TRUE (ports.sentBytes().empty());

    control.storeValueToModel (0);
    EXPECT_EQ (byteAt (common().data, newerLayout() ? 301 : 217), 127);
    EXPECT_TRUE (ports.sentBytes().empty());
}

// Runs each test with the parameter true for the newer layout and false for the older one, naming
// them Newer and Older.
INSTANTIATE_TEST_SUITE_P (Layouts, TesContBindingTest, ::testing::Values (true, false),
                          [] (const auto& layout) { return layout.param ? "Newer" : "Older"; });
