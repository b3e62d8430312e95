// Senders that read or change the model: edit merges into the channel's program,
// the global word, the setup zone writer and parameter rows by send kind.
#include "LinkFixture.h"
#include "link/ObjectMessages.h"
#include "model/GlobalObjectParts.h"
#include "model/RawBytes.h"

namespace
{
    class ModelSendersTest : public LinkTest
    {
    protected:
        // Start-up gave every channel program 1; these tests start from empty buffers.
        void SetUp() override
        {
            LinkTest::SetUp();
            // Every program buffer is emptied, so a channel holds program data only where a test
            // sizes it.
            for (auto* edit : model.store.programEdits)
                edit->data.reset();
        }

        juce::MemoryBlock& programOf (int channel) { return model.store.programEdits[channel]->data; }

    };
}

TEST_F (ModelSendersTest, MergeChangesTheChannelsProgramAndSendsTheByte)
{
    // Channel 3 gets a 300-byte program whose byte 111 is 0x15.
    programOf (3).setSize (300, true);
    programOf (3)[111] = (char) 0x15;

    // With these arguments the stored byte 0x15 becomes 0x95, with its top bit set. The merged
    // byte is what goes into the sequence, not the 1 passed in.
    model.sendEditParameter (2, 1, 3, 0, 5, 0, 2, 1);

    EXPECT_EQ ((juce::uint8) programOf (3)[111], 0x95);
    // Only the named channel's program is touched.
    EXPECT_EQ (programOf (2).getSize(), 0u);
    EXPECT_EQ (ports.sentBytes(), sequenceOnWire (0xb3, 1, 0, 5, 0, 2, 0x95));
}

TEST_F (ModelSendersTest, ChannelWithoutProgramOrOutsideTheBuffersSendsZero)
{
    // In each of these three cases the 50 passed in is not sent; zero goes out in its place.
    model.sendEditParameter (1, 1, 4, 0, 5, 0, 3, 50);   // channel 4's buffer is empty
    model.sendEditParameter (1, 1, 16, 0, 5, 0, 3, 50);  // there is no channel 16 buffer
    model.sendEditParameter (1, 1, -1, 0, 5, 0, 3, 50);

    auto expected = sequenceOnWire (0xb4, 1, 0, 5, 0, 3, 0);
    // Channel 16 and channel -1 both go out with status BF.
    for (auto status : { 0xbf, 0xbf })
    {
        const auto more = sequenceOnWire (status, 1, 0, 5, 0, 3, 0);
        expected.insert (expected.end(), more.begin(), more.end());
    }
    EXPECT_EQ (ports.sentBytes(), expected);  // channel -1 is the byte FF: status BF
}

// The 14-bit pair carries -8192 ... 8191; beyond, a value would wrap to the other end.
TEST_F (ModelSendersTest, ValuesBeyondThePairGoAsTheNearestThatTravels)
{
    // Values above 8191 are sent as 8191, and values below -8192 as -8192; values inside the range
    // go unchanged.
    const std::pair<int, int> cases[] { { 8192, 8191 }, { 20000, 8191 }, { 8191, 8191 },
                                        { -8192, -8192 }, { -8193, -8192 } };

    for (const auto& [value, sent] : cases)
    {
        ports.clearSent();
        model.sendEditParameter (0, 1, 2, 0, 5, 1, 1, value);
        EXPECT_EQ (ports.sentBytes(), sequenceOnWire (0xb2, 1, 0, 5, 1, 1, sent)) << value;
    }
}

TEST_F (ModelSendersTest, SetupFieldReadsTheGlobalWord)
{
    auto& global = *GlobalObjectParts::ofSelector (model.store.master, 0);
    // Stores 12345 high byte first at offsets 23 and 24 of the global block.
    global[23] = (char) (12345 >> 8);
    global[24] = (char) (12345 & 0xff);

    model.sendEditParameter (1, 5, 0, 0, 5, 0, 24, 0);
    EXPECT_EQ (ports.sentBytes(), sequenceOnWire (0xb0, 5, 0, 5, 0, 24, 123));

    ports.clearSent();
    // Shrinking the block to 20 bytes puts offsets 23 and 24 outside it, and the value sent
    // changes to 120.
    global.setSize (20);
    model.sendEditParameter (1, 5, 0, 0, 5, 0, 24, 0);
    EXPECT_EQ (ports.sentBytes(), sequenceOnWire (0xb0, 5, 0, 5, 0, 24, 120));
}

//==============================================================================
namespace
{
    class SetupZoneTest : public LinkTest
    {
    protected:
        void SetUp() override
        {
            LinkTest::SetUp();
            // Start-up loaded zones for setup 1. They are emptied here so only the zones a test
            // loads hold data.
            for (auto* zone : model.store.multi->zones)  // start-up loaded setup 1
                zone->data.reset();
            setZoneCount (600, 4);
            // Zone 1 holds 20 bytes with byte 3 set to 0x02; every other zone is empty.
            model.store.multi->zones[1]->loadObject (zoneWith (0x02, 0x11, 20));
        }

