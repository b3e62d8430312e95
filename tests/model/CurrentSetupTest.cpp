// The current setup: loading a setup record, finding its zones (both chain
// forms, short entries and records, the tail rotation) and replacing zones.
#include "fixtures/BankTextBuilder.h"
#include "fixtures/SetupBuilder.h"
#include "model/ObjMultiClass.h"
#include "model/ObjSetupBankClass.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

using fixtures::buildSetup;
using fixtures::SetupShape;
using fixtures::ZoneShape;

namespace
{
    // Counts change callbacks, so a test can tell after pumping the message loop whether a
    // broadcast arrived.
    struct CountingListener : juce::ChangeListener
    {
        int calls = 0;
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
    };

    // A zone in the second chain form with 20 entries, only the first one short, and seed 5 so
    // that its bytes differ from a default zone's.
    ZoneShape formBZone()
    {
        ZoneShape zone;
        zone.formA = false;
        zone.shortEntries = std::vector<bool> (20, false);
        zone.shortEntries[0] = true;
        zone.seed = 5;
        return zone;
    }

    SetupShape twoZoneSetup()
    {
        SetupShape shape;
        shape.zones = { ZoneShape(), formBZone() };
        return shape;
    }

    // Compares every offset the zone indexer computes with what the builder recorded. Entries
    // always begin at byte 35, records begin 8 bytes after the last entry, the arp section begins
    // 5 bytes after the sub-records, and the tail begins 45 bytes into the riff section.
    void expectSectionsOf (const subObjZone& zone, const fixtures::BuiltZone& built)
    {
        EXPECT_EQ (zone.entriesBase, 35);
        EXPECT_EQ (zone.entryCount, (int) built.entryStarts.size());
        EXPECT_EQ (zone.recordCount, (int) built.recordStarts.size());
        EXPECT_EQ (zone.recordsOffset, built.entriesEnd + 8);
        EXPECT_EQ (zone.arpSectionOffset, built.subRecordsEnd + 5);
        EXPECT_EQ (zone.riffSectionOffset, built.riffStart);
        EXPECT_EQ (zone.tailOffset, built.riffStart + 45);
    }
}

TEST (CurrentSetup, CopySetupLoadsCommonPartAndZones)
{
    const auto setup = buildSetup (twoZoneSetup());
    ObjSetupBankClass bank;
    bank.bank.resetForTypeCode (155);
    // Type code 155 sets up a setup bank. Record 1 holds the built setup, and empty records follow
    // it.
    bank.bank.indexBankText (fixtures::BankTextBuilder (155).addRecord (1, setup.bytes).addEmptyRecords (2, 2).build().text);

    ObjMultiClass multi;
    CountingListener listener;
    multi.addChangeListener (&listener);
    bank.copySetupTo (1, multi);

    EXPECT_EQ (multi.data, setup.bytes);
    EXPECT_TRUE (multi.common->newFormat);
    // The common part is the record's first 462 bytes, and its name comes back with the trailing
    // spaces kept.
    EXPECT_EQ (multi.common->data, juce::MemoryBlock (setup.bytes.getData(), 462));
    EXPECT_EQ (multi.common->getName(), "Setup               ");

    for (int z = 0; z < 2; ++z)
    {
        SCOPED_TRACE (z);
        EXPECT_EQ (multi.zoneOffsets[z], setup.zoneStarts[(size_t) z]);
        EXPECT_EQ (multi.zoneSizes[z], setup.zones[(size_t) z].zoneEnd);
        EXPECT_EQ (multi.zones[z]->data, setup.zones[(size_t) z].bytes);
        EXPECT_TRUE (multi.zones[z]->newFormat);
        expectSectionsOf (*multi.zones[z], setup.zones[(size_t) z]);
    }

    // Zones past the record's two get offset 0. zoneFixed holds a 0 flag for each of the 16 zones,
    // because the default tail groups cause no rotation.
    EXPECT_EQ (multi.zoneOffsets[2], 0);
    EXPECT_EQ (multi.zoneFixed, juce::Array<juce::uint8> ({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));

    // Pumping 20 rounds gives any posted change message time to arrive, so a count of 0 shows that
    // copySetupTo broadcasts nothing.
    MessageLoop::pump (20);
    EXPECT_EQ (listener.calls, 0); // the caller announces the new setup
    multi.removeChangeListener (&listener);
}

TEST (CurrentSetup, ChainFormsLeadToTheRiffSection)
{
    std::vector<ZoneShape> zones;

    // Form A length sets: all zero except the last, and all at the byte maximum 255.
    for (auto lengths : { std::array<int, 4> { 0, 0, 0, 5 }, std::array<int, 4> { 255, 255, 255, 255 } })
    {
        ZoneShape zone;
        zone.formALengths = lengths;
        zones.push_back (zone);
    }

    // Form B blocks with all sizes zero, and with large, negative, byte-edge and zero values, all
    // of which must still lead to the builder's riff start.
    for (auto blocks : { std::array<ZoneShape::Block, 4> { { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } } },
                         std::array<ZoneShape::Block, 4> { { { 1, 300 }, { -1, 40 }, { 127, 1 }, { 1, 0 } } } })
    {
        auto zone = formBZone();
        zone.formBBlocks = blocks;
        zones.push_back (zone);
    }

    // Sub-record types of every length.
    ZoneShape types;
    types.subRecordTypes = { 3, 3, 9, 4, 1, 0, 2, 77 };
    zones.push_back (types);

    SetupShape shape;
    shape.zones = zones;
    const auto setup = buildSetup (shape);
    ObjMultiClass multi;
    multi.loadSetup (setup.bytes);

    for (size_t z = 0; z < zones.size(); ++z)
    {
        SCOPED_TRACE ((int) z);
        EXPECT_EQ (multi.zoneOffsets[(int) z], setup.zoneStarts[z]);
        EXPECT_EQ (multi.zoneSizes[(int) z], setup.zones[z].zoneEnd);
        expectSectionsOf (*multi.zones[z], setup.zones[z]);
    }
}

