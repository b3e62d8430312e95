// Object transfers end to end: the panel's state machine against the
// simulated instrument, from the first request to the stored records.
#include "SimulatedLink.h"

namespace
{
    class ObjectTransferTest : public SimulatedLinkTest
    {
    protected:
        void SetUp() override
        {
            SimulatedLinkTest::SetUp();
            // The panel is given the model. The watcher counts how often the cancel button's
            // listener is called, which is how a transfer's end through cancel shows up.
            panel = std::make_unique<ProgBar> (&model, 1024, 700);
            panel->cancelButton->addListener (&watcher);
            model.transferRouting = true;
        }

        void TearDown() override
        {
            // The panel is destroyed before the base tear-down, since it was built with a pointer
            // to the model.
            panel.reset();
            SimulatedLinkTest::TearDown();
        }

        // Sets up a receive range the way a user would, then runs exchange rounds with the
        // simulated instrument.
        void startRange (int type, int first, int last)
        {
            panel->configure (type, ProgBar::receiveMode, 0);
            panel->fromField->setText (juce::String (first), false);
            panel->toField->setText (juce::String (last), false);
            panel->buttonClicked (panel->startButton.get(), ProgBar::buttonId);
            exchange();
        }

        void startSingleProgram (int id)
        {
            panel->configure (138, ProgBar::receiveMode, 1);
            model.requestObject (2, id);
            exchange();
        }

        // The object requests and data requests, as (id) and (offset, length).
        std::vector<juce::String> transferRequests()
        {
            std::vector<juce::String> list;
            for (const auto& m : instrument.getRequests())
            {
                // An object request is 13 bytes with 5A 20 at offsets 5 and 6, and its id is byte
                // 10 + 128 * byte 11. A data request gives its offset and length as three 7-bit
                // groups each. A check request is 0B at offset 5 and 33 at offset 9, with its id
                // high group at byte 6.
                if (m.size() == 13 && m[5] == 0x5a && m[6] == 0x20)
                    list.push_back ("object " + juce::String (m[10] + 128 * m[11]));
                else if (isDataRequest (m))
                    list.push_back ("data " + juce::String (m[12] + 128 * m[13] + 16384 * m[14]) + " "
                                    + juce::String (m[15] + 128 * m[16] + 16384 * m[17]));
                else if (m.size() == 13 && m[5] == 0x0b && m[9] == 0x33)
                    list.push_back ("check " + juce::String (m[7] + 128 * m[6]));
            }
            return list;
        }

        std::unique_ptr<ProgBar> panel;
        CancelWatcher watcher;
    };
}

TEST_F (ObjectTransferTest, SingleProgramComesInChunkByChunkAndIsStoredOnce)
{
    giveModelBank (138, { 4, 5, 6 });
    giveInstrumentObject (138, 5, "Grand Piano", 5000);
    const auto neighbour = recordOf (138, 6);

    startSingleProgram (5);

    // 5000 bytes are requested in 2048-byte chunks: 2048 + 2048 + 904.
    EXPECT_EQ (transferRequests(), (std::vector<juce::String> { "object 5", "data 0 2048", "data 2048 2048", "data 4096 904" }));
    // The stored record is the instrument's data with the name applied by `named`; the
    // neighbouring record 6 is unchanged.
    EXPECT_EQ (recordOf (138, 5), named ("Grand Piano", instrument.banks[138][5].data));
    EXPECT_EQ (recordOf (138, 6), neighbour);
    EXPECT_FALSE (receiver().active);
    EXPECT_EQ (receiver().stopCount, 1);
    EXPECT_EQ (watcher.calls, 0);  // a stored single object ends with the receiver's stop alone
}

TEST_F (ObjectTransferTest, RefusedSingleProgramLosesItsLocalRecordAndEndsTheTransfer)
{
    giveModelBank (138, { 4, 5, 6 });
    instrument.refusedIds = { 5 };

    startSingleProgram (5);

    // A refused object stops after its object request: the local record 5 is removed, record 6 is
    // kept, and the transfer ends through cancel.
    EXPECT_EQ (transferRequests(), (std::vector<juce::String> { "object 5" }));
    EXPECT_EQ (model.store.programBank->bank.getRecordLength (5), 0);
    EXPECT_GT (model.store.programBank->bank.getRecordLength (6), 0);
    EXPECT_FALSE (receiver().active);
    EXPECT_EQ (watcher.calls, 1);
    EXPECT_TRUE (panel->objectName.isEmpty());
}

