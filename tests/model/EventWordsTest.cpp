// Event words, the model's two queues and its state listeners.
#include "ModelFixture.h"

namespace
{
    // Holds one event code split back into its five fields, in the order makeEventCode takes them.
    struct Fields
    {
        int type, aux, number, channel, value;
    };

    // Reverses the packing: the type from bit 48 up, aux from bits 32-47, a 12-bit number from
    // bits 20-31, a 4-bit channel from bits 16-19, and the low 16 bits read as signed, so 0xffff
    // comes back as -1.
    Fields fieldsOf (EventCode word)
    {
        return { (int) (word >> 48), (int) ((word >> 32) & 0xffff), (int) ((word >> 20) & 0xfff),
                 (int) ((word >> 16) & 0xf), (int) (juce::int16) (word & 0xffff) };
    }

    struct Drained
    {
        juce::Array<int> states;
        juce::Array<EventCode> codes;
    };

    // Takes both queues in one call, so each test sees the state words and the event codes side by
    // side.
    Drained drain (MidiCntrState& model)
    {
        Drained drained;
        model.takeEvents (drained.states, drained.codes);
        return drained;
    }
}

TEST (EventCodes, FieldsAreAddedIntoTheirBits)
{
    struct Case { Fields in; EventCode expected; };
    const Case cases[] {
        { { 1, 2305, 0, 0, 2 },        0x0001090100000002ull },
        { { 7, 12, 300, 5, -1 },       0x0007000c12c5ffffull },
        { { 0, 0, 2047, 15, -32768 },  0x000000007fff8000ull },
        { { 3, 65535, 1, 0, 65535 },   0x0003ffff0010ffffull },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.in.number);
        // In the second case, number 300 is 0x12c, which shifted by 20 gives 0x12c00000. Channel 5
        // at bit 16 adds 0x50000. The value -1 keeps only its low 16 bits, 0xffff, and borrows
        // nothing from the fields above.
        const auto word = makeEventCode (c.in.type, c.in.aux, c.in.number, c.in.channel, c.in.value);
        EXPECT_EQ (word, c.expected);

        const auto back = fieldsOf (word);
        EXPECT_EQ (back.type, c.in.type);
        EXPECT_EQ (back.aux, c.in.aux);
        EXPECT_EQ (back.number, c.in.number);
        EXPECT_EQ (back.channel, c.in.channel);
        // A posted 65535 reads back as -1, so the expected value goes through the same 16-bit
        // signed cast.
        EXPECT_EQ (back.value, (int) (juce::int16) c.in.value);
    }

    // A number of 2048 sets bit 31 of the signed middle term: widened, it
    // borrows from aux and type, as every sender's sum does.
    EXPECT_EQ (makeEventCode (1, 5, 2048, 0, 0), 0x0001000480000000ull);
}

TEST_F (ModelTest, ParameterEventsCarryRowAndValue)
{
    struct Case { int row; int value; EventCode expected; };
    const Case cases[] {
        { 2305, 2,       0x0001090100000002ull },
        { 11, -1,        0x0001000b0000ffffull },
        { 0, 70000,      0x0001000000001170ull },  // only the low 16 bits travel
        { 65536, 1,      0x0002000000000001ull },  // the row's bit 16 adds to the type
        { -1, 0,         0x0000ffff00000000ull },   // all-ones row bits, the carry of type 1 lost
    };

    // Each row goes into the aux bits of a type-1 code, as the drained word for row 2304 later
    // confirms; a row of 65536 or more carries into the type field.
    for (const auto& c : cases)
        model->postParameterEvent (c.row, c.value);

    const auto drained = drain (*model);
    ASSERT_EQ (drained.codes.size(), (int) std::size (cases));
    // Parameter events use only the code queue, so the state-word queue stays empty.
    EXPECT_TRUE (drained.states.isEmpty());

    for (int i = 0; i < (int) std::size (cases); ++i)
        EXPECT_EQ (drained.codes[i], cases[i].expected) << "case " << i;

    // Case 1 stored 0xffff in the value field, and fieldsOf reads it back as the -1 that was
    // posted.
    EXPECT_EQ (fieldsOf (drained.codes[1]).value, -1);
}

