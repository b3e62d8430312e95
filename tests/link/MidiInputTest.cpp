// Incoming MIDI: channel messages at the model's message-thread entry, and the
// gathering of system-exclusive messages on the input side.
#include "LinkFixture.h"

namespace
{
    juce::MidiMessage messageOf (const Bytes& bytes)
    {
        return juce::MidiMessage (bytes.data(), (int) bytes.size());
    }

    class ChannelInputTest : public LinkTest
    {
    protected:
        // Passes one complete message to the model's message-thread entry. This is the step that
        // follows gathering on the input side, so each call here skips the gathering stage.
        void receive (const Bytes& bytes) { model.processIncomingMessage (messageOf (bytes)); }

        struct Events
        {
            juce::Array<int> states;
            juce::Array<EventCode> codes;
        };

        // Drains the state words and event codes the model has queued. Calling it at the start of
        // a test discards whatever fixture start-up queued, so the counts checked afterwards begin
        // at zero.
        Events takeEvents()
        {
            Events events;
            model.takeEvents (events.states, events.codes);
            return events;
        }

        int value (int row) const { return model.parameterTable.value[row]; }
    };
}

TEST_F (ChannelInputTest, ControllersAreStoredInTheirRowAndAnnouncedOnChange)
{
    // Drain start-up events so each case counts only what its own message queued.
    takeEvents();

    // `codes` and `states` are how many event codes and state words the message must queue; each
    // is 0 or 1 here.
    struct Case { Bytes message; int row; int value; int codes; int states; };
    // The row is 256 + 128 * channel + controller. For BF 4A, channel 15 and controller 74 give
    // 256 + 1920 + 74 = 2250. Controller 1 on channel 0 also queues a state word, and it does so
    // even when the value has not changed, while controller 7 queues none.
    const Case cases[] {
        { { 0xb3, 7, 100 }, 647, 100, 1, 0 },   // 256 + 128 * 3 + 7
        { { 0xb3, 7, 100 }, 647, 100, 0, 0 },   // unchanged: nothing queued
        { { 0xb0, 1, 64 }, 257, 64, 1, 1 },     // modulation: parameter and state word
        { { 0xb0, 1, 64 }, 257, 64, 0, 1 },     // modulation word even when unchanged
        { { 0xbf, 74, 0x7f }, 256 + 128 * 15 + 74, 0x7f, 1, 0 },
    };

    for (const auto& c : cases)
    {
        receive (c.message);
        const auto events = takeEvents();
        EXPECT_EQ (value (c.row), c.value);
        EXPECT_EQ (events.codes.size(), c.codes);
        EXPECT_EQ (events.states.size(), c.states);

        if (c.codes == 1)
        {
            EXPECT_EQ (events.codes[0], makeEventCode (1, c.row, 0, 0, c.value));
        }
        if (c.states == 1)
        {
            // The modulation word packs B0 into the top byte, controller 1 into bits 8 to 15 and
            // the value into the low byte. For 64 that is 0xB0000140. The channel byte is zero
            // because every modulation case here is on channel 0.
            EXPECT_EQ ((juce::uint32) events.states[0], (0xb0u << 24) + (1u << 8) + (juce::uint32) c.value);
        }
    }
}

TEST_F (ChannelInputTest, BankSelectControllersNeverTouchARow)
{
    takeEvents();
    // A snapshot of every row, to show that bank select leaves the whole table as it was.
    const auto before = model.parameterTable.value.getAll();
    receive ({ 0xb5, 0, 9 });
    receive ({ 0xb5, 32, 2 });
    // Calling the handler directly with 7 does not replace the 2 stored by controller 32 through
    // the message path, and controller 0's 9 is not stored there either. Only channel 5's entry
    // changes.
    model.handleIncomingController (5, 32, 7);
    model.handleIncomingController (5, 0, 7);

    EXPECT_EQ (model.parameterTable.value.getAll(), before);
    EXPECT_EQ (takeEvents().codes.size(), 0);
    EXPECT_EQ (model.bankSelect[5], 2);
    EXPECT_EQ (model.bankSelect[4], 0);
}

TEST_F (ChannelInputTest, ProgramChangeSelectsBankTimesProgramOnce)
{
    takeEvents();
    // Bank 2, then program 3: the selection is 2 * 128 + 3 = 259. It is kept per channel and
    // written into that channel's row 16 * 5 + 11.
    receive ({ 0xb5, 32, 2 });
    receive ({ 0xc5, 3 });

    EXPECT_EQ (model.programSelection[5], 259);
    EXPECT_EQ (model.receivedProgram[5], 3);
    EXPECT_EQ (value (5 * 16 + 11), 259);
    auto events = takeEvents();
    ASSERT_EQ (events.codes.size(), 1);
    EXPECT_EQ (events.codes[0], makeEventCode (1, 5 * 16 + 11, 0, 0, 259));

    receive ({ 0xc5, 3 });  // the same selection again: nothing at all
    EXPECT_EQ (takeEvents().codes.size(), 0);
}

