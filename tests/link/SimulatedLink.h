#pragma once

#include "LinkFixture.h"
#include "fixtures/BankTextBuilder.h"
#include "link/FIFO_Class.h"
#include "link/ProgBar.h"
#include "simulator/V5310Simulator.h"

// The model on the fake MIDI system with a simulated V5310 behind it: what
// the model sends reaches the simulator, what the simulator answers comes in
// through the model's input port.
class SimulatedLinkTest : public LinkTest
{
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        devices().updateDeviceList (true);
        model.selectPort (1, 0);
        ASSERT_TRUE (devices().inputEnabled);

        instrument.toEditor = [this] (const juce::MidiMessage& message) { ports.deliver ("in-1", message); };
        ports.setSendObserver ([this] (const juce::String&, const Bytes& message) { instrument.receive (message); });
    }

    void TearDown() override
    {
        instrument.stopThread();
        ports.setSendObserver (nullptr);
    }

    FIFO_Class& receiver() { return *model.store.transfer; }

    // Hands what came in to the model and the receiver's news to its
    // listeners, round after round, until nothing more happens.
    void exchange (int maximumRounds = 100000)
    {
        for (int round = 0; round < maximumRounds; ++round)
        {
            const auto requestsBefore = instrument.getRequests().size();
            model.processWaitingMessages();
            receiver().dispatchPendingMessages();

            if (instrument.getRequests().size() == requestsBefore)
            {
                model.processWaitingMessages();
                receiver().dispatchPendingMessages();

                if (instrument.getRequests().size() == requestsBefore)
                    return;
            }
        }
    }

    // A bank of one kind in the model with records at ids, each named "Old <id>",
    // and one more record after the last, so that every record given can be measured.
    void giveModelBank (int type, std::initializer_list<int> ids, int bodyLength = 60)
    {
        fixtures::BankTextBuilder builder (type);
        for (auto id : ids)
            builder.addRecord (id, fixtures::makeNamedBody ("Old " + juce::String (id), bodyLength, id));

        builder.addRecord (std::max (ids) + 1, fixtures::makeNamedBody ("Sentinel", bodyLength));

        auto& bank = model.store.getBankHolder (type)->bank;
        bank.resetForTypeCode (type);
        bank.indexBankText (builder.build().text);
    }

    static juce::MemoryBlock objectBytes (int size, int seed)
    {
        juce::MemoryBlock data ((size_t) size);
        for (int i = 0; i < size; ++i)
            data[i] = (char) ((i * 7 + seed * 13) & 0xff);
        return data;
    }

    void giveInstrumentObject (int type, int id, const juce::String& name, int size)
    {
        instrument.banks[type][id] = { name, objectBytes (size, id) };
    }

    // The record the model holds for id: name and bytes.
    juce::MemoryBlock recordOf (int type, int id)
    {
        auto& bank = model.store.getBankHolder (type)->bank;
        return bank.copyRecordRange (id, 0, bank.getRecordLength (id));
    }

    static juce::MemoryBlock named (const juce::String& name, const juce::MemoryBlock& data)
    {
        juce::MemoryBlock record;
        record.append (name.paddedRight (' ', 20).toRawUTF8(), 20);
        record.append (data.getData(), data.getSize());
        return record;
    }

    static bool isObjectRequest (const Bytes& m, int id)
    {
        return m.size() == 13 && m[5] == 0x5a && m[6] == 0x20 && m[10] + 128 * m[11] == id;
    }

    static bool isDataRequest (const Bytes& m)
    {
        return m.size() == 19 && m[5] == 0x5a && m[6] == 0x00;
    }

    V5310Simulator instrument;
};

// Listens to a panel's CANCEL button: the panel presses it when a transfer ends.
struct CancelWatcher : public orbbutListener
{
    void buttonClicked (OrbBut*, int) override { ++calls; }
    int calls = 0;
};
