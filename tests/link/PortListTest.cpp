// The port list on a fake MIDI system: opening ports by index, following the
// system when ports come and go, and closing.
#include "LinkFixture.h"
#include "link/JuceMidiPortLayer.h"

namespace
{
    // Counts deliveries, so a test can see whether the layer routes input to a callback.
    struct RecordingCallback : juce::MidiInputCallback
    {
        int received = 0;
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override { ++received; }
    };

    class PortListTest : public ::testing::Test
    {
    protected:
        // Three ports of each kind, named "Out A" and so on, with identifiers like "out-A". Then
        // both lists are refreshed: false for outputs, true for inputs, as the later tests use
        // them.
        void SetUp() override
        {
            for (auto name : { "A", "B", "C" })
            {
                ports.addOutput (juce::String ("Out ") + name, juce::String ("out-") + name);
                ports.addInput (juce::String ("In ") + name, juce::String ("in-") + name);
            }
            model.midiDevices->updateDeviceList (false);
            model.midiDevices->updateDeviceList (true);
        }

        // Exposes the model's own device list, which every selectPort call acts on.
        MidiDeviceList& devices() { return *model.midiDevices; }

        // Any send shows which output, if any, is in use.
        void sendProbe() { model.sendNoteOn (1, 60, 100); }

        FakeMidiPortLayer ports;
        // Declared after ports so the fake layer is built before the model that uses it and
        // outlives it.
        MidiCntrState model { ports };
    };
}

TEST_F (PortListTest, StartsWithNothingInUse)
{
    // A list that was never refreshed: no entries, no names, both indices -1, both flags off,
    // deviceId 0.
    MidiDeviceList fresh (ports);
    EXPECT_EQ (fresh.currentOutput, -1);
    EXPECT_EQ (fresh.currentInput, -1);
    EXPECT_EQ (fresh.spareInput, -1);
    EXPECT_FALSE (fresh.inputEnabled);
    EXPECT_FALSE (fresh.outputEnabled);
    EXPECT_EQ (fresh.deviceId, 0);
    EXPECT_TRUE (fresh.inputs.isEmpty() && fresh.outputs.isEmpty());
    EXPECT_TRUE (fresh.inputNames.isEmpty() && fresh.outputNames.isEmpty());
}

TEST_F (PortListTest, SelectingAnOutputOpensItAndSendsThere)
{
    // Kind 0 selects an output; index 2 is the third entry, "out-C".
    model.selectPort (0, 2);

    EXPECT_EQ (devices().currentOutput, 2);
    EXPECT_TRUE (devices().outputEnabled);
    EXPECT_EQ (ports.outputCounts ("out-C").open, 1);
    EXPECT_EQ (ports.outputCounts ("out-C").threadsStarted, 1);
    EXPECT_EQ (devices().outputNames, juce::StringArray ({ "Out A", "Out B", "Out C" }));

    sendProbe();
    ASSERT_EQ (ports.sentBlocks().size(), 1u);
    EXPECT_EQ (ports.sentBlocks()[0].identifier, "out-C");
    // The message goes out as a block timed at 1000 samples per second, with the message at sample
    // 0.
    EXPECT_EQ (ports.sentBlocks()[0].samplesPerSecond, 1000.0);
    EXPECT_EQ (ports.sentBlocks()[0].messages[0].samplePosition, 0);
}

TEST_F (PortListTest, SelectingAnInputStartsDeliveryToTheModelUntilClosed)
{
    // Kind 1 selects an input; index 1 is "in-B".
    model.selectPort (1, 1);
    EXPECT_EQ (devices().currentInput, 1);
    EXPECT_TRUE (devices().inputEnabled);
    EXPECT_EQ (ports.inputCounts ("in-B").started, 1);
    EXPECT_EQ (ports.deliver ("in-B", juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)), 1);

    // Closing stops delivery and clears the flag but keeps currentInput at 1.
    devices().closeDevice (true, 1);
    EXPECT_FALSE (devices().inputEnabled);
    EXPECT_EQ (devices().currentInput, 1);
    EXPECT_EQ (ports.inputCounts ("in-B").open, 0);
    EXPECT_EQ (ports.deliver ("in-B", juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)), 0);
}

TEST_F (PortListTest, InputDeviceDeliversToItsCallback)
{
    RecordingCallback callback;
    // A list of its own, not the model's, so input goes to the callback given to selectInput.
    MidiDeviceList list (ports);
    list.updateDeviceList (true);
    list.selectInput (0, callback);

    ports.deliver ("in-A", juce::MidiMessage::controllerEvent (1, 7, 100));
    EXPECT_EQ (callback.received, 1);
}

