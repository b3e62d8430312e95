// Controller sequences, their rewrite rules and bit merges, the zone command and
// the channel messages of the keyboard and wheels, as bytes on the wire.
#include "LinkFixture.h"
#include "link/ControllerMessages.h"
#include "link/EditParameterRules.h"
#include "model/ObjMasterClass.h"
#include "simulator/V5310Simulator.h"

using ControllerMessagesTest = LinkTest;

TEST (ParameterCcSequence, SevenTriplesWithTheOffsetValue)
{
    // The first argument becomes the leading byte of each triple. It is followed by controllers
    // 110–114 carrying the five address values, then 118 and 119 carrying the value. Here -1 +
    // 8192 = 8191 splits into 0x3F and 0x7F.
    const auto sequence = buildParameterCcSequence (3, 1, 2, 5, 4, 24, -1);
    const Bytes expected = hexBytes ("03 6E 01 03 6F 02 03 70 05 03 71 04 03 72 18 03 76 3F 03 77 7F");
    EXPECT_EQ (Bytes (sequence.begin(), sequence.end()), expected);

    struct Case { int value; juce::uint8 high, low; };
    // Each value is offset by 8192 and split into 7-bit halves. For example, 300 + 8192 = 8492 =
    // 66 × 128 + 44, which gives 0x42 and 0x2C. The ends -8192 and 8191 map to 0x0000 and 0x3FFF.
    const Case cases[] { { 0, 0x40, 0x00 }, { -1, 0x3f, 0x7f }, { 1, 0x40, 0x01 }, { 300, 0x42, 0x2c },
                         { -8192, 0x00, 0x00 }, { 8191, 0x7f, 0x7f } };
    for (const auto& c : cases)
    {
        const auto s = buildParameterCcSequence (0, 0, 0, 0, 0, 0, c.value);
        // Bytes 17 and 20 are the value bytes of the sixth and seventh triples (controllers 118
        // and 119).
        EXPECT_EQ (s[17], c.high) << c.value;
        EXPECT_EQ (s[20], c.low) << c.value;
    }
}

TEST_F (ControllerMessagesTest, EditParameterSendsSevenControllersInOneBlock)
{
    // The third argument is the channel (0 gives status B0) and the last is the value. The value 2
    // is sent as 8194, which gives 40 02.
    model.sendEditParameter (0, 12, 0, 0, 0, 0, 11, 2);

    // All seven triples must go out in a single block, not as seven separate sends.
    ASSERT_EQ (ports.sentBlocks().size(), 1u);
    EXPECT_EQ (ports.sentBytes(), hexBytes ("B0 6E 0C B0 6F 00 B0 70 00 B0 71 00 B0 72 0B B0 76 40 B0 77 02"));
}

TEST_F (ControllerMessagesTest, ChannelFifteenAndAboveUseStatusBF)
{
    for (int channel : { 14, 15, 16, 200 })
    {
        ports.clearSent();
        model.sendEditParameter (0, 1, channel, 0, 1, 0, 20, 0);
        // The channel number is added to B0 until it is capped at BF. Channel 14 gives BE, and 15,
        // 16 and even 200 all give BF.
        EXPECT_EQ (ports.sentBytes().front(), channel == 14 ? 0xbe : 0xbf) << channel;
    }

    ports.clearSent();
    model.sendParameterCc (15, 1, 3);
    // `sendParameterCc` fixes address a at 1 and b to d at 0. Its second argument becomes e and
    // its third the value.
    EXPECT_EQ (ports.sentBytes(), sequenceOnWire (0xbf, 1, 0, 0, 0, 1, 3));
}

TEST_F (ControllerMessagesTest, ParameterCcAddressesTheProgram)
{
    model.sendParameterCc (2, 0, 7);
    EXPECT_EQ (ports.sentBytes(), sequenceOnWire (0xb2, 1, 0, 0, 0, 0, 7));
}

