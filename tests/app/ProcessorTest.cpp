/*
 * Tests the audio processor's host-facing values and its arrangement bank: loading the bank from a
 * file or falling back to factory arrangements, saving and restoring whole-bank state chunks, and
 * the single-arrangement chunks that carry live parameter values. The fixture gives each test a
 * temporary home, a port layer with no devices and a processor built on those ports. `records`
 * aliases the plug bank's raw slot bytes so tests can reset and read them directly. The bank
 * starts empty, so tests call loadArrangementBank or setStateInformation before looking at slots.
 */
#include "app/ArrangementBankStartup.h"
#include "app/ZephynAudioProcessor.h"
#include "library/FactoryPresets.h"
#include "support/FakeMidiPorts.h"
#include "support/FuzzMadeInputs.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace
{
    // The terminating null is not copied, so the block's size is strlen of the text.
    juce::MemoryBlock textBytes (const char* text) { return juce::MemoryBlock (text, strlen (text)); }

    // Builds a 27-byte header, cut or zero-padded, then `slots` records of 300 bytes, record k
    // filled with fillStart + k. For example, bankChunk ("abc", 2, 5) gives 627 bytes: bytes 27 to
    // 326 hold 5 and bytes 327 to 626 hold 6.
    juce::MemoryBlock bankChunk (const char* header, int slots, int fillStart)
    {
        auto chunk = textBytes (header);
        chunk.setSize (27, true);

        for (int slot = 0; slot < slots; ++slot)
        {
            juce::MemoryBlock record (300);
            record.fillWith ((juce::uint8) (fillStart + slot));
            chunk.append (record.getData(), record.getSize());
        }

        return chunk;
    }

    juce::String slotName (ZephynAudioProcessor& processor, int slot)
    {
        return processor.model.plugBank.getRecordName (slot);
    }

    class ProcessorTest : public testing::Test
    {
    protected:
        // Replaces the file at the processor's fixed bank location. juce::File::deleteFile also
        // reports success when the file does not exist yet, so the first write in a fresh home
        // passes.
        void writeBankFile (const juce::MemoryBlock& bytes)
        {
            const auto file = ZephynAudioProcessor::getArrangementBankFile();
            ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
            ASSERT_TRUE (file.deleteFile());
            ASSERT_TRUE (file.create().wasOk());
            ASSERT_TRUE (file.appendData (bytes.getData(), bytes.getSize()));
        }

        // Members are built in declaration order. The home and ports must exist before the
        // processor that takes the ports, and `records` can only bind once the processor exists.
        TempHome home;
        FakeMidiPortLayer ports; // no devices at all: nothing opens, nothing is sent
        ZephynAudioProcessor processor { ports };
        // A whole bank is 64 slots of 300 bytes, which is 19200 bytes.
        juce::MemoryBlock& records = processor.model.plugBank.records;
    };
}

// One input and one output bus with two input channels, no latency, a default editor size of 1028
// by 730 and 64 programs. The song position message is 3 bytes, and the bank stays empty until it
// is loaded.
TEST_F (ProcessorTest, BusesAndHostFacingValues)
{
    EXPECT_EQ (processor.getBusCount (true), 1);
    EXPECT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getTotalNumInputChannels(), 2);
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (processor.editorWidth, 1028);
    EXPECT_EQ (processor.editorHeight, 730);
    EXPECT_EQ (processor.getNumPrograms(), 64);
    EXPECT_EQ (processor.songPositionMessage->getRawDataSize(), 3);
    EXPECT_TRUE (records.isEmpty());
}

TEST_F (ProcessorTest, WithoutBankFileTheFactoryArrangementsFillTheSlots)
{
    processor.loadArrangementBank();
    // 64 slots times 300 bytes.
    ASSERT_EQ (records.getSize(), 19200u);

    const char* names[] = { "Starters", "Meat", "Potatoes", "Synths", "Slow Pads" };
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ (slotName (processor, slot), juce::String (names[slot]).paddedRight (' ', 24));

    // Slots 0 to 4 come from the factory presets, and every later slot is an empty record.
    EXPECT_EQ (processor.model.plugBank.getSlotRecord (3), FactoryPresets::getRecord (3));
    for (int slot = 5; slot < 64; ++slot)
        ASSERT_EQ (processor.model.plugBank.getSlotRecord (slot), PlugBank::makeEmptyRecord()) << slot;

    // The fallback fill is only kept in memory and does not create the bank file.
    EXPECT_FALSE (ZephynAudioProcessor::getArrangementBankFile().exists());
}