TEST_F (ModelTest, StateEventsPackStatusChannelAndDataBytes)
{
    // A state word packs the status into the top byte, then the channel, the first data byte and
    // the second: 0x90, 3, 60, 100 becomes 0x90033c64.
    model->postStateEvent (0x90, 3, 60, 100);
    model->postStateEvent (0xe0, 0x1ff, 0x3f, 0xff);  // the channel is cut to a byte
    model->postStateEvent (11, 0, 0, 0);
    // A controller event is a state word with status 0xb0, then the channel, the controller number
    // and the value: (2, 1, 64) becomes 0xb0020140.
    model->postControllerEvent (2, 1, 64);
    model->postControllerEvent (0, 127, 0);

    const auto drained = drain (*model);
    // Words at or above 0x80000000 are held as negative ints, hence the casts from unsigned
    // literals.
    const int expected[] { (int) 0x90033c64u, (int) 0xe0ff3fffu, 0x0b000000, (int) 0xb0020140u, (int) 0xb0007f00u };
    ASSERT_EQ (drained.states.size(), (int) std::size (expected));

    for (int i = 0; i < (int) std::size (expected); ++i)
        EXPECT_EQ (drained.states[i], expected[i]) << "word " << i;

    EXPECT_TRUE (drained.codes.isEmpty());
}

TEST_F (ModelTest, ControllerAbove127QueuesNothingAndCallsNoOne)
{
    // The listener is attached only to show that a refused controller neither queues a word nor
    // notifies anyone.
    std::vector<CountingListener*> order;
    CountingListener listener (order);
    model->addStateListener (&listener);

    model->postControllerEvent (0, 128, 1);
    model->postControllerEvent (0, -1, 1);  // huge when taken as unsigned

    EXPECT_EQ (listener.calls, 0);
    EXPECT_TRUE (drain (*model).states.isEmpty());
    model->removeStateListener (&listener);
}

TEST_F (ModelTest, ListenersAreCalledNewestFirstOncePerPost)
{
    std::vector<CountingListener*> order;
    CountingListener first (order), second (order), third (order);

    // Adding first again leaves it in its first place, so the post reaches third, second, first,
    // and first is not made newest.
    model->addStateListener (&first);
    model->addStateListener (&second);
    model->addStateListener (&first);   // already there: stays one entry
    model->addStateListener (&third);
    EXPECT_EQ (model->stateListeners.size(), 3);

    model->postStateEvent (0x80, 0, 60, 0);
    EXPECT_EQ (order, (std::vector<CountingListener*> { &third, &second, &first }));

    // Removing one that is not there changes nothing; removing one leaves the order.
    order.clear();
    CountingListener stranger (order);
    model->removeStateListener (&stranger);
    model->removeStateListener (&second);
    // A parameter event notifies listeners just as a state event does; second, now removed, keeps
    // its one call from the first post.
    model->postParameterEvent (1, 1);
    EXPECT_EQ (order, (std::vector<CountingListener*> { &third, &first }));
    EXPECT_EQ (second.calls, 1);

    model->removeStateListener (&third);
    model->removeStateListener (&first);
    EXPECT_EQ (model->stateListeners.size(), 0);
}

TEST_F (ModelTest, WordsQueueWithoutListenersAndDrainOnce)
{
    // No listener is attached, yet the words still queue, and each queue keeps its own posting
    // order.
    model->postStateEvent (4, 0, 0, 0);
    model->postParameterEvent (2304, 7);
    model->postStateEvent (3, 0, 0, 0);

    auto drained = drain (*model);
    EXPECT_EQ (drained.states, (juce::Array<int> { 0x04000000, 0x03000000 }));
    EXPECT_EQ (drained.codes, (juce::Array<EventCode> { makeEventCode (1, 2304, 0, 0, 7) }));

    // Emptied in the same step: the next drain sees only what came after.
    model->postStateEvent (0x90, 0, 1, 1);
    drained = drain (*model);
    EXPECT_EQ (drained.states.size(), 1);
    EXPECT_TRUE (drained.codes.isEmpty());
    EXPECT_TRUE (model->stateEvents.isEmpty());
}