        static juce::MemoryBlock zoneWith (juce::uint8 byte3, juce::uint8 fill, size_t size)
        {
            juce::MemoryBlock zone (size);
            zone.fillWith (fill);
            zone[3] = (char) byte3;
            return zone;
        }

        juce::MemoryBlock& zoneData (int zone) { return model.store.multi->zones[zone]->data; }

        // A current setup of `size` bytes whose zone count byte (67), when it has one, is `count`.
        void setZoneCount (size_t size, juce::uint8 count)
        {
            auto& setup = *model.store.multi;
            // The existing bytes are kept while resizing, and byte 67 is written only if the new
            // size reaches it.
            setup.data.setSize (size, true);
            if (size > 67)
                setup.data[67] = (char) count;
            // The common part is rebuilt from the first 462 bytes of the setup, zero-filled where
            // the setup is shorter, so it matches the new data.
            setup.common->data = RawBytes::copyZeroFilled (setup.data, 0, 462);
        }
    };
}

TEST_F (SetupZoneTest, ModelKeepsItsByteThreeWhileTheMessageCarriesTheCallersData)
{
    const auto source = zoneWith (0x05, 0xaa, 30);
    // Zone 1 already holds byte 3 = 0x02, while the source carries 0x05.
    EXPECT_TRUE (model.sendSetupZone (source, 1));

    auto expectedZone = source;
    expectedZone[3] = (char) 0x02;
    EXPECT_EQ (zoneData (1), expectedZone);

    juce::MemoryBlock payload;
    // A reference payload from `buildObjectMessage`. Its first four bytes are replaced with the
    // five-byte header F0 07 46 07 00 to give the expected wire message.
    buildObjectMessage (0, 0x0b, 0x00, 0x02, 1, source, 0x01, payload);
    auto expectedWire = hexBytes ("F0 07 46 07 00");
    const auto payloadBytes = bytesOf (payload);
    expectedWire.insert (expectedWire.end(), payloadBytes.begin() + 4, payloadBytes.end());
    EXPECT_EQ (ports.sentMessages(), std::vector<Bytes> { expectedWire });
    EXPECT_EQ (Bytes (expectedWire.begin(), expectedWire.begin() + 12), hexBytes ("F0 07 46 07 00 0B 00 00 00 02 01 01"));
}

TEST_F (SetupZoneTest, ZoneWithoutByteThreeTakesTheNewDataWhole)
{
    const auto source = zoneWith (0x05, 0x33, 10);
    // An empty zone stores the source as it is, including its byte 3 of 0x05.
    model.sendSetupZone (source, 2);  // zone 2 holds no data yet

    EXPECT_EQ (zoneData (2), source);
    EXPECT_EQ (ports.sentMessages().size(), 1u);
}

TEST_F (SetupZoneTest, EmptyDataOrZoneOutsideTheSetupChangesAndSendsNothing)
{
    const auto before = zoneData (1);

    EXPECT_FALSE (model.sendSetupZone ({}, 1));
    // The zone count is 4, so only zones 0 to 3 exist. Zones 4, 5, 16 and negative zones are
    // refused, and so is empty data.
    for (int zone : { 4, 5, 16, -1, -100 })
        EXPECT_FALSE (model.sendSetupZone (zoneWith (0x05, 0x44, 20), zone)) << zone;

    EXPECT_EQ (zoneData (1), before);
    EXPECT_TRUE (model.store.multi->zones[0]->data.isEmpty());
    EXPECT_TRUE (ports.sentBlocks().empty());
}

TEST_F (SetupZoneTest, SetupTooShortToHoldTheZoneCountHasNoZones)
{
    // A 67-byte setup has no byte 67, so it holds no zone count and even zone 0 is refused.
    setZoneCount (67, 4);
    EXPECT_FALSE (model.sendSetupZone (zoneWith (0x05, 0x44, 20), 0));

    EXPECT_TRUE (ports.sentBlocks().empty());
}

//==============================================================================
namespace
{
    class SendParameterTest : public ModelSendersTest
    {
    protected:
        void SetUp() override
        {
            ModelSendersTest::SetUp();
            // Building the table gives each row the send kind these tests rely on.
            model.parameterTable.build();
        }

        Bytes wireOf (int row, int value)
        {
            // Clearing first means the returned bytes belong to this one send only.
            ports.clearSent();
            model.sendParameter (row, value);
            return ports.sentBytes();
        }
    };
}