TEST_F (ObjectTransferTest, SetupRangeWithRefusalMissingIdAndCheckPhase)
{
    giveModelBank (155, { 10, 11, 12, 13 });
    giveModelBank (160, { 10, 11, 12, 13 });
    giveInstrumentObject (155, 10, "Split Strings", 4500);
    giveInstrumentObject (155, 11, "Refused", 100);
    giveInstrumentObject (155, 13, "Pad Layer", 300);
    instrument.refusedIds = { 11 };

    const auto infoOf = [] (const juce::String& text)
    {
        // The check reply is ten zero bytes with byte 8 set to 1, then the text, then one 0x05
        // byte.
        juce::MemoryBlock data (10, true);
        data[8] = 1;
        data.append (text.toRawUTF8(), (size_t) text.length());
        data.append ("\x05", 1);
        return data;
    };
    instrument.setReply (0x0b, 0x20, 0x33, 0, infoOf ("Strings left"), 10);
    instrument.setReply (0x0b, 0x20, 0x33, 0, infoOf ("Pad right"), 13);

    startRange (155, 10, 13);

    // Id 10 comes in as 2048 + 2048 + 404. Id 11 is refused and id 12 is missing, so each gets
    // only its object request. Id 13 comes in one 300-byte chunk. Checks follow only for the two
    // stored ids.
    EXPECT_EQ (transferRequests(), (std::vector<juce::String> {
        "object 10", "data 0 2048", "data 2048 2048", "data 4096 404",
        "object 11", "object 12", "object 13", "data 0 300",
        "check 10", "check 13" }));

    auto& setups = model.store.setupBank->bank;
    EXPECT_EQ (recordOf (155, 10), named ("Split Strings", instrument.banks[155][10].data));
    // The refused id and the id the instrument lacks both lose their local records.
    EXPECT_EQ (setups.getRecordLength (11), 0);
    EXPECT_EQ (setups.getRecordLength (12), 0);
    EXPECT_EQ (recordOf (155, 13), named ("Pad Layer", instrument.banks[155][13].data));

    EXPECT_EQ (model.store.setupInfoBank.getEntryName (10), "Strings left");
    EXPECT_EQ (model.store.setupInfoBank.getEntryName (13), "Pad right");

    EXPECT_EQ (watcher.calls, 1);
    EXPECT_FALSE (receiver().active);
    EXPECT_EQ (panel->statusLabel->getText(), "Receiving ID#: 13");
}

TEST_F (ObjectTransferTest, RefusalInRangeShowsCheckingAndMovesOn)
{
    giveModelBank (138, { 4096, 4097, 4098 });
    giveInstrumentObject (138, 4096, "One", 100);
    giveInstrumentObject (138, 4098, "Three", 100);
    instrument.refusedIds = { 4097 };

    panel->configure (138, ProgBar::receiveMode, 0);
    panel->fromField->setText ("4096", false);
    panel->toField->setText ("4098", false);
    // A silent instrument answers nothing, so the test can deliver each reply by hand and control
    // what the receiver sees.
    instrument.faults.silent = true;  // hold the exchange after the first request
    panel->startTransfer();
    instrument.faults.silent = false;

    // The refusal of 4097 arrives as the answer to its request.
    instrument.sendToEditor (V5310Simulator::makeObjectHeader (138, 4096, 100, "One"));
    exchange (1);
    // The current id is set by hand, so the refusal built next arrives as the answer to 4097's
    // request.
    receiver().currentId = 4097;
    instrument.sendToEditor (V5310Simulator::makeTransferMessage (3, 138, 4097));
    model.processWaitingMessages();
    // Silence again before dispatching, so the request for 4098 gets no answer and the status
    // stays on the refusal.
    instrument.faults.silent = true;
    receiver().dispatchPendingMessages();

    EXPECT_EQ (model.store.programBank->bank.getRecordLength (4097), 0);
    EXPECT_EQ (receiver().currentId, 4098);
    EXPECT_EQ (panel->statusLabel->getText(), "Checking...  ID#: 4097");
}

TEST_F (ObjectTransferTest, EmptyObjectMovesToTheNextId)
{
    giveModelBank (138, { 1, 2, 3 });
    for (int id : { 1, 2, 3 })
        giveInstrumentObject (138, id, "P", 50);
    // Every object request is answered with an empty header, so no data requests go out and the
    // bank keeps its bytes.
    instrument.faults.zeroSizeHeaders = true;
    const auto before = model.store.programBank->bank.data;

    startRange (138, 1, 3);

    EXPECT_EQ (transferRequests(), (std::vector<juce::String> { "object 1", "object 2", "object 3" }));
    EXPECT_EQ (model.store.programBank->bank.data, before);
    EXPECT_EQ (watcher.calls, 1);
}

