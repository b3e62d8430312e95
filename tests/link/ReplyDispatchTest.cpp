// Complete system-exclusive messages at the model: routing by their bytes, and
// what each reply handler stores where.
#include "SimulatedLink.h"

namespace
{
    using Sim = V5310Simulator;

    // Deterministic bytes: byte i is (3i + seed) & 0xff. For seed 1 that is 01 04 07 and so on, so
    // each block differs from the others.
    juce::MemoryBlock filled (int size, int seed)
    {
        juce::MemoryBlock data ((size_t) size);
        for (int i = 0; i < size; ++i)
            data[i] = (char) ((i * 3 + seed) & 0xff);
        return data;
    }

    class ReplyDispatchTest : public SimulatedLinkTest
    {
    protected:
        void SetUp() override
        {
            SimulatedLinkTest::SetUp();
            // 462 zero bytes: a 20-byte name at 0, a 45-byte header at 23 and 394 common bytes at
            // 68 end exactly at 462.
            multi().common->data.setSize (462, true);
            // Replies for location 3 land in programEdits[3], so that edit is the one watched.
            watchedEdit = model.store.programEdits[3];
            // The cursors mark the logs' current ends, so editCodes and setupCodes return only
            // codes logged after SetUp.
            cursor = watchedEdit->changedParts.makeCursor();
            setupCursor = multi().changedParts.makeCursor();
        }

        // Passes the whole message, F0 through F7, as a juce::Array of bytes.
        void handle (const Bytes& message) { model.handleSysex (juce::Array<juce::uint8> (message.data(), (int) message.size())); }

        ObjMultiClass& multi() { return *model.store.multi; }

        juce::Array<juce::uint16> editCodes() { return watchedEdit->changedParts.takeSince (cursor); }
        juce::Array<juce::uint16> setupCodes() { return multi().changedParts.takeSince (setupCursor); }

        // Everything the reply handlers may write, in one block.
        juce::MemoryBlock snapshot()
        {
            juce::MemoryOutputStream out;
            // Each block is written with its length first, so a change in size shows even when the
            // bytes match.
            const auto add = [&out] (const juce::MemoryBlock& block) { out.writeInt ((int) block.getSize()); out << block; };

            for (auto* edit : model.store.programEdits)
            {
                add (edit->data);
                add (edit->infoData);
                add (edit->arpData);
                out.write (edit->padData.getRawDataPointer(), (size_t) edit->padData.size());
                for (auto* layer : edit->layers)
                    add (layer->layerData);
                out.writeInt (edit->changedParts.getKept().size());
            }

            add (multi().common->data);
            add (multi().switchValues);
            add (multi().zoneBytes);
            add (multi().info);
            for (auto* zone : multi().zones)
                add (zone->data);
            out.writeInt (multi().changedParts.getKept().size());

            for (auto& part : model.store.master->parts)
                add (part);
            out.writeInt (model.store.master->changedPart);

            add (model.store.programBank->receivedData);
            add (model.store.setupBank->receivedData);
            add (model.store.setupInfoBank.bank.data);
            for (auto value : model.parameterTable.value.getAll())
                out.writeInt (value);

            return out.getMemoryBlock();
        }

        ObjProgramEditClass* watchedEdit = nullptr;
        ChangeCodeLog::Cursor cursor = 0, setupCursor = 0;
    };
}

