// The parameter setters, the device mode with its quiet period, re-applying
// the stored state and following the instrument's channel programs.
#include "ModelFixture.h"
#include "support/MessageLoop.h"

namespace
{
    // Setup and device mode rows, as the setters and reapply tests below use them.
    constexpr int setupRow = 2304;
    constexpr int modeRow = 2305;

    // Column 11 of each channel's rows holds that channel's program.
    int programRow (int channel) { return ParameterTable::channelParameterRow (channel, 11); }

    class SettersTest : public ModelTest
    {
    protected:
        // Builds FX chains 2, 7 and 9, each with one control named after its id, and program 300
        // named "Three Hundred". It then opens the output and drains events, so each test starts
        // with an empty event list.
        void SetUp() override
        {
            fixtures::FxChainShape chain;
            chain.entries = { { 0x0101, 1 } };
            std::map<int, juce::MemoryBlock> chains;
            for (int id : { 2, 7, 9 })
            {
                chain.controls = { { id, 0, "FX Chain " + juce::String (id) } };  // a list of 20 bytes or more
                chains[id] = fixtures::buildFxChain (chain).bytes;
            }

            fixtures::ProgramShape program;
            program.name = "Three Hundred";
            loadFixtureBank (*model->store.programBank, 138, { { 300, fixtures::buildProgram (program).bytes } });
            loadFixtureBank (*model->store.fxChainBank, 156, chains);
            openOutput();
            model->takeEvents (states, codes);
        }

        // What the row's sender puts on the wire for the value.
        Bytes wireOf (int row, int value)
        {
            // Returns only the bytes this call appended, so earlier traffic in the port log does
            // not matter. The call itself adds to the log, which is why callers clear it
            // afterwards.
            const auto before = ports.sentBytes();
            model->sendParameter (row, value);
            const auto after = ports.sentBytes();
            return { after.begin() + (std::ptrdiff_t) before.size(), after.end() };
        }

        // Returns everything sent so far and empties the port log.
        Bytes sentAndClear()
        {
            auto bytes = ports.sentBytes();
            ports.clearSent();
            return bytes;
        }

        void drain() { model->takeEvents (states, codes); }

        juce::Array<int> states;
        juce::Array<EventCode> codes;
    };

    // Joins the parts in the given order; empty parts add nothing.
    Bytes concat (std::initializer_list<Bytes> parts)
    {
        Bytes all;
        for (const auto& part : parts)
            all.insert (all.end(), part.begin(), part.end());
        return all;
    }
}

TEST_F (SettersTest, EachSendKindAppliesStoresSendsAndAnnounces)
{
    // A program row loads the program; the load writes the rows itself.
    model->setParameterValue (programRow (3), 300, true);
    EXPECT_EQ (model->store.programEdits[3]->getName().trim(), "Three Hundred");
    EXPECT_EQ (value (programRow (3)), 300);
    EXPECT_EQ (value (ParameterTable::channelParameterRow (3, 14)), 2);
    const auto programWire = sentAndClear();
    // Comparing against the row's own sender avoids hard-coding the byte format here.
    EXPECT_EQ (programWire, wireOf (programRow (3), 300));
    // Clearing is needed because wireOf sent the expected bytes itself.
    ports.clearSent();

    // An FX chain row re-applies the chains with the other two from the table.
    model->parameterTable.setValue (0, 2);
    model->parameterTable.setValue (6, 9);
    model->setParameterValue (3, 7, true);
    auto& vpt = *model->store.programEdits[0]->vptData;
    EXPECT_EQ (vpt.insert.names[0], "FX Chain 2");
    EXPECT_EQ (vpt.aux1.names[0], "FX Chain 7");
    EXPECT_EQ (vpt.aux2.names[0], "FX Chain 9");
    EXPECT_EQ (value (3), 7);
    const auto chainWire = sentAndClear();
    EXPECT_EQ (chainWire, wireOf (3, 7));
    ports.clearSent();

    // Any other kind only stores; no range check.
    model->setParameterValue (ParameterTable::channelParameterRow (5, 9), 1000, false);
    EXPECT_EQ (value (ParameterTable::channelParameterRow (5, 9)), 1000);
    EXPECT_TRUE (sent().empty());

    drain();
    // Exactly one event per setter call, in call order, each carrying row and value. The program
    // load's own writes to other rows, such as column 14, are not announced.
    EXPECT_EQ (codes, (juce::Array<EventCode> { makeEventCode (1, programRow (3), 0, 0, 300),
                                                makeEventCode (1, 3, 0, 0, 7),
                                                makeEventCode (1, ParameterTable::channelParameterRow (5, 9), 0, 0, 1000) }));
}