// A file of a whole bank's size is used whatever its header; any other size
// gives the factory fill of 64 slots.
TEST_F (ProcessorTest, OnlyABankFileOfAWholeBanksSizeIsUsed)
{
    // Only the file's length decides, not its header. The cases give 27 + 19200 = 19227 bytes for
    // a whole bank, 19226 for one byte short, 19527 for 65 slots and 0 bytes for an empty file.
    struct Case { int slots; int extraBytes; bool used; };
    const Case cases[] = {
        { 64, 0, true },  // any header at all
        { 1, 0, false },
        { 0, 0, false },  // only the header
        { 0, -27, false }, // an empty file
        { 65, 0, false },
        { 64, -1, false },
    };

    for (auto& c : cases)
    {
        // Each case starts from an empty bank, as the processor does before its first load.
        records.reset();
        auto chunk = bankChunk ("anything at all here", c.slots, 1);
        // A negative extraBytes cuts the chunk; -27 with no slots leaves an empty file.
        chunk.setSize ((size_t) ((int) chunk.getSize() + c.extraBytes));
        writeBankFile (chunk);
        processor.loadArrangementBank();
        ASSERT_EQ (records.getSize(), 19200u) << c.slots;
        // File records are filled with 1 + slot, so slot 3 holds 4s when the file is used. A
        // factory record in slot 3 means the file was rejected.
        EXPECT_EQ (processor.model.plugBank.getSlotRecord (3) == FactoryPresets::getRecord (3), ! c.used) << c.slots;

        if (c.used)
        {
            // The 27 header bytes are skipped, so slot 0 starts with the first record's fill
            // value.
            EXPECT_EQ ((int) records[0], 1);
        }
    }
}

TEST_F (ProcessorTest, StateChunksSkipTheHeaderGrowAndNeverShrink)
{
    // A null pointer, and a 5-byte buffer shorter than the 27-byte header, both leave the bank
    // empty.
    processor.setStateInformation (nullptr, 100);
    processor.setStateInformation ("short", 5);
    EXPECT_TRUE (records.isEmpty());

    // 27 + 600 = 627 bytes, which loads two slots.
    const auto big = bankChunk ("V53xx_Plugin_BankVersion100", 2, 5);
    processor.setStateInformation (big.getData(), (int) big.getSize());
    ASSERT_EQ (records.getSize(), 600u);

    const auto small = bankChunk ("xxxxxxxxxxxxxxxxxxxxxxxxxxx", 1, 9);
    // Only 28 bytes are passed: the header plus one record byte. Only byte 0 is overwritten, and
    // the rest of the 600 bytes are kept.
    processor.setStateInformation (small.getData(), 28);
    EXPECT_EQ (records.getSize(), 600u);
    EXPECT_EQ ((int) records[0], 9);
    EXPECT_EQ ((int) records[1], 5);
    EXPECT_EQ ((int) records[300], 6);

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    // The written chunk always uses this header, whatever header was read, followed by the 600
    // record bytes.
    EXPECT_EQ (state.getSize(), 627u);
    EXPECT_EQ (memcmp (state.getData(), "V53xx_Plugin_BankVersion100", 27), 0);
}

// Arrangement bank files a fuzzer made that load: the slots they give are
// written as a bank chunk and load again to the same slots.
TEST_F (ProcessorTest, LoadedBankChunksWriteBackToTheSameSlots)
{
    // The corpus must be non-empty, or the loop below would pass without checking anything.
    const auto inputs = fuzzMadeInputs ("arrangement_bank");
    ASSERT_FALSE (inputs.isEmpty());

    for (const auto& input : inputs)
    {
        SCOPED_TRACE (input.getFileName());
        const auto chunk = fileBytes (input);
        records.reset();
        processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
        // The copy is taken after completeToSlotCount has run, so the round trip is compared
        // against that completed form.
        ArrangementBankStartup::completeToSlotCount (records);
        const auto loaded = records;

        juce::MemoryBlock written;
        processor.getStateInformation (written);
        // Loading grows the bank but never shrinks it. Without this reset, bytes left from the
        // first load could hide a shorter write.
        records.reset();
        processor.setStateInformation (written.getData(), (int) written.getSize());
        EXPECT_EQ (records, loaded);
    }
}