TEST_F (ChannelInputTest, ProgramChangeThatTheChannelRefusesAnnouncesNothing)
{
    takeEvents();
    // With no bank select received on channel 2, program 0 is ignored and queues nothing.
    receive ({ 0xc2, 0 });   // first program change 0 without bank select: ignored
    EXPECT_EQ (takeEvents().codes.size(), 0);

    receive ({ 0xb2, 32, 0 });
    // Bank 0 with program 1 selects 0 * 128 + 1 = 1. The channel already holds that value, so no
    // event code is queued.
    receive ({ 0xc2, 1 });   // program 1 is what the channel already holds
    EXPECT_EQ (model.programSelection[2], 1);
    EXPECT_EQ (takeEvents().codes.size(), 0);
}

TEST_F (ChannelInputTest, NotesAndPitchBendQueueStateWords)
{
    takeEvents();

    struct Case { Bytes message; int note; int noteState; juce::uint32 word; };
    // A note-on is packed as 90, channel, note and velocity. A note-on with velocity 0 and a true
    // note-off both become 80 with the low byte cleared. Pitch bend is LSB + 128 * MSB: 00 40
    // gives 64 * 128 = 8192, and 7F 7F gives 16383.
    const Case cases[] {
        { { 0x93, 60, 100 }, 60, 1, (0x90u << 24) + (3u << 16) + (60u << 8) + 100u },
        { { 0x93, 60, 0 }, 60, 0, (0x80u << 24) + (3u << 16) + (60u << 8) },
        { { 0x94, 61, 90 }, 61, 1, (0x90u << 24) + (4u << 16) + (61u << 8) + 90u },
        { { 0x84, 61, 64 }, 61, 0, (0x80u << 24) + (4u << 16) + (61u << 8) },
        { { 0xe7, 0x00, 0x40 }, -1, 0, (0xe0u << 24) + (7u << 16) + 8192u },
        { { 0xe0, 0x7f, 0x7f }, -1, 0, (0xe0u << 24) + 16383u },
    };

    for (const auto& c : cases)
    {
        receive (c.message);
        if (c.note >= 0)
        {
            EXPECT_EQ (model.noteTable[c.note], c.noteState);
        }
        const auto events = takeEvents();
        // ASSERT rather than EXPECT, because `states[0]` is read on the next line.
        ASSERT_EQ (events.states.size(), 1);
        EXPECT_EQ ((juce::uint32) events.states[0], c.word);
    }
}

TEST_F (ChannelInputTest, AllNotesOffClearsEveryNoteAndQueuesNothing)
{
    // Notes on channels 0 and 10, while the all-notes-off below is sent on channel 3.
    receive ({ 0x90, 60, 100 });
    receive ({ 0x9a, 20, 100 });
    takeEvents();

    receive ({ 0xb3, 123, 0 });

    // A single controller 123 on channel 3 clears notes of every channel: afterwards no entry in
    // the note table still holds 1.
    EXPECT_EQ (model.noteTable.indexOf (1), -1);
    const auto events = takeEvents();
    EXPECT_EQ (events.states.size(), 0);
    EXPECT_EQ (events.codes.size(), 0);
}

//==============================================================================
namespace
{
    // A model that records what reaches its message-thread entry.
    class RecordingModel : public MidiCntrState
    {
    public:
        using MidiCntrState::MidiCntrState;

        void processIncomingMessage (const juce::MidiMessage& message) override
        {
            // Records a copy of the raw bytes of each delivered message instead of acting on it.
            arrived.push_back ({ message.getRawData(), message.getRawData() + message.getRawDataSize() });
        }

        std::vector<Bytes> arrived;
    };

    class GatheringTest : public ::testing::Test
    {
    protected:
        // Sends the bytes in through the input callback with no source device; this is where
        // system-exclusive pieces are collected.
        void gather (const Bytes& bytes) { model.handleIncomingMidiMessage (nullptr, messageOf (bytes)); }
        // A partial-sysex notification with no data and zero size. It delivers whatever has been
        // gathered so far.
        void flush() { model.handlePartialSysexMessage (nullptr, nullptr, 0, 0.0); }

        std::vector<Bytes> arrived()
        {
            // Delivers the waiting messages to `processIncomingMessage` on this thread, then hands
            // back and clears the record so that each call returns only new arrivals.
            model.processWaitingMessages();
            auto taken = model.arrived;
            model.arrived.clear();
            return taken;
        }

        FakeMidiPortLayer ports;
        // `ports` is declared before `model`, so the port layer exists by the time the model is
        // constructed on it.
        RecordingModel model { ports };
    };
}