TEST_F (SendParameterTest, EachSendKindAsItsRowSays)
{
    auto concat = [] (Bytes a, const Bytes& b) { a.insert (a.end(), b.begin(), b.end()); return a; };

    struct Case { const char* name; int row, value; Bytes wire; };
    // Row / 16 is the channel and row % 16 the kind: 41 = 16 * 2 + 9 is channel 2's pan. The pan
    // controller is sent as pan + 63 with a floor of 0, so -64 and -63 go as 00, 0 as 3F and 64 as
    // 7F. Program 300 on row 27 goes as 02 2C, since 300 = 2 * 128 + 44. Row 2183 = 256 + 128 * 15
    // + 7, and 200 & 0x7F = 0x48.
    const Case cases[] {
        { "pan -64 of channel 2", 41, -64, concat (hexBytes ("B2 0A 00"), sequenceOnWire (0xb2, 1, 0, 1, 0, 22, -64)) },
        { "pan 0", 9, 0, concat (hexBytes ("B0 0A 3F"), sequenceOnWire (0xb0, 1, 0, 1, 0, 22, 0)) },
        { "pan 64", 9, 64, concat (hexBytes ("B0 0A 7F"), sequenceOnWire (0xb0, 1, 0, 1, 0, 22, 64)) },
        { "pan -63", 9, -63, concat (hexBytes ("B0 0A 00"), sequenceOnWire (0xb0, 1, 0, 1, 0, 22, -63)) },
        { "insert FX chain", 16 * 5 + 0, 77, sequenceOnWire (0xb5, 1, 0, 5, 0, 1, 77) },
        { "insert out", 1, 1, sequenceOnWire (0xb0, 1, 0, 5, 0, 0, 1) },
        { "AUX 1 FX chain 5", 3, 5, hexBytes ("B0 6E 01 B0 6F 00 B0 70 05 B0 71 01 B0 72 01 B0 76 40 B0 77 05") },
        { "AUX 1 level", 4, 100, sequenceOnWire (0xb0, 1, 0, 5, 0, 2, 100) },
        { "AUX 2 FX chain", 16 * 15 + 6, 12, sequenceOnWire (0xbf, 1, 0, 5, 2, 1, 12) },
        { "AUX 2 level", 7, 120, sequenceOnWire (0xb0, 1, 0, 5, 0, 3, 120) },
        { "level -1", 10, -1, sequenceOnWire (0xb0, 1, 0, 1, 0, 20, -1) },
        { "program 300 on channel 1", 27, 300, hexBytes ("F0 07 46 07 00 20 01 02 2C F7") },
        { "current setup 12", 2304, 12, hexBytes ("F0 07 46 07 00 11 00 0C F7") },
        { "playing mode 2", 2305, 2, hexBytes ("B0 6E 0C B0 6F 00 B0 70 00 B0 71 00 B0 72 0B B0 76 40 B0 77 02") },
        { "playing mode 1", 2305, 1, sequenceOnWire (0xb0, 12, 0, 0, 0, 11, 1) },
        { "controller 7 of channel 15", 2183, 100, hexBytes ("BF 07 64") },
        { "controller 0 of channel 0, low 7 bits", 256, 200, hexBytes ("B0 00 48") },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (wireOf (c.row, c.value), c.wire) << c.name;
        // Whatever the send kind, one call produces exactly one block.
        EXPECT_EQ (ports.sentBlocks().size(), 1u) << c.name;
    }
}

TEST_F (SendParameterTest, FxChainRowsSendAbove8191As8191)
{
    for (int number : { 0, 3, 6 })
    {
        // Rows 0, 3 and 6 of channel 2 send 8192 as 8191, so the final pair of the 21-byte
        // sequence is 7F 7F.
        const auto wire = wireOf (16 * 2 + number, 8192);
        ASSERT_EQ (wire.size(), 21u) << number;
        EXPECT_EQ (Bytes (wire.end() - 6, wire.end()), hexBytes ("B2 76 7F B2 77 7F")) << number;
    }

    const auto level = wireOf (4, 8192);  // other rows are not range-checked: 8192 wraps
    EXPECT_EQ (Bytes (level.end() - 6, level.end()), hexBytes ("B0 76 00 B0 77 00"));
}

TEST_F (SendParameterTest, RowsThatSendNothing)
{
    // The rows include one below the table and one far beyond it; each sends nothing.
    const int silentRows[] { 2, 5, 8, 16 + 5, 12, 13, 14, 15, 2306, 2307, 2308, 2309, 2310, 2311, 2312, 2313, 2314, -1, 100000 };
    for (int row : silentRows)
        EXPECT_TRUE (wireOf (row, 1).empty()) << row;

    for (int mode : { 0, 3, -1 })
        EXPECT_TRUE (wireOf (2305, mode).empty()) << mode;
}

TEST_F (SendParameterTest, DoesNotChangeTheRowsValue)
{
    model.sendParameter (27, 300);
    // Sending never writes the value into the row, which stays at 0.
    EXPECT_EQ (model.parameterTable.value[27], 0);
}

TEST_F (SendParameterTest, WithoutAnOutputNothingIsSent)
{
    // Once the output is closed, no send kind and no zone send puts anything on the wire.
    closeOutput();
    for (int row : { 41, 3, 27, 2304, 2305, 2183 })
        model.sendParameter (row, 2);
    model.sendSetupZone (juce::MemoryBlock (10, true), 0);

    EXPECT_TRUE (ports.sentBlocks().empty());
}