TEST_F (ObjectTransferTest, SilentInstrumentTimesOutAsAFailure)
{
    giveModelBank (138, { 1 });
    instrument.faults.silent = true;
    startRange (138, 1, 5);

    // Traffic has only just happened, so this timer tick is still inside the reply time-out.
    panel->timerCallback();  // not yet: the request has only just gone out
    EXPECT_TRUE (receiver().active);
    EXPECT_EQ (watcher.calls, 0);

    // Moves the last traffic one millisecond past the time-out, so the next tick ends the
    // receiver, calls cancel once and clears `transferRouting`.
    receiver().lastTrafficTime = juce::Time::getMillisecondCounter() - FIFO_Class::replyTimeoutMs - 1;
    panel->timerCallback();

    EXPECT_FALSE (receiver().active);
    EXPECT_EQ (watcher.calls, 1);
    EXPECT_FALSE (model.transferRouting);
    EXPECT_EQ (transferRequests(), (std::vector<juce::String> { "object 1" }));
}

TEST_F (ObjectTransferTest, AllObjectsWalksTenTypesOverTheFieldsRange)
{
    giveModelBank (138, { 4096, 4097 });
    giveModelBank (156, { 4096 });
    giveInstrumentObject (138, 4097, "Prog", 40);
    giveInstrumentObject (156, 4096, "Chain", 40);

    // All-objects mode hides the from-field, so ids start at 4096 and run to the 4097 typed into
    // the to-field.
    panel->configure (ProgBar::allObjectsType, ProgBar::receiveMode, 0);
    EXPECT_FALSE (panel->fromField->isVisible());
    panel->toField->setText ("4097", false);
    panel->startTransfer();
    exchange();

    std::vector<int> typesAsked;
    // For id 4096 the type sits in bytes 8 and 9, which shows the fixed order in which the ten
    // types are walked.
    for (const auto& m : instrument.getRequests())
        if (isObjectRequest (m, 4096))
            typesAsked.push_back (m[8] + 128 * m[9]);

    EXPECT_EQ (typesAsked, (std::vector<int> { 138, 149, 156, 155, 133, 158, 103, 163, 164, 112 }));
    EXPECT_EQ (watcher.calls, 1);
    EXPECT_EQ (recordOf (138, 4097), named ("Prog", instrument.banks[138][4097].data));
    EXPECT_EQ (recordOf (156, 4096), named ("Chain", instrument.banks[156][4096].data));
    // Id 4096 of type 138 is missing on the instrument, so its local record is removed.
    EXPECT_EQ (model.store.programBank->bank.getRecordLength (4096), 0);  // not on the instrument
}

TEST_F (ObjectTransferTest, AlgorithmsAreStoredWithoutName)
{
    giveModelBank (149, { 7 });
    giveInstrumentObject (149, 7, "Alg", 64);

    startRange (149, 7, 7);

    // Type 149 is stored as its raw data, without a name.
    EXPECT_EQ (recordOf (149, 7), instrument.banks[149][7].data);
}

// However a range ends, the bank holds exactly what storing each record as
// it came, and removing each refused one, would have made of it.
TEST_F (ObjectTransferTest, RangeLeavesTheBankAsStoringEachRecordInTurnWould)
{
    struct Case
    {
        const char* name;
        int rounds;   // exchange rounds before CANCEL; 0 runs the range to its end
    };

    const Case cases[] { { "whole range", 0 }, { "cancelled midway", 7 } };

    for (auto& test : cases)
    {
        SCOPED_TRACE (test.name);
        giveModelBank (138, { 1, 2, 3, 4, 5, 6, 7, 8 }, 300);
        // Ids 5 and 7 are missing on the instrument, so they must end up removed. The sizes cover
        // one chunk, an exact chunk boundary case and more than two chunks.
        const std::map<int, int> sizes { { 1, 900 }, { 2, 40 }, { 3, 2500 }, { 4, 301 }, { 6, 120 }, { 8, 4400 } };
        instrument.banks[138].clear();
        for (auto [id, size] : sizes)
            giveInstrumentObject (138, id, "Got " + juce::String (id), size);

        // A copy of the bank before the transfer, replayed below into what the range should leave.
        auto expected = model.store.programBank->bank;

        panel->configure (138, ProgBar::receiveMode, 0);
        panel->fromField->setText ("1", false);
        panel->toField->setText ("8", false);
        panel->startTransfer();
        // 100000 rounds is far more than eight ids need, so the range runs to its end.
        exchange (test.rounds > 0 ? test.rounds : 100000);

        // After a cancel, the receiver's current id is the first id not received. A whole range
        // ends past id 8, so 9 is used.
        const auto firstNotReceived = test.rounds > 0 ? receiver().currentId : 9;
        panel->cancelButton->buttonClicked (panel->cancelButton->getInnerButton());

        // Records the instrument sent are replaced with their named data, and every other id up to
        // the stop point is removed.
        for (int id = 1; id < firstNotReceived; ++id)
        {
            if (const auto sent = sizes.find (id); sent != sizes.end())
                expected.replaceRecord (id, named ("Got " + juce::String (id), instrument.banks[138][id].data), nullptr, 0);
            else
                expected.removeRecord (id);
        }

        if (test.rounds > 0)
        {
            // Seven rounds must stop somewhere inside the range, otherwise this case would test
            // nothing the whole-range case does not.
            EXPECT_TRUE (firstNotReceived > 2 && firstNotReceived < 8) << firstNotReceived;
        }

        EXPECT_EQ (model.store.programBank->bank.data, expected.data);
        // Offsets are compared as well as data, so records that are equal but laid out differently
        // would still fail.
        EXPECT_EQ (model.store.programBank->bank.offsets, expected.offsets);
    }
}