TEST_F (ReplyDispatchTest, ProgramEditRepliesFillTheChannelsBuffer)
{
    const auto layer = filled (318, 1);
    handle (Sim::makeObjectReply (0x02, 0, 3, 0x01, 3, layer));
    // 318 bytes = 45 * 7 + 3, which packs to 45 * 8 + 4 = 364. Add 12 header bytes and F7 for 377.
    ASSERT_EQ (Sim::makeObjectReply (0x02, 0, 3, 0x01, 3, layer).size(), 377u);
    EXPECT_EQ (watchedEdit->layers[3]->layerData, layer);
    // The single change code 3 is logged for layer 3.
    EXPECT_EQ (editCodes(), juce::Array<juce::uint16> (3));

    const auto layerBefore = watchedEdit->layers[4]->layerData;
    // 319 bytes pack to 365, making 378 bytes. That is not the 377 a layer reply must have, so
    // layer 4 is untouched.
    handle (Sim::makeObjectReply (0x02, 0, 3, 0x01, 4, filled (319, 2)));  // 378 bytes: dropped
    EXPECT_EQ (watchedEdit->layers[4]->layerData, layerBefore);

    handle (Sim::makeObjectReply (0x02, 0, 3, 0x04, 0, filled (40, 3)));
    handle (Sim::makeObjectReply (0x02, 0, 3, 0x06, 0, filled (90, 4)));
    handle (Sim::makeObjectReply (0x02, 0, 3, 0x0b, 0, filled (33, 5)));
    // 92 bytes pack to 106, making 119. Its change code 35 is logged, but nothing is stored.
    handle (Sim::makeObjectReply (0x02, 0, 3, 0x02, 0, filled (92, 6)));  // 119 bytes: announced only

    EXPECT_EQ (watchedEdit->infoData, filled (40, 3));
    EXPECT_EQ (watchedEdit->arpData, filled (90, 4));
    EXPECT_EQ (watchedEdit->padData, juce::Array<juce::uint8> (static_cast<const juce::uint8*> (filled (33, 5).getData()), 33));
    // Codes in arrival order: 33 for selector 04 info, 36 for 06 arp, 37 for 0B pad, 35 for 02.
    EXPECT_EQ (editCodes(), juce::Array<juce::uint16> (33, 36, 37, 35));
}

TEST_F (ReplyDispatchTest, SetupRepliesFillTheCurrentSetup)
{
    juce::MemoryBlock name ("Split\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
    const auto header = filled (45, 7);
    handle (Sim::makeSetupHeaderReply (name, header));
    // The zero padding of the 20-byte name reads back as spaces.
    EXPECT_EQ (juce::String (static_cast<const char*> (multi().common->data.getData()), 20), "Split               ");
    EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (multi().common->data.getData()) + 23, 45), header);

    const auto common = filled (394, 8);
    handle (Sim::makeObjectReply (0x0b, 0, 0, 0x01, 0, common));
    EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (multi().common->data.getData()) + 68, 394), common);

    handle (Sim::makeObjectReply (0x0b, 0, 0, 0x33, 0, filled (70, 10)));
    EXPECT_EQ (multi().info, filled (70, 10));

    // One code for each reply, in order: header 16, common 17, info 200.
    EXPECT_EQ (setupCodes(), juce::Array<juce::uint16> (16, 17, 200));
}

TEST_F (ReplyDispatchTest, ZoneControlsFillSwitchValuesAndTheZoneByte)
{
    // 46 records after 19 bytes: the first is 13 bytes long with bytes 5-12 set,
    // the others 4 bytes; then the zone byte 8 bytes into the last record.
    juce::MemoryOutputStream data;
    data.writeRepeatedByte (0, 19);
    data.writeByte (13);
    data.writeRepeatedByte (0, 4);
    for (int i = 0; i < 8; ++i)
        data.writeByte ((char) (0x40 + i));
    for (int k = 1; k < 46; ++k)
        data.write ("\x04\x01\x01\x01", 4);
    data.write ("\x00\x00\x00\x00\x00\x00\x00\x00\x5a\x00", 10);
    data.writeByte (0x77);  // the last byte is not read

    // Selector 05 with index 2: the zone byte goes to zoneBytes[2].
    handle (Sim::makeObjectReply (0x0b, 0, 0, 0x05, 2, data.getMemoryBlock()));

    // The first record's eight set bytes fill the first 8 of 500 switch values; byte 8 stays 0.
    ASSERT_EQ (multi().switchValues.getSize(), 500u);
    EXPECT_EQ (juce::MemoryBlock (multi().switchValues.getData(), 8), juce::MemoryBlock ("\x40\x41\x42\x43\x44\x45\x46\x47", 8));
    EXPECT_EQ (multi().switchValues[8], 0);
    EXPECT_EQ ((juce::uint8) multi().zoneBytes[2], 0x5a);
    EXPECT_EQ (setupCodes(), juce::Array<juce::uint16> (102));
}