TEST_F (GatheringTest, CompletesSystemExclusiveFromItsPieces)
{
    struct Case
    {
        const char* name;
        std::vector<Bytes> pieces;
        std::vector<Bytes> expected;
    };

    // Real-time bytes F8, FE and FA inside a message are dropped. A D3 status inside one is kept
    // as data. A message with no F0 start, or D3/A3 outside a message, yields nothing. A new F0
    // throws away the earlier partial message, and a channel message arriving mid-gather is
    // delivered at once while gathering continues.
    const Case cases[] {
        { "whole", { hexBytes ("F0 07 46 07 00 04 F7") }, { hexBytes ("F0 07 46 07 00 04 F7") } },
        { "split", { hexBytes ("F0 07 46 07"), hexBytes ("00 04 01 F7") }, { hexBytes ("F0 07 46 07 00 04 01 F7") } },
        { "real-time inside", { hexBytes ("F0 07 46 F8 07 00"), hexBytes ("FE"), hexBytes ("04 01 FA F7") },
                              { hexBytes ("F0 07 46 07 00 04 01 F7") } },
        { "pressure continues", { hexBytes ("F0 07"), hexBytes ("D3 05") , hexBytes ("F7") },
                                { hexBytes ("F0 07 D3 05 F7") } },
        { "pressure alone is ignored", { hexBytes ("D3 05"), hexBytes ("A3 40 10") }, {} },
        { "piece without a beginning", { hexBytes ("00 04 01 F7") }, {} },
        { "new F0 restarts", { hexBytes ("F0 01 02"), hexBytes ("F0 07 46 07 F7") }, { hexBytes ("F0 07 46 07 F7") } },
        { "channel message between pieces", { hexBytes ("F0 07 46"), hexBytes ("90 40 64"), hexBytes ("07 00 F7") },
                                            { hexBytes ("90 40 64"), hexBytes ("F0 07 46 07 00 F7") } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Emptying the buffer keeps one case's leftover bytes out of the next case.
        model.sysexGather.clear();

        for (const auto& piece : c.pieces)
            gather (piece);

        EXPECT_EQ (arrived(), c.expected);
        // A completed message must leave the buffer empty; cases that deliver nothing are allowed
        // to leave bytes in it.
        EXPECT_TRUE (model.sysexGather.isEmpty() || c.expected.empty());
    }
}

TEST_F (GatheringTest, OverlongOrEndlessMessageIsDroppedWholeWithItsRemainingPieces)
{
    // Fills the buffer to 10 bytes below the cap, so the 20-byte piece after it pushes the message
    // past the limit.
    Bytes big (MidiCntrState::maximumSysexSize - 10, 0x11);
    big[0] = 0xf0;
    gather (big);
    gather (Bytes (20, 0x22));       // past the cap: dropped

    // A message that never ends: megabytes more of it keep the buffer empty.
    const Bytes piece (4096, 0x33);
    // 2500 pieces of 4096 bytes, about 10 MB in all. The buffer has to stay empty after every
    // piece, not only at the end.
    for (int i = 0; i < 2500; ++i)
    {
        gather (piece);
        ASSERT_TRUE (model.sysexGather.isEmpty()) << i;
    }

    flush();
    // Even after the flush, the tail of the dropped message up to F7 is discarded rather than
    // delivered.
    gather (hexBytes ("33 33 33 F7")); // the rest of it: ignored

    EXPECT_TRUE (arrived().empty());
    EXPECT_TRUE (model.sysexGather.isEmpty());

    // A fresh F0 message afterwards is gathered and delivered normally.
    gather (hexBytes ("F0 07 46 07 F7"));
    EXPECT_EQ (arrived(), (std::vector<Bytes> { hexBytes ("F0 07 46 07 F7") }));
}

TEST_F (GatheringTest, PartialNotificationFlushesTheBytesAsTheyAre)
{
    gather (hexBytes ("F0 07 46 07 00 5A"));
    model.busy = true;  // the flush does not look at busy
    flush();

    EXPECT_EQ (arrived(), (std::vector<Bytes> { hexBytes ("F0 07 46 07 00 5A") }));
    EXPECT_TRUE (model.sysexGather.isEmpty());

    // With nothing gathered, a second flush delivers nothing at all.
    flush();
    EXPECT_TRUE (arrived().empty());
}

TEST_F (GatheringTest, BusyDropsEverythingThatArrives)
{
    // While `busy` is set, both a channel message and a complete system-exclusive message are
    // dropped as they arrive. Clearing `busy` before collecting shows that nothing was queued.
    model.busy = true;
    gather (hexBytes ("90 40 64"));
    gather (hexBytes ("F0 07 46 07 F7"));
    model.busy = false;

    EXPECT_TRUE (arrived().empty());
}
