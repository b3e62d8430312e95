#pragma once

#include "fixtures/BankTextBuilder.h"
#include "fixtures/FxChainBuilder.h"
#include "fixtures/ProgramRecordBuilder.h"
#include "model/MidiCntrState.h"
#include "support/FakeMidiPorts.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <map>

using Bytes = FakeMidiPortLayer::Bytes;

// Indexes a bank text built by the fixtures into a holder. Ids between and
// after the records get empty records: a record's length reaches to the next
// id's record.
inline void loadFixtureBank (ObjBankHolder& holder, int typeCode, const std::map<int, juce::MemoryBlock>& records)
{
    fixtures::BankTextBuilder builder (typeCode);
    int lastId = 0;

    for (const auto& [id, body] : records)
    {
        if (id > lastId + 1)
            builder.addEmptyRecords (lastId + 1, id - 1);

        builder.addRecord (id, body);
        lastId = id;
    }

    builder.addEmptyRecords (lastId + 1, lastId + 1);
    holder.bank.resetForTypeCode (typeCode);
    holder.bank.indexBankText (builder.build().text);
}

inline void setByte (juce::MemoryBlock& block, int position, int value)
{
    block[(size_t) position] = (char) (juce::uint8) value;
}

inline void setWord (juce::MemoryBlock& block, int position, int value)
{
    setByte (block, position, value >> 8);
    setByte (block, position + 1, value);
}

// A started model in its own HOME whose MIDI system is the fake one, with an
// instrument output and input available.
class ModelTest : public ::testing::Test
{
protected:
    ModelTest()
    {
        ports.addOutput ("Instrument Out", "out-1");
        ports.addInput ("Instrument In", "in-1");
    }

    void openOutput()
    {
        model->midiDevices->updateDeviceList (false);
        model->selectPort (0, 0);
        ports.clearSent();
    }

    std::vector<Bytes> sent() const { return ports.sentMessages(); }

    int value (int row) const { return model->parameterTable.value[row]; }

    TempHome home;
    FakeMidiPortLayer ports;
    std::unique_ptr<MidiCntrState> model = std::make_unique<MidiCntrState> (ports);
};

// Collects every state-listener call.
struct CountingListener : public stateListener
{
    void stateChanged() override { ++calls; order.push_back (this); }

    int calls = 0;
    std::vector<CountingListener*>& order;

    explicit CountingListener (std::vector<CountingListener*>& sharedOrder) : order (sharedOrder) {}
};