TEST_F (ReplyDispatchTest, GlobalRepliesReplaceTheirPart)
{
    // Selector 0 replaces part 3, 1 part 2, 2 part 1 and 3 part 4; parts are indexed from 0.
    const int partOfSelector[] { 3, 2, 1, 4 };

    for (int selector = 0; selector < 4; ++selector)
    {
        // Each selector gets a different size and seed, so a reply stored in the wrong part would
        // not match.
        const auto data = filled (30 + selector, selector);
        handle (Sim::makeObjectReply (0x04, 0, 0, selector, 0, data));
        EXPECT_EQ (model.store.master->parts[partOfSelector[selector] - 1], data);
        EXPECT_EQ (model.store.master->changedPart, partOfSelector[selector]);
    }
}

TEST_F (ReplyDispatchTest, StoredObjectsBecomeTheHoldersReceivedObjects)
{
    // The model knows program id 300 in bank 138 and setup id 9 in bank 160. Location 0x20 marks a
    // stored object.
    giveModelBank (138, { 300 });
    giveModelBank (160, { 9 });

    handle (Sim::makeObjectReply (0x02, 300, 0x20, 0x04, 0, filled (50, 1)));
    EXPECT_EQ (model.store.programBank->receivedData, filled (50, 1));
    EXPECT_EQ (model.store.programBank->receivedId, 300);
    // The received object keeps its data, its id and event code 33.
    EXPECT_EQ (model.store.programBank->receivedEventCode, 33);

    handle (Sim::makeObjectReply (0x02, 301, 0x20, 0x04, 0, filled (50, 2)));  // no record of 21+ bytes
    EXPECT_EQ (model.store.programBank->receivedId, 300);

    juce::MemoryBlock info (10, true);
    info[9] = 1;
    // Ten header bytes with byte 9 set to 1, then a name ended by 0x01. Only "Left hand" becomes
    // the entry name.
    info.append ("Left hand\x01 ignored", 18);
    handle (Sim::makeObjectReply (0x0b, 9, 0x20, 0x33, 0, info));
    EXPECT_EQ (model.store.setupBank->receivedId, 9);
    EXPECT_EQ (model.store.setupBank->receivedData, info);
    EXPECT_EQ (model.store.setupInfoBank.getEntryName (9), "Left hand");
}

TEST_F (ReplyDispatchTest, RoutingSendsTransferMessagesToTheReceiver)
{
    const auto programReply = Sim::makeObjectReply (0x02, 0, 3, 0x04, 0, filled (40, 3));

    // Outside a transfer, a 5A message is kept for the receiver, while the same message with 5B at
    // byte 5 is dropped.
    handle (Sim::makeTransferMessage (2, 0, 0));  // 5A outside a transfer: kept
    auto status = Sim::makeTransferMessage (2, 0, 0);
    status[5] = 0x5b;
    handle (status);                               // 5B outside a transfer: dropped
    EXPECT_EQ (receiver().takeWaitingMessages().size(), 1);

    model.transferRouting = true;
    // With routing on, an object reply goes to the receiver without its leading F0 and is not
    // applied to the edit.
    handle (programReply);
    EXPECT_EQ (watchedEdit->infoData.getSize(), 0u);
    const auto kept = receiver().takeWaitingMessages();
    ASSERT_EQ (kept.size(), 1);
    EXPECT_EQ (bytesOf (kept[0]), Bytes (programReply.begin() + 1, programReply.end()));

    model.transferRouting = false;
    auto anyMaker = programReply;
    anyMaker[1] = 0x55;  // byte 1 is not examined
    handle (anyMaker);
    EXPECT_EQ (watchedEdit->infoData, filled (40, 3));
}