TEST_F (SettersTest, TwinWithoutSendChangesTheModelButSendsNothing)
{
    // The unsent twin still loads program 300 into channel 4.
    model->setParameterValue (programRow (4), 300, false);
    EXPECT_EQ (model->channelPrograms[4], 300);
    EXPECT_TRUE (sent().empty());

    // A program below 1 loads nothing but is still announced (and sent when asked).
    model->setParameterValue (programRow (4), 0, true);
    // Program 0 leaves both channelPrograms[4] and the row at 300, so the row is not overwritten
    // either.
    EXPECT_EQ (model->channelPrograms[4], 300);
    EXPECT_EQ (value (programRow (4)), 300);
    EXPECT_FALSE (sent().empty());

    drain();
    // Two events: one per call, including the one for program 0.
    EXPECT_EQ (codes.size(), 2);
}

TEST_F (SettersTest, RowsOutsideTheTableAreIgnored)
{
    // Rows -1, 2314 and 100000 fall outside the table. The whole value array must stay unchanged,
    // with nothing sent and nothing announced.
    const auto before = model->parameterTable.value.getAll();

    for (int row : { -1, 2314, 100000 })
        model->setParameterValue (row, 5, true);

    EXPECT_EQ (model->parameterTable.value.getAll(), before);
    EXPECT_TRUE (sent().empty());
    drain();
    EXPECT_TRUE (codes.isEmpty());
}

TEST_F (SettersTest, DeviceModeStartsTheQuietPeriodAndSetsRow2305)
{
    struct Case { int mode; bool busy; int interval; int row; };
    // Modes 1 and 2 start quiet periods of 2000 ms and 1000 ms and keep their value in row 2305.
    // Modes 0 and 3 start no period, and row 2305 gets 1.
    for (auto c : { Case { 1, true, 2000, 1 }, Case { 2, true, 1000, 2 }, Case { 0, false, 0, 1 }, Case { 3, false, 0, 1 } })
    {
        SCOPED_TRACE (c.mode);
        // Firing the timer first ends any quiet period left by the previous case, so every case
        // starts not busy.
        model->timerCallback();
        ports.clearSent();

        model->setDeviceMode (c.mode);
        EXPECT_EQ (model->busy.load(), c.busy);
        // The interval is read only while the timer runs, and counts as 0 otherwise.
        EXPECT_EQ (model->isTimerRunning() ? model->getTimerInterval() : 0, c.interval);
        EXPECT_EQ (model->store.deviceMode, c.mode);
        EXPECT_EQ (value (modeRow), c.row);
        const auto wire = sentAndClear();
        EXPECT_EQ (wire, wireOf (modeRow, c.row));
    }

    // A second switch restarts the period with its own length; the first
    // firing ends it, and incoming messages count again.
    model->setDeviceMode (1);
    // Switching to 2 right after 1 replaces the 2000 ms interval with 1000 ms.
    model->setDeviceMode (2);
    EXPECT_EQ (model->getTimerInterval(), 1000);

    const auto started = juce::Time::getMillisecondCounter();
    // Pumps the message loop for up to 3000 ms until busy clears. At least 900 ms must pass, which
    // leaves slack on the 1000 ms timer.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return ! model->busy.load(); }, 3000));
    EXPECT_GE (juce::Time::getMillisecondCounter() - started, 900u);
    EXPECT_FALSE (model->isTimerRunning());
}