TEST (CurrentSetup, ShortOrEmptyRecordsGiveNoZoneOffsets)
{
    // The common part is always 462 bytes, padded with zeros. For sizes 0 and 60, byte 67 reads 0
    // and no zone is indexed. At 999 the count survives but the zones run past the end, so all 16
    // offsets read 0.
    for (auto size : { 0, 60, 999 })
    {
        auto bytes = buildSetup (twoZoneSetup()).bytes;
        bytes.setSize ((size_t) size);
        ObjMultiClass multi;
        multi.loadSetup (bytes);

        EXPECT_EQ (multi.common->data.getSize(), 462u);
        EXPECT_EQ (multi.zones[0]->data.getSize(), 0u);
        EXPECT_EQ (multi.zones[0]->riffSectionOffset, 0);

        if (size > 67)
        {
            EXPECT_EQ (multi.zoneOffsets, juce::Array<int> ({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
        }
        else
        {
            EXPECT_TRUE (multi.zoneOffsets.isEmpty()); // zone count 0: nothing indexed
        }
    }
}

TEST (CurrentSetup, AtMostSixteenZonesAreLoaded)
{
    SetupShape shape;
    // The builder writes 17 zones, but loading stops at 16, and the sixteenth still matches the
    // builder.
    shape.zones.assign (17, ZoneShape());
    const auto setup = buildSetup (shape);
    ObjMultiClass multi;
    multi.loadSetup (setup.bytes);

    EXPECT_EQ (multi.zoneOffsets.size(), 16);
    EXPECT_EQ (multi.zoneOffsets[15], setup.zoneStarts[15]);
    EXPECT_EQ (multi.zones[15]->data, setup.zones[15].bytes);
}

TEST (CurrentSetup, ShortEntriesAndRecordsMoveTheFollowingOnes)
{
    // 28 entries, the sixth one 3 bytes long: the seventh starts 3 bytes after it.
    ZoneShape zoneShape;
    zoneShape.shortEntries = std::vector<bool> (28, false);
    zoneShape.shortEntries[5] = true;
    zoneShape.shortRecords = { true, false, true, true, false };
    const auto zone = fixtures::buildZone (zoneShape);
    ASSERT_EQ (zone.entryStarts[6] - zone.entryStarts[5], 3);

    subObjZone object;
    object.loadObject (zone.bytes);
    expectSectionsOf (object, zone);

    // Entry parameters run 10 per entry. Parameter 10 * e reads the signed big-endian word at
    // bytes 4 and 5 of entry e, so entries after the 3-byte sixth one show that the shift is
    // followed.
    for (int e = 0; e < 28; ++e)
    {
        const auto start = zone.entryStarts[(size_t) e];
        const auto expected = (int) (juce::int16) (((juce::uint8) zone.bytes[start + 4] << 8) | (juce::uint8) zone.bytes[start + 5]);
        ASSERT_EQ (object.getEntryParameter (10 * e), expected) << e;
    }

    // Record parameters run 100 per record. Parameter 7 of each record reads the signed byte at
    // offset 4 of that record.
    for (int r = 0; r < 5; ++r)
        ASSERT_EQ (object.getZoneRecordParameter (100 * r + 7), (int) (juce::int8) zone.bytes[zone.recordStarts[(size_t) r] + 4]) << r;
}

TEST (CurrentSetup, TailRotationRunsOnEveryIndexingWhileItsByteIsOne)
{
    ZoneShape rotating;
    // Each group is four bytes. Rotation moves the first group to the end while the first group's
    // second byte is 1. Zone 0 stops after one turn with 0x0c in front. Zone 1 goes 01 aa, then 01
    // bb, then 05 cc in front after two turns.
    rotating.tailGroups = { 0x00, 0x01, 0xff, 0x00, 0x00, 0x0c, 0xff, 0x00, 0x00, 0x0d, 0xff, 0x00 };
    ZoneShape twice;
    twice.tailGroups = { 0x00, 0x01, 0xaa, 0x00, 0x00, 0x01, 0xbb, 0x00, 0x00, 0x05, 0xcc, 0x00 };

    SetupShape shape;
    shape.zones = { rotating, twice };
    const auto setup = buildSetup (shape);
    // The twelve group bytes start 54 bytes into a zone's riff section and are read from the whole
    // setup at that zone's start.
    const auto groupsAt = [&] (const juce::MemoryBlock& bytes, int zone)
    {
        const auto first = setup.zoneStarts[(size_t) zone] + setup.zones[(size_t) zone].riffStart + 54;
        return juce::MemoryBlock (static_cast<const char*> (bytes.getData()) + first, 12);
    };
    const auto block = [] (std::initializer_list<int> bytes)
    {
        juce::MemoryBlock result;
        for (auto b : bytes)
        {
            const auto byte = (juce::uint8) b;
            result.append (&byte, 1);
        }
        return result;
    };

    ObjMultiClass multi;
    multi.loadSetup (setup.bytes); // indexes twice: once before each zone

    EXPECT_EQ (groupsAt (multi.data, 0), block ({ 0x00, 0x0c, 0xff, 0x00, 0x00, 0x0d, 0xff, 0x00, 0x00, 0x01, 0xff, 0x00 }));
    EXPECT_EQ (groupsAt (multi.data, 1), block ({ 0x00, 0x05, 0xcc, 0x00, 0x00, 0x01, 0xaa, 0x00, 0x00, 0x01, 0xbb, 0x00 }));
    // Zones 0 and 1 both rotated, so their zoneFixed flags are 1. Zone 2 does not exist and stays
    // 0.
    EXPECT_EQ (multi.zoneFixed[0], 1);
    EXPECT_EQ (multi.zoneFixed[1], 1);
    EXPECT_EQ (multi.zoneFixed[2], 0);

    // Zone 0 was taken after one run and stays; zone 1 after two.
    const auto t0 = setup.zones[0].riffStart + 54;
    // zones[0] holds the bytes taken after its single rotation, and they match the setup's current
    // groups.
    EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (multi.zones[0]->data.getData()) + t0, 12), groupsAt (multi.data, 0));

    // Another indexing leaves zone 0 alone, because its leading group's second byte is now 0x0c,
    // not 1.
    multi.indexZones();
    EXPECT_EQ (groupsAt (multi.data, 0), block ({ 0x00, 0x0c, 0xff, 0x00, 0x00, 0x0d, 0xff, 0x00, 0x00, 0x01, 0xff, 0x00 }));
}

TEST (CurrentSetup, SetZoneDataAcceptsUpToOnePastTheZoneCount)
{
    SetupShape shape;
    shape.zones.assign (4, ZoneShape());
    ObjMultiClass multi;
    multi.loadSetup (buildSetup (shape).bytes);
    auto cursor = multi.changedParts.makeCursor();
    CountingListener listener;
    multi.addChangeListener (&listener);

    const auto zone = fixtures::buildZone (ZoneShape());
    // With four zones, the accepted indices run from 0 to count + 1. Indices 5, 4 and 0 are kept,
    // while 6, 16 and -1 are ignored. changedParts records the accepted ones in call order.
    for (auto z : { 5, 6, 16, -1, 4, 0 })
        multi.setZoneData (zone.bytes, z);

    EXPECT_EQ (multi.changedParts.takeSince (cursor), (juce::Array<juce::uint16> { 5, 4, 0 }));
    EXPECT_EQ (multi.zones[5]->data, zone.bytes);
    EXPECT_TRUE (multi.zones[6]->data.isEmpty());
    // setZoneData broadcasts asynchronously, so the test waits on the message loop for the
    // callback.
    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return listener.calls > 0; }));

    // Without a zone count in the common part, zones 0 and 1 only.
    ObjMultiClass empty;
    auto emptyCursor = empty.changedParts.makeCursor();
    for (auto z : { 2, 1, 0 })
        empty.setZoneData (zone.bytes, z);
    EXPECT_EQ (empty.changedParts.takeSince (emptyCursor), (juce::Array<juce::uint16> { 1, 0 }));
    multi.removeChangeListener (&listener);
}