// The rules, on a program and a global block of the editor's own.
TEST (EditParameterRules, RewritesAndMerges)
{
    struct Case
    {
        const char* name;
        int mergeMode;
        ParameterAddress address;
        int value;
        // When `offset` is at least 0, that program byte is preset to `before` and must hold
        // `after` afterwards.
        int offset;          // program byte to preset and check, -1 none
        juce::uint8 before, after;
        int sent;
    };

    // With a merge, the value sent is the merged byte itself. For example, rule 7 in mode 1 keeps
    // bit 7 of 0x95 and puts 33 (0x21) in the low seven bits, giving 0xA1. Rule 6 in mode 2 ORs in
    // bit 1, so 0x05 becomes 0x07 while 0x02 stays 0x02.
    const Case cases[] {
        { "merge mode 0 never rewrites", 0, { 1, 0, 5, 0, 2 }, 33, 111, 0x95, 0x95, 33 },
        { "rule 4 negates", 6, { 1, 0, 1, 0, 19 }, 12, -1, 0, 0, -12 },
        { "rule 4 needs mode 6", 5, { 1, 0, 1, 0, 19 }, 12, -1, 0, 0, 12 },
        { "rule 5 mode 1 sets bit 0 of 108", 1, { 1, 0, 5, 0, 0 }, 1, 108, 0x04, 0x05, 0x05 },
        { "rule 5 mode 3 sets bit 2 of 108", 3, { 1, 0, 5, 0, 0 }, 1, 108, 0x01, 0x05, 0x05 },
        { "rule 5 other modes only send the byte", 4, { 1, 0, 5, 0, 0 }, 1, 108, 0x02, 0x02, 0x02 },
        { "rule 5 needs value 1", 1, { 1, 0, 5, 0, 0 }, 0, 108, 0x02, 0x02, 0 },
        { "rule 6 mode 2 on 05", 2, { 1, 0, 1, 0, 2 }, 1, 61, 0x05, 0x07, 0x07 },
        { "rule 6 mode 2 on 02", 2, { 1, 0, 1, 0, 2 }, 1, 61, 0x02, 0x02, 0x02 },
        { "rule 6 mode 5 sets bit 4", 5, { 1, 0, 1, 0, 2 }, 1, 61, 0x00, 0x10, 0x10 },
        { "rule 7 mode 2 sets bit 7", 2, { 1, 0, 5, 0, 2 }, 1, 111, 0x15, 0x95, 0x95 },
        { "rule 7 mode 1 puts the level", 1, { 1, 0, 5, 0, 2 }, 33, 111, 0x95, 0xa1, 0xa1 },
        { "rule 7 mode 2 clears bit 7", 2, { 1, 7, 5, 0, 2 }, 0, 111, 0x95, 0x15, 0x15 },
        { "rule 7 other modes send the byte", 3, { 1, 0, 5, 0, 2 }, 9, 111, 0x33, 0x33, 0x33 },
        { "rule 8 mode 1 on 112", 1, { 1, 0, 5, 0, 3 }, 0x7f, 112, 0x80, 0xff, 0xff },
        { "rule 8 needs d 0", 1, { 1, 0, 5, 1, 3 }, 5, 112, 0x80, 0x80, 5 },
        { "other program addresses unchanged", 1, { 1, 0, 6, 3, 34 }, -5, -1, 0, 0, -5 },
        { "other objects unchanged", 1, { 12, 0, 0, 0, 11 }, 2, -1, 0, 0, 2 },
    };

    for (const auto& c : cases)
    {
        // The program is zero-filled, so only the preset byte affects the merges.
        juce::MemoryBlock program (200, true);
        if (c.offset >= 0)
            program[c.offset] = (char) c.before;

        EXPECT_EQ (rewriteEditParameterValue (c.mergeMode, c.address, c.value, &program, nullptr), c.sent) << c.name;
        if (c.offset >= 0)
        {
            EXPECT_EQ ((juce::uint8) program[c.offset], c.after) << c.name;
        }
    }
}