TEST_F (ReplyDispatchTest, ChannelProgramTableIsAppliedEvenFromAShortMessage)
{
    // parts[3] is part 4, the table selector 3 writes. Channel 0's record holds program 7 at byte
    // 3.
    auto& table = model.store.master->parts[3];
    table = juce::MemoryBlock (128, true);
    table[2] = 0;
    table[3] = 7;  // channel 0: program 7

    // A 12-byte message with type 04 and selector 03 but no data still applies the stored table.
    handle (hexBytes ("F0 07 46 07 00 04 00 00 00 03 00 F7"));  // 12 bytes

    EXPECT_EQ (model.parameterTable.value[11], 7);
}

// Nothing a cable can deliver reads outside the message or stores half a reply.
TEST_F (ReplyDispatchTest, HostileRepliesLeaveTheModelUnchanged)
{
    // A valid 377-byte layer reply, the base for the broken variants.
    const auto layer = Sim::makeObjectReply (0x02, 0, 3, 0x01, 3, filled (318, 1));
    auto wrongMaker = layer;
    wrongMaker[2] = 0x47;
    auto truncated = layer;
    truncated.resize (200);
    auto oversized = layer;
    // 60000 bytes of 0x11 go in before the F7.
    oversized.insert (oversized.end() - 1, 60000, 0x11);
    const auto headerOnly = hexBytes ("F0 07 46 07 00 02 00 00 03 04 00 01 F7");

    struct Case { const char* name; Bytes message; };
    const Case cases[] {
        { "wrong maker", wrongMaker },
        { "truncated layer", truncated },
        { "oversized layer", oversized },
        { "header only", headerOnly },
        { "program reply for location 16", Sim::makeObjectReply (0x02, 0, 0x10, 0x04, 0, filled (40, 1)) },
        { "program reply for location 7F", Sim::makeObjectReply (0x02, 0, 0x7f, 0x06, 0, filled (40, 1)) },
        { "zone controls for zone 16", Sim::makeObjectReply (0x0b, 0, 0, 0x05, 16, filled (400, 1)) },
        { "zone controls for zone 127", Sim::makeObjectReply (0x0b, 0, 0, 0x05, 127, filled (400, 1)) },
        { "zone past the setup", Sim::makeObjectReply (0x0b, 0, 0, 0x02, 40, filled (100, 1)) },
        { "stored program without record", Sim::makeObjectReply (0x02, 8000, 0x20, 0x04, 0, filled (40, 1)) },
        { "stored setup info without record", Sim::makeObjectReply (0x0b, 8000, 0x20, 0x33, 0, {}) },
        { "a request echoed", hexBytes ("F0 07 46 07 00 02 00 00 03 01 03 00 F7") },
        { "unknown type", Sim::makeObjectReply (0x05, 0, 0, 0x00, 0, filled (40, 1)) },
        { "short", hexBytes ("F0 07 46") },
        { "only F0", hexBytes ("F0") },
        { "type 13", Sim::makeObjectReply (0x0d, 0, 0, 0x00, 0, filled (200, 1)) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Everything the handlers can write is captured before and after each message and must
        // compare equal.
        const auto before = snapshot();
        handle (c.message);
        EXPECT_EQ (snapshot(), before);
    }
}

TEST_F (ReplyDispatchTest, ShortChannelProgramTableChangesOnlyChannelsItHolds)
{
    const auto rowsBefore = model.parameterTable.value.getAll();
    // 13 zero bytes: byte 3 lies in channel 0's whole record, and byte 11, set to 9, in channel
    // 1's cut record.
    juce::MemoryBlock table (13, true);  // channel 0's record whole, channel 1's cut
    table[3] = 1;
    table[11] = 9;

    handle (Sim::makeObjectReply (0x04, 0, 0, 0x03, 0, table));

    // The whole parameter table compares equal to its earlier state.
    EXPECT_EQ (model.parameterTable.value.getAll(), rowsBefore);
}