TEST (CurrentSetup, TheZoneCountIsTheCommonPartsByteOfItsLayout)
{
    struct Case
    {
        bool newFormat;
        int commonSize;
        int expected;
    };
    // The new format reads the count from byte 67 and the old one from byte 49. A part too short
    // for its byte gives 0: a size of 67 lacks byte 67, while a size of 50 already has byte 49.
    for (const auto c : { Case { true, 462, 7 }, Case { false, 462, 3 }, Case { true, 67, 0 }, Case { false, 49, 0 },
                          Case { false, 50, 3 } })
    {
        ObjMultiClass multi;
        multi.common->newFormat = c.newFormat;
        multi.common->data.setSize ((size_t) c.commonSize, true);
        if (c.commonSize > 67)
            multi.common->data[67] = 7;
        if (c.commonSize > 49)
            multi.common->data[49] = 3;
        EXPECT_EQ (multi.getCommonZoneCount(), c.expected) << c.newFormat << " " << c.commonSize;
    }

    // A header that changes the common count decides for the zones too.
    SetupShape shape;
    shape.zones.assign (4, ZoneShape());
    ObjMultiClass multi;
    multi.loadSetup (buildSetup (shape).bytes);
    // Byte 67 is read again on each call, so writing it after loading changes the next answer.
    multi.common->data[67] = 2;
    EXPECT_EQ (multi.getCommonZoneCount(), 2);
}

