// The hand-off between the MIDI input thread and the message thread: a burst
// of incoming messages while the message thread drains the queues and posts.
#include "ModelFixture.h"
#include "support/MessageLoop.h"

#include <thread>

namespace
{
    // Records what reaches the message-thread entry and announces each message
    // as a state event, as the input handlers do.
    class RecordingModel : public MidiCntrState
    {
    public:
        using MidiCntrState::MidiCntrState;

        // Runs for each message taken from the inbox. Any call made off the message thread is
        // counted, and each message's sequence number is kept and echoed as a note-on state word.
        void processIncomingMessage (const juce::MidiMessage& message) override
        {
            if (! juce::MessageManager::getInstance()->isThisTheMessageThread())
                ++offThread;

            processed.push_back (sequenceOf (message));
            postStateEvent (0x90, 0, message.getNoteNumber(), message.getVelocity());
        }

        // Packs a sequence number into a note-on, with the bits above 7 in the note number and the
        // low 7 in the velocity. So 300 becomes note 2, velocity 44, and sequenceOf rebuilds (2 <<
        // 7) | 44 = 300; sequences must stay under 16384.
        static juce::MidiMessage messageFor (int sequence)
        {
            return juce::MidiMessage::noteOn (1, sequence >> 7, (juce::uint8) (sequence & 0x7f));
        }

        static int sequenceOf (const juce::MidiMessage& message)
        {
            return (message.getNoteNumber() << 7) | message.getVelocity();
        }

        std::vector<int> processed;
        int offThread = 0;
    };

    // The main component's part: each call schedules one drain on the message thread.
    class DrainingListener : public stateListener, private juce::AsyncUpdater
    {
    public:
        // Registers itself when built. The destructor removes it before cancelling, so no new
        // trigger follows the cancelled update.
        explicit DrainingListener (MidiCntrState& m) : model (m) { model.addStateListener (this); }
        ~DrainingListener() override { model.removeStateListener (this); cancelPendingUpdate(); }

        // May be called from the input thread; several calls made before the message thread runs
        // fold into one pending drain.
        void stateChanged() override { triggerAsyncUpdate(); }

        // Appends whatever both queues hold, so the totals across every drain keep the posting
        // order.
        void drainNow()
        {
            juce::Array<int> states;
            juce::Array<EventCode> codes;
            model.takeEvents (states, codes);
            allStates.addArray (states);
            allCodes.addArray (codes);
        }

        juce::Array<int> allStates;
        juce::Array<EventCode> allCodes;

    private:
        void handleAsyncUpdate() override { drainNow(); }

        MidiCntrState& model;
    };
}

TEST (ModelThreads, BurstFromTheInputThreadIsHandledOnceInOrderAndEveryWordDrainedOnce)
{
    TempHome home;
    FakeMidiPortLayer ports;
    RecordingModel model (ports);
    DrainingListener listener (model);

    // Velocity 0 would read back as a note-off; sequences skip the multiples of 128.
    std::vector<int> sequence;
    // The loop runs until 3000 values are kept, so the last value is a little above 3000 and fits
    // in the 14 bits messageFor can carry.
    for (int i = 1; sequence.size() < 3000; ++i)
        if ((i & 0x7f) != 0)
            sequence.push_back (i);

    constexpr int controllerWords = 500;
    constexpr int parameterWords = 400;

    // The input thread delivers every message. For the first 500 it also posts a controller word
    // whose value is the index masked to 7 bits.
    std::thread input ([&]
    {
        for (size_t i = 0; i < sequence.size(); ++i)
        {
            model.handleIncomingMidiMessage (nullptr, RecordingModel::messageFor (sequence[i]));

            // The input thread also appends words directly.
            if (i < (size_t) controllerWords)
                model.postControllerEvent (1, 7, (int) i & 0x7f);
        }
    });

    // Meanwhile the message thread posts, drains and processes.
    for (int i = 0; i < parameterWords; ++i)
    {
        model.postParameterEvent (i, i);
        if (i % 50 == 0)
            MessageLoop::pump (1);
    }

    input.join();
    // After the join, pump until every message is processed, then pump once more and drain
    // directly so that no word is left queued.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return model.processed.size() >= sequence.size(); }, 10000));
    MessageLoop::pump (20);
    listener.drainNow();

    EXPECT_EQ (model.processed, sequence);
    EXPECT_EQ (model.offThread, 0);
    EXPECT_EQ (model.getDroppedMessageCount(), 0);

    std::vector<int> noteWords, controllerValues;
    for (auto word : listener.allStates)
    {
        // Note words give back the sequence from their two data bytes; controller words carry
        // their value in the low 7 bits.
        if (((juce::uint32) word >> 24) == 0x90)
            noteWords.push_back (((word >> 8) & 0x7f) << 7 | (word & 0x7f));
        else if (((juce::uint32) word >> 24) == 0xb0)
            controllerValues.push_back (word & 0x7f);
    }

    EXPECT_EQ (noteWords, sequence);
    ASSERT_EQ ((int) controllerValues.size(), controllerWords);
    for (int i = 0; i < controllerWords; ++i)
        ASSERT_EQ (controllerValues[(size_t) i], i & 0x7f);

    ASSERT_EQ (listener.allCodes.size(), parameterWords);
    for (int i = 0; i < parameterWords; ++i)
        ASSERT_EQ (listener.allCodes[i], makeEventCode (1, i, 0, 0, i));
}

TEST (ModelThreads, BusyDropsAndAFullInboxCountsWhatItDrops)
{
    TempHome home;
    FakeMidiPortLayer ports;
    RecordingModel model (ports);

    // A message that arrives while busy is dropped without adding to the drop count.
    model.busy = true;
    model.handleIncomingMidiMessage (nullptr, RecordingModel::messageFor (1));
    model.busy = false;
    model.processWaitingMessages();
    EXPECT_TRUE (model.processed.empty());
    EXPECT_EQ (model.getDroppedMessageCount(), 0);

    const int extra = 10;
    // With nothing processed, the inbox fills to its capacity, and each of the 10 messages beyond
    // it is counted as dropped.
    for (int i = 0; i < IncomingMidiInbox::capacity + extra; ++i)
        model.handleIncomingMidiMessage (nullptr, RecordingModel::messageFor (1 + (i % 100)));

    EXPECT_EQ (model.getDroppedMessageCount(), extra);
    model.processWaitingMessages();
    EXPECT_EQ ((int) model.processed.size(), IncomingMidiInbox::capacity);

    // A complete system-exclusive message arrives whole and in turn.
    model.processed.clear();
    const juce::uint8 sysex[] { 0x07, 0x46, 0x07, 0x00, 0x05 };
    model.handleIncomingMidiMessage (nullptr, juce::MidiMessage::createSysExMessage (sysex, (int) sizeof (sysex)));
    model.handleIncomingMidiMessage (nullptr, RecordingModel::messageFor (5));
    model.processWaitingMessages();
    EXPECT_EQ (model.processed.size(), 2u);
}