TEST_F (SettersTest, ReapplySendsModeSetupAndProgramsInOrder)
{
    // Builds the expected wire for all 16 program rows from their current values. Building it
    // sends bytes too, so the port log is cleared afterwards.
    const auto programsWire = [this]
    {
        Bytes all;
        for (int z = 0; z < 16; ++z)
        {
            const auto one = wireOf (programRow (z), value (programRow (z)));
            all.insert (all.end(), one.begin(), one.end());
        }
        return all;
    };

    struct Case { int storedMode; int modeAfter; bool switched; bool setupSent; };
    // Stored mode 0 becomes 1 and switches without a setup; 2 switches and also sends setup 12; 5
    // is left as it is with no switch and no setup.
    for (auto c : { Case { 0, 1, true, false }, Case { 2, 2, true, true }, Case { 5, 5, false, false } })
    {
        SCOPED_TRACE (c.storedMode);
        model->timerCallback();
        model->parameterTable.setValue (modeRow, c.storedMode);
        model->parameterTable.setValue (setupRow, 12);
        ports.clearSent();
        drain();

        model->reapplyDeviceState();
        const auto wire = sentAndClear();

        EXPECT_EQ (value (modeRow), c.modeAfter);
        EXPECT_EQ (model->busy.load(), c.switched);
        // The expected order is mode, then setup, then the 16 programs from channel 0 upward.
        const auto expected = concat ({ c.switched ? wireOf (modeRow, c.modeAfter) : Bytes(),
                                        c.setupSent ? wireOf (setupRow, 12) : Bytes(),
                                        programsWire() });
        ports.clearSent();
        EXPECT_EQ (wire, expected);

        drain();
        EXPECT_EQ (states.getLast(), 0x0b000000);
        // Event count traced: mode 0 gives 1 + 16 = 17, mode 2 gives 1 + 1 + 16 = 18, and mode 5
        // gives 16.
        EXPECT_EQ (codes.size(), (c.switched ? 1 : 0) + (c.setupSent ? 1 : 0) + 16);
    }
}

TEST_F (SettersTest, SyncFollowsTheInstrumentWithoutEcho)
{
    auto& part = model->store.master->parts[3];

    // Channel z's program is the 16-bit word at byte 8z + 2. It is written only while 8z + 4 fits
    // in the block; unlisted channels get 1.
    const auto instrumentBlock = [] (int size, std::map<int, int> programs)
    {
        juce::MemoryBlock block ((size_t) size, true);
        for (int z = 0; z < 16 && 8 * z + 4 <= size; ++z)
            setWord (block, 8 * z + 2, programs.count (z) != 0 ? programs[z] : 1);
        return block;
    };

    // Everything equal (row value 0 counts as 1): nothing happens.
    model->parameterTable.setValue (programRow (6), 0);
    // 128 bytes cover all 16 records at program 1, and row 6's stored 0 matches 1, so nothing
    // differs.
    part = instrumentBlock (128, {});
    model->syncChannelPrograms();
    drain();
    EXPECT_TRUE (codes.isEmpty());

    // A differing word goes through the twin, unsent.
    part = instrumentBlock (128, { { 4, 300 } });
    model->syncChannelPrograms();
    EXPECT_EQ (model->channelPrograms[4], 300);
    EXPECT_TRUE (sent().empty());
    drain();
    EXPECT_EQ (codes, (juce::Array<EventCode> { makeEventCode (1, programRow (4), 0, 0, 300) }));

    // A short block: only channels whose 8-byte record is wholly inside.
    part = instrumentBlock (20, { { 0, 300 }, { 1, 300 }, { 2, 300 } });
    // With 20 bytes, channel 1's record ends at 16 and is read. Channel 2's record would end at
    // 24, past 20, so it stays 1 even though the block holds 300 at byte 18.
    model->syncChannelPrograms();
    EXPECT_EQ (model->channelPrograms[1], 300);
    EXPECT_EQ (model->channelPrograms[2], 1);
    EXPECT_EQ (value (programRow (4)), 300);  // outside the block: untouched

    // An emptied block must change nothing and announce nothing.
    part.reset();
    drain();
    model->syncChannelPrograms();
    drain();
    EXPECT_TRUE (codes.isEmpty());
}