TEST_F (PortListTest, IndexOutsideTheEntriesLeavesNothingInUseButRefreshesNames)
{
    // In A is in use first. In D is added to the system, but the entries are not refreshed, so
    // they still number three.
    model.selectPort (1, 0);
    ports.addInput ("In D", "in-D");

    for (int index : { 5, 3, -1 })
    {
        // Index 3 is past the three entries, and 5 and -1 are out of range too. Each drops the
        // earlier selection, yet the names are reread, which is why they count 4.
        model.selectPort (1, index);
        EXPECT_EQ (devices().currentInput, -1) << index;
        EXPECT_FALSE (devices().inputEnabled) << index;
        EXPECT_EQ (devices().inputNames.size(), 4) << index;
    }
}

TEST_F (PortListTest, VanishedPortOpensNothing)
{
    ports.removeOutput ("out-B");  // still an entry: the list has not been refreshed
    model.selectPort (0, 1);

    EXPECT_EQ (devices().currentOutput, -1);
    EXPECT_FALSE (devices().outputEnabled);
    // The stale entry is selected, but the layer no longer has the port, so nothing is opened.
    EXPECT_EQ (ports.outputCounts ("out-B").opened, 0);
}

TEST_F (PortListTest, SelectingTheSameOutputTwiceClosesTheFirstDevice)
{
    model.selectPort (0, 0);
    model.selectPort (0, 0);

    // Opened twice but open once: selecting again closes the first device before opening the new
    // one.
    EXPECT_EQ (ports.outputCounts ("out-A").opened, 2);
    EXPECT_EQ (ports.outputCounts ("out-A").open, 1);
    EXPECT_TRUE (devices().outputEnabled);
}

TEST_F (PortListTest, SelectingAnotherOutputLeavesTheEarlierOneOpen)
{
    model.selectPort (0, 0);
    model.selectPort (0, 1);

    // Only a repeat selection closes the old device, so both outputs stay open; sends go to the
    // latest one.
    EXPECT_EQ (ports.outputCounts ("out-A").open, 1);
    EXPECT_EQ (ports.outputCounts ("out-B").open, 1);

    sendProbe();
    EXPECT_EQ (ports.sentBlocks().back().identifier, "out-B");
}

TEST_F (PortListTest, UnchangedSystemKeepsEveryEntryAndDevice)
{
    model.selectPort (0, 1);
    // The raw pointer of the entry in use; the refresh must keep that same object, not rebuild it.
    const auto* entryInUse = devices().outputs[1].get();

    devices().updateDeviceList (false);

    EXPECT_EQ (devices().outputs[1].get(), entryInUse);
    EXPECT_EQ (devices().currentOutput, 1);
    EXPECT_EQ (ports.outputCounts ("out-B").opened, 1);
    EXPECT_EQ (ports.outputCounts ("out-B").open, 1);
}

TEST_F (PortListTest, PortAddedBeforeTheOneInUseMovesItsIndex)
{
    model.selectPort (0, 1);
    // The new port goes in at system position 0, ahead of "out-B".
    ports.addOutput ("Out New", "out-new", 0);

    devices().updateDeviceList (false);

    EXPECT_EQ (devices().outputs.size(), 4);
    // The index follows out-B from 1 to 2. opened stays 1, so the device was kept, not reopened.
    EXPECT_EQ (devices().currentOutput, 2);
    EXPECT_TRUE (devices().outputEnabled);
    EXPECT_EQ (ports.outputCounts ("out-B").opened, 1);

    sendProbe();
    EXPECT_EQ (ports.sentBlocks().back().identifier, "out-B");
}

TEST_F (PortListTest, ReorderedPortsKeepTheirDevices)
{
    model.selectPort (0, 0);
    model.selectPort (1, 2);
    // out-A moves from 0 to 2. The input in use is in-C at 2, which does not move.
    ports.moveOutput ("out-A", 2);

    devices().updateDeviceList (false);

    EXPECT_EQ (devices().outputs[2]->identifier, "out-A");
    EXPECT_NE (devices().outputs[2]->outDevice, nullptr);
    EXPECT_EQ (devices().currentOutput, 2);
    EXPECT_EQ (devices().currentInput, 2);
    EXPECT_TRUE (devices().inputEnabled);
}