TEST (CurrentSetup, HostileCountsEndTheWalksAtOnce)
{
    ZoneShape huge;
    huge.entryCountOverride = 0x7fffffff;
    ZoneShape hugeRecords;
    hugeRecords.recordCountOverride = 0xffffffffLL;

    for (auto& zoneShape : { huge, hugeRecords })
    {
        SetupShape shape;
        shape.zones = { zoneShape, ZoneShape() };
        // A zone count of 255 with huge entry or record counts forces the walks to stop at the
        // data's end rather than loop over the claimed counts.
        shape.zoneCountOverride = 255;
        ObjMultiClass multi;
        multi.loadSetup (buildSetup (shape).bytes);

        auto& zone = *multi.zones[0];
        // A riff offset past the data size shows that the walk gave up. Out-of-range getters
        // return 0. The setters at near-maximum indices must not grow the setup past its record.
        EXPECT_GT (zone.riffSectionOffset, (int) zone.data.getSize());
        EXPECT_EQ (zone.getSectionBParameter (36), 120);
        EXPECT_EQ (zone.getEntryParameter (std::numeric_limits<int>::max()), 0);
        EXPECT_EQ (zone.getZoneRecordParameter (std::numeric_limits<int>::max()), 0);
        zone.setEntryParameter (std::numeric_limits<int>::max() - 9, 5);
        zone.setZoneRecordParameter (std::numeric_limits<int>::max() - 99, 5);
        EXPECT_LE (multi.zoneSizes[0], (int) multi.data.getSize());
    }

    // Random bytes of every size give no trouble.
    juce::Random random (42);
    for (int size = 900; size < 4000; size += 37)
    {
        juce::MemoryBlock bytes ((size_t) size);
        for (int i = 0; i < size; ++i)
            bytes[i] = (char) random.nextInt (256);
        // Byte 67 is forced to 16, so the loader claims the full zone count and walks every zone
        // over random data.
        bytes[67] = (char) 16;

        ObjMultiClass multi;
        multi.loadSetup (bytes);
        for (auto* zone : multi.zones)
            for (int n = 0; n < 40; ++n)
                zone->getParameter (n % 2 == 0 ? 35 : 470, n);
    }
}

TEST (CurrentSetup, CommonNameKeepsEveryNonZeroByte)
{
    subObjMltCommon common;
    // The block starts with a zero byte and contains 0xe9. getName drops the zero, keeps 0xe9 as
    // that code point, and gives an empty name for an empty common part.
    common.data = juce::MemoryBlock ("\0Multi\xe9 A", 9);
    EXPECT_EQ (common.getName(), juce::String ("Multi") + juce::String::charToString ((juce::juce_wchar) 0xe9) + " A");
    EXPECT_EQ (subObjMltCommon().getName(), "");
}