TEST (EditParameterRules, ShortOrMissingProgramMergesNothingAndSendsZero)
{
    // Valid indices run from 0 to 110. The merge on byte 111 cannot happen and sends 0, while the
    // merge on byte 61 still works and sends 0x07.
    juce::MemoryBlock shortProgram (111, true);  // holds byte 61 and 108 but not 111
    shortProgram[61] = 0x05;

    EXPECT_EQ (rewriteEditParameterValue (1, { 1, 0, 5, 0, 2 }, 33, &shortProgram, nullptr), 0);
    EXPECT_EQ (rewriteEditParameterValue (2, { 1, 0, 1, 0, 2 }, 1, &shortProgram, nullptr), 0x07);
    // A merge past the end leaves the block at its size instead of growing it.
    EXPECT_EQ (shortProgram.getSize(), 111u);

    // With no program at all, each of the four merging addresses sends 0.
    for (const ParameterAddress& address : { ParameterAddress { 1, 0, 5, 0, 0 }, ParameterAddress { 1, 0, 1, 0, 2 },
                                             ParameterAddress { 1, 0, 5, 0, 2 }, ParameterAddress { 1, 0, 5, 0, 3 } })
        EXPECT_EQ (rewriteEditParameterValue (1, address, 1, nullptr, nullptr), 0) << address.c << "/" << address.e;
}

namespace
{
    // A global part holding a tempo word at bytes 23-24, as the instrument sends it.
    juce::MemoryBlock globalPartWithTempo (int word, size_t size = ObjMasterClass::partSize)
    {
        juce::MemoryBlock block (size, true);
        // A part shorter than 25 bytes cannot hold byte 24, so the word is left unwritten and the
        // part stays all zeros.
        if (size >= 25)
        {
            // The word is stored high byte first: 12000 (0x2EE0) becomes 0x2E at byte 23 and 0xE0
            // at byte 24.
            block[23] = (char) (word >> 8);
            block[24] = (char) (word & 0xff);
        }
        return block;
    }
}

TEST (EditParameterRules, SetupFieldTakesItsDefaultFromTheGlobalWord)
{
    struct Case { const char* name; int mergeMode; ParameterAddress address; int value; int word; size_t size; int sent; };
    const ParameterAddress field { 5, 0, 5, 0, 24 };
    const size_t whole = ObjMasterClass::partSize;

    // For value 0 the field sends the word divided by 100 (12000 gives 120, 0xFFFF gives 655). A
    // word below 100, a part too short or a missing part falls back to 120. Any other value is
    // sent as 0, mode 0 sends the value unchanged, and zone 1 is not rewritten.
    const Case cases[] {
        { "word 12000", 1, field, 0, 12000, whole, 120 },
        { "word 9900", 1, field, 0, 9900, whole, 99 },
        { "word 100", 1, field, 0, 100, whole, 1 },
        { "word 99, below 100", 1, field, 0, 99, whole, 120 },
        { "word 0", 1, field, 0, 0, whole, 120 },
        { "word 16384, above the 14-bit range", 1, field, 0, 16384, whole, 163 },
        { "word FFFF", 1, field, 0, 0xffff, whole, 655 },
        { "part too short for the word", 1, field, 0, 12000, 24, 120 },
        { "value 1 becomes 0", 1, field, 1, 12000, whole, 0 },
        { "any other value becomes 0", 1, field, 77, 12000, whole, 0 },
        { "merge mode 0 keeps the value", 0, field, 0, 12000, whole, 0 },
        { "another zone is not rewritten", 1, { 5, 1, 5, 0, 24 }, 0, 12000, whole, 0 },
        { "another field is not rewritten", 1, { 5, 0, 5, 0, 2 }, 9, 12000, whole, 9 },
    };

    for (const auto& c : cases)
    {
        const auto global = globalPartWithTempo (c.word, c.size);
        EXPECT_EQ (rewriteEditParameterValue (c.mergeMode, c.address, c.value, nullptr, &global), c.sent) << c.name;
    }

    EXPECT_EQ (rewriteEditParameterValue (1, field, 0, nullptr, nullptr), 120) << "no global part";
}