TEST_F (ProcessorTest, CurrentArrangementChunkCarriesLiveValuesUnderSlotZeroName)
{
    processor.loadArrangementBank();
    auto& table = processor.model.parameterTable;
    // Row 11 + 16 * 2 = 43 is set to 777.
    table.setValue (11 + 16 * 2, 777);

    juce::MemoryBlock chunk = textBytes ("prefix");
    processor.getCurrentProgramStateInformation (chunk);
    // The chunk is appended after the existing 6 bytes: a 29-byte marker plus a 300-byte record.
    ASSERT_EQ (chunk.getSize(), 6u + 329u);

    const auto* bytes = static_cast<const juce::uint8*> (chunk.getData()) + 6;
    EXPECT_EQ (memcmp (bytes, "V53xxPluginSettingsVersion100", 29), 0);
    // The record's first 24 bytes are the name, taken from slot 0.
    EXPECT_EQ (juce::String ((const char*) bytes + 29, 24), "Starters                ");
    // Live values are stored big-endian at record bytes 28 and 29, so 777 is stored as 3 and 9.
    EXPECT_EQ (bytes[29 + 28] * 256 + bytes[29 + 29], 777);
    EXPECT_EQ (bytes[29 + 69], 0x40);  // carried from slot 0
}

TEST_F (ProcessorTest, ApplyingAChunkSetsValuesButNoSlot)
{
    processor.loadArrangementBank();
    const auto slotsBefore = records;

    // A marker ending in 999 is still applied.
    juce::MemoryBlock chunk = textBytes ("V53xxPluginSettingsVersion999");
    auto record = FactoryPresets::getRecord (1);
    // Byte 67 is one of the bytes the record carries into later chunks.
    record[67] = (char) 0x5a;
    chunk.append (record.getData(), record.getSize());

    processor.setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize());
    auto& values = processor.model.parameterTable.value;
    EXPECT_EQ (values[11], 30);
    EXPECT_EQ (values[11 + 16 * 2], 1951);
    EXPECT_EQ (values[2305], 1);
    // Applying a chunk changes only the parameter table and leaves the bank slots untouched.
    EXPECT_EQ (records, slotsBefore);

    // The next chunk has the applied record's carried bytes, slot 0's name.
    juce::MemoryBlock next;
    processor.getCurrentProgramStateInformation (next);
    // 29 is the marker length, so this reads record byte 67.
    EXPECT_EQ ((juce::uint8) next[29 + 67], 0x5a);
    EXPECT_EQ (juce::String ((const char*) next.getData() + 29, 24).trimEnd(), "Starters");
}

TEST_F (ProcessorTest, ChunksWithoutMarkerOrTooShortAreIgnored)
{
    processor.loadArrangementBank();
    auto& values = processor.model.parameterTable.value;
    const auto before = values[11];

    // A bank chunk's header is not the settings marker, so nothing is applied.
    auto wrongMarker = bankChunk ("V53xx_Plugin_BankVersion100", 1, 0x22);
    processor.setCurrentProgramStateInformation (wrongMarker.getData(), (int) wrongMarker.getSize());
    EXPECT_EQ (values[11], before);

    auto cut = textBytes ("V53xxPluginSettingsVersion100");
    // 29 + 299 = 328 bytes, one byte short of a whole chunk.
    juce::MemoryBlock record (299);
    record.fillWith (0x22);
    cut.append (record.getData(), record.getSize());
    processor.setCurrentProgramStateInformation (cut.getData(), (int) cut.getSize());
    processor.setCurrentProgramStateInformation (cut.getData(), 3);
    processor.setCurrentProgramStateInformation (nullptr, 400);
    EXPECT_EQ (values[11], before);
}

TEST_F (ProcessorTest, PlayingModeAndRowChangesGoThroughToTheModel)
{
    juce::Array<int> states;
    juce::Array<EventCode> codes;
    // This drains events queued during construction, so the later count covers only this test's
    // changes.
    processor.model.takeEvents (states, codes);

    processor.setDeviceMode (2);
    EXPECT_EQ (processor.model.store.deviceMode, 2);
    EXPECT_EQ (processor.model.parameterTable.value[2305], 2);
    EXPECT_TRUE (processor.model.busy.load()) << "the quiet period starts";

    processor.setParameterValue (2304, 7);
    EXPECT_EQ (processor.model.parameterTable.value[2304], 7);

    processor.model.takeEvents (states, codes);
    ASSERT_EQ (codes.size(), 2);
    // The second event is the row 2304 change; the first comes from the device mode change.
    EXPECT_EQ (codes[1], makeEventCode (1, 2304, 0, 0, 7)) << "the change is announced";
}
