// The simulated instrument answers from its own thread, as a MIDI input
// does, while the message thread drains the inbox and runs the transfer.
#include "SimulatedLink.h"
#include "support/MessageLoop.h"

TEST_F (SimulatedLinkTest, RangeTransferRunsWhileTheInstrumentAnswersFromItsThread)
{
    constexpr int first = 4096, last = 4111;
    std::initializer_list<int> ids { 4096, 4097, 4098, 4099, 4100, 4101, 4102, 4103,
                                     4104, 4105, 4106, 4107, 4108, 4109, 4110, 4111 };
    giveModelBank (138, ids);

    for (auto id : ids)
        if (id != 4100)
            giveInstrumentObject (138, id, "Threaded " + juce::String (id), 2500 + id % 7);

    instrument.notesBetweenReplies = true;
    instrument.startThread();

    ProgBar panel (&model, 1024, 700);
    CancelWatcher watcher;
    panel.cancelButton->addListener (&watcher);
    model.transferRouting = true;

    juce::Array<int> states;
    juce::Array<EventCode> codes;
    model.takeEvents (states, codes);

    panel.configure (138, ProgBar::receiveMode, 0);
    panel.fromField->setText (juce::String (first), false);
    panel.toField->setText (juce::String (last), false);
    panel.startTransfer();

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return watcher.calls > 0; }, 20000));
    instrument.stopThread();
    MessageLoop::pump (20);

    for (auto id : ids)
    {
        if (id == 4100)
        {
            EXPECT_EQ (model.store.programBank->bank.getRecordLength (id), 0);
        }
        else
        {
            EXPECT_EQ (recordOf (138, id), named ("Threaded " + juce::String (id), instrument.banks[138][id].data)) << id;
        }
    }

    // Each reply came with a note on and off: every one of them arrived, in order.
    const auto replies = instrument.countRequests ([] (const Bytes& m) { return m.size() > 5 && m[5] == 0x5a; });
    model.takeEvents (states, codes);
    ASSERT_EQ (states.size(), 2 * replies);
    for (int i = 0; i < states.size(); ++i)
        EXPECT_EQ ((juce::uint32) states[i] >> 24, i % 2 == 0 ? 0x90u : 0x80u);
    EXPECT_EQ (model.getDroppedMessageCount(), 0);
    EXPECT_EQ (watcher.calls, 1);
}