TEST_F (PortListTest, RemovedPortInUseStopsSending)
{
    model.selectPort (0, 1);
    ports.removeOutput ("out-B");

    devices().updateDeviceList (false);

    // Two entries remain; the removed one was in use, so its device is closed and no output is
    // current.
    EXPECT_EQ (devices().outputs.size(), 2);
    EXPECT_EQ (devices().currentOutput, -1);
    EXPECT_FALSE (devices().outputEnabled);
    EXPECT_EQ (ports.outputCounts ("out-B").open, 0);

    sendProbe();
    EXPECT_TRUE (ports.sentBlocks().empty());
}

TEST_F (PortListTest, RemovedInputInUseIsClosedAndCleared)
{
    model.selectPort (1, 0);
    ports.removeInput ("in-A");

    devices().updateDeviceList (true);

    EXPECT_EQ (devices().currentInput, -1);
    EXPECT_FALSE (devices().inputEnabled);
    EXPECT_EQ (ports.inputCounts ("in-A").open, 0);
    // The removed input is both closed and no longer started.
    EXPECT_EQ (ports.inputCounts ("in-A").started, 0);
}

TEST_F (PortListTest, ClosingOutsideTheListDoesNothing)
{
    model.selectPort (0, 0);
    model.selectPort (1, 0);

    // -1, 3 and 100 all fall outside the three entries, for both kinds.
    for (int index : { -1, 3, 100 })
    {
        devices().closeDevice (false, index);
        devices().closeDevice (true, index);
    }

    EXPECT_TRUE (devices().outputEnabled);
    EXPECT_TRUE (devices().inputEnabled);
}

TEST_F (PortListTest, ClosingAnEntryWithoutDeviceKeepsTheFlag)
{
    model.selectPort (1, 0);
    // Entry 1 has no open device, so closing it leaves inputEnabled set. Closing entry 0 clears
    // the flag, while currentInput still reads 0.
    devices().closeDevice (true, 1);
    EXPECT_TRUE (devices().inputEnabled);

    devices().closeDevice (true, 0);
    EXPECT_FALSE (devices().inputEnabled);
    EXPECT_EQ (devices().currentInput, 0);
}

TEST_F (PortListTest, RefreshingNamesFollowsTheSystemOrder)
{
    ports.moveOutput ("out-C", 0);
    ports.removeInput ("in-B");

    // Names are reread in the system's new order, with no updateDeviceList call.
    devices().refreshOutputNames();
    devices().refreshInputNames();

    EXPECT_EQ (devices().outputNames, juce::StringArray ({ "Out C", "Out A", "Out B" }));
    EXPECT_EQ (devices().inputNames, juce::StringArray ({ "In A", "In C" }));
}

TEST_F (PortListTest, ReleasingTheListClosesEveryDevice)
{
    model.selectPort (0, 0);
    model.selectPort (1, 0);

    // Destroying the list closes every open device of both kinds.
    model.midiDevices.reset();

    EXPECT_EQ (ports.outputCounts ("out-A").open, 0);
    EXPECT_EQ (ports.inputCounts ("in-A").open, 0);
}

// This machine has no MIDI hardware: the framework's layer lists nothing, opens
// nothing, and sending goes nowhere without failing.
TEST (SystemPortLayer, WithoutHardwareNothingOpensAndSendsAreDropped)
{
    auto& layer = MidiPortLayer::getSystemLayer();
    // The layer the system hands out is the framework-backed one. Its contents can only be checked
    // on a machine without ports, so the test skips elsewhere.
    ASSERT_NE (dynamic_cast<JuceMidiPortLayer*> (&layer), nullptr);
    if (! layer.listInputs().isEmpty() || ! layer.listOutputs().isEmpty())
        GTEST_SKIP() << "this machine has MIDI ports";

    EXPECT_EQ (layer.openOutput ({}), nullptr);
    EXPECT_EQ (layer.openOutput ("no such port"), nullptr);

    // A model built with no layer argument. Selections fail to open anything, and both sends must
    // return without failing.
    MidiCntrState model;
    model.midiDevices->updateDeviceList (false);
    model.midiDevices->updateDeviceList (true);
    model.selectPort (0, 0);
    model.selectPort (1, 0);

    EXPECT_FALSE (model.midiDevices->outputEnabled);
    EXPECT_FALSE (model.midiDevices->inputEnabled);
    model.sendNoteOn (1, 60, 100);
    model.sendSysEx (blockOf (hexBytes ("00 00 00 00 0B 00 00 00 00 00 00 F7")));
}