// The word comes from the part that a selector-0 global reply fills, whatever
// the other global replies carry.
TEST_F (ControllerMessagesTest, TempoDefaultFollowsTheSelectorZeroGlobalReply)
{
    const auto sendTempoDefault = [this]
    {
        ports.clearSent();
        // Merge mode 1 with value 0 on the field {5, 0, 5, 0, 24} is the case where the tempo
        // rewrite applies.
        model.sendEditParameter (1, 5, 0, 0, 5, 0, 24, 0);
        return ports.sentBytes();
    };

    const auto receiveGlobalReply = [this] (int selector, int word)
    {
        const auto reply = V5310Simulator::makeObjectReply (0x04, 0, 0, selector, 0, globalPartWithTempo (word));
        model.handleSysex (juce::Array<juce::uint8> (reply.data(), (int) reply.size()));
    };

    receiveGlobalReply (0, 9900);
    // Checks which part the selector-0 reply changed before reading the field derived from it.
    ASSERT_EQ (model.store.master->changedPart, 3);
    EXPECT_EQ (sendTempoDefault(), sequenceOnWire (0xb0, 5, 0, 5, 0, 24, 99));

    receiveGlobalReply (2, 0x2222);
    // A selector-2 reply carrying another word leaves the field at 99, from the earlier 9900.
    EXPECT_EQ (sendTempoDefault(), sequenceOnWire (0xb0, 5, 0, 5, 0, 24, 99));
}

TEST_F (ControllerMessagesTest, ZoneCommandIsNineControllersOnChannelOne)
{
    model.sendControllerCommand (9, 2);
    model.sendControllerCommand (10, 200);

    ASSERT_EQ (ports.sentBlocks().size(), 2u);
    // Each command is nine controllers on B0, with the number in controller 112. The argument is
    // split as 64 + (n >> 7) in controller 113 and n & 0x7F in controller 114. For example, 200 =
    // 128 + 72 gives 41 48, while 2 gives 40 02.
    EXPECT_EQ (ports.sentBytes(), hexBytes ("B0 73 04 B0 6F 00 B0 70 09 B0 71 40 B0 72 02 B0 74 40 B0 75 00 B0 76 40 B0 77 00 "
                                            "B0 73 04 B0 6F 00 B0 70 0A B0 71 41 B0 72 48 B0 74 40 B0 75 00 B0 76 40 B0 77 00"));
}

TEST_F (ControllerMessagesTest, ChannelMessagesAtTheRangeEnds)
{
    struct Case { const char* name; std::function<void()> send; const char* wire; };
    // Channel 0 is sent as channel 1. A velocity is masked to eight bits before being capped at
    // 7F, so 300 becomes 0x2C but 200 becomes 7F. Notes above 127 and channels outside 0–16 send
    // nothing. Pitch bend goes out low seven bits first, and the mod wheel keeps the low seven
    // bits (200 gives 0x48).
    const Case cases[] {
        { "note on ch 0 as 1, velocity 300 & FF", [&] { model.sendNoteOn (0, 60, 300); }, "90 3C 2C" },
        { "note on velocity 200 capped", [&] { model.sendNoteOn (1, 60, 200); }, "90 3C 7F" },
        { "note on ch 16", [&] { model.sendNoteOn (16, 127, 1); }, "9F 7F 01" },
        { "note on above 127", [&] { model.sendNoteOn (1, 128, 100); }, "" },
        { "note on ch 17", [&] { model.sendNoteOn (17, 60, 100); }, "" },
        { "note on ch -1", [&] { model.sendNoteOn (-1, 60, 100); }, "" },
        { "note off", [&] { model.sendNoteOff (2, 64); }, "81 40 00" },
        { "note off above 127", [&] { model.sendNoteOff (2, 300); }, "" },
        { "pitch bend ch 16 centre", [&] { model.sendPitchBend (16, 8192); }, "EF 00 40" },
        { "pitch bend top", [&] { model.sendPitchBend (1, 16383); }, "E0 7F 7F" },
        { "pitch bend ch 17", [&] { model.sendPitchBend (17, 0); }, "" },
        { "mod wheel", [&] { model.sendModWheel (0, 200); }, "B0 01 48" },
        { "mod wheel ch 16", [&] { model.sendModWheel (16, 127); }, "BF 01 7F" },
        { "mod wheel ch 20", [&] { model.sendModWheel (20, 1); }, "" },
    };

    for (const auto& c : cases)
    {
        ports.clearSent();
        c.send();
        // An empty wire string parses to no bytes, which means nothing may be sent.
        EXPECT_EQ (ports.sentBytes(), hexBytes (c.wire)) << c.name;
    }
}
