/*
 * Sets up a processor on fake ports with one input and one output, refreshes both device lists and
 * selects both ports. Teardown unhooks the simulator from the ports, stops its thread and drains
 * pending messages. connectInstrument routes what the model sends to the simulator, and sends the
 * simulator's replies back into the input port.
 */
#include "app/ShellFixture.h"

#include "support/MessageLoop.h"

ShellTest::ShellTest()
{
    ports.addInput ("Instrument", "in-1");
    ports.addOutput ("Instrument", "out-1");
    processor = std::make_unique<ZephynAudioProcessor> (ports);
    model = &processor->model;
    model->midiDevices->updateDeviceList (true);
    model->midiDevices->updateDeviceList (false);
    model->selectPort (1, 0);
    model->selectPort (0, 0);
}

ShellTest::~ShellTest()
{
    ports.setSendObserver (nullptr);
    instrument.stopThread();
    MainComp::forgetEditorBuiltFor (*model);
    settle();
}

std::unique_ptr<MainComp> ShellTest::makeMainComp()
{
    return std::make_unique<MainComp> (processor.get());
}

void ShellTest::settle()
{
    MessageLoop::pump (20);
}

void ShellTest::connectInstrument()
{
    instrument.toEditor = [this] (const juce::MidiMessage& message) { ports.deliver ("in-1", message); };
    ports.setSendObserver ([this] (const juce::String&, const FakeMidiPortLayer::Bytes& message) { instrument.receive (message); });
}