//==============================================================================
// What a cable or a confused instrument delivers: the transfer either gets
// the object as sent or leaves the bank alone, and always comes to an end.
TEST_F (ObjectTransferTest, DisturbedRepliesStoreTheObjectOrNothing)
{
    enum Outcome { whole, untouched };

    struct Case
    {
        const char* name;
        std::function<void (V5310Simulator::Faults&)> apply;
        int size;
        Outcome outcome;
    };

    const Case cases[] {
        { "timing clock inside", [] (auto& f) { f.realTimeInside = true; }, 3000, whole },
        { "split in two", [] (auto& f) { f.splitAt = 9; }, 3000, whole },
        { "one byte short of the object", [] (auto& f) { f.chunkShortBy = 1; }, 100, untouched },
        { "five bytes short", [] (auto& f) { f.chunkShortBy = 5; }, 100, untouched },
        { "short chunks never complete", [] (auto& f) { f.chunkShortBy = 5; }, 3000, untouched },
        { "long chunks give their announced bytes", [] (auto& f) { f.chunkLongBy = 3; }, 3000, whole },
        { "wrong maker", [] (auto& f) { f.wrongMaker = true; }, 100, untouched },
        { "truncated", [] (auto& f) { f.truncateRepliesTo = 12; }, 100, untouched },
        { "never ends", [] (auto& f) { f.endless = true; }, 100, untouched },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Faults, requests and the local bank are reset for each case, so one case's damage does
        // not carry into the next.
        instrument.faults = {};
        instrument.clearRequests();
        giveModelBank (138, { 8, 9 });
        giveInstrumentObject (138, 8, "Disturbed", c.size);
        const auto before = model.store.programBank->bank.data;

        c.apply (instrument.faults);
        startSingleProgram (8);
        // Faults are cleared once the transfer has run, so the time-out path below sees a normal
        // instrument.
        instrument.faults = {};

        const auto& sent = instrument.banks[138][8].data;

        switch (c.outcome)
        {
            case whole:
                EXPECT_EQ (recordOf (138, 8), named ("Disturbed", sent));
                break;

            case untouched:
                EXPECT_EQ (model.store.programBank->bank.data, before);
                break;
        }

        // Whatever came, the transfer ends: by itself, or by the time-out.
        if (receiver().active)
        {
            // Forces the reply time-out for any transfer that did not end by itself.
            receiver().lastTrafficTime = juce::Time::getMillisecondCounter() - FIFO_Class::replyTimeoutMs - 1;
            panel->timerCallback();
        }

        EXPECT_FALSE (receiver().active);
        // The time-out clears `transferRouting`, so it is turned back on for the next case.
        model.transferRouting = true;
    }
}

// A chunk that carries one byte fewer than its length field, but all the
// header announced, is kept as it came.
TEST_F (ObjectTransferTest, ChunkOneByteShortOfItsLengthIsStored)
{
    giveModelBank (138, { 8 });
    // A 99-byte object, whose header announces 99 and whose chunk claims 100 bytes while carrying
    // only 99.
    const auto object = objectBytes (99, 1);
    // The simulator answers nothing, and the test sends the header and the chunk itself.
    instrument.faults.silent = true;
    startSingleProgram (8);

    instrument.sendToEditor (V5310Simulator::makeObjectHeader (138, 8, 99, "Short"));
    instrument.sendToEditor (V5310Simulator::makeDataChunk (138, 8, 0, 100, object));
    exchange();

    EXPECT_EQ (recordOf (138, 8), named ("Short", object));
    EXPECT_FALSE (receiver().active);
}

TEST_F (ObjectTransferTest, TransferMessagesOutsideTransferStillReachTheReceiver)
{
    // With routing off, the transfer replies still reach the receiver and the record is stored.
    model.transferRouting = false;
    giveModelBank (138, { 5 });
    giveInstrumentObject (138, 5, "Outside", 30);

    model.requestObject (2, 5);
    exchange();

    EXPECT_EQ (recordOf (138, 5), named ("Outside", instrument.banks[138][5].data));
}
