/*
 * Links a simulated V5310 to the editor's MIDI port layer with one input and one output. Output
 * hands every message of a sent buffer to the simulator's receive, and the simulator's toEditor,
 * installed by the constructor, counts the bytes and passes each message to the callback of
 * whichever Input was started last. The callback pointer is atomic because the simulator may call
 * toEditor from its own thread.
 */
#include "simulator/SimulatedPorts.h"

class SimulatedPorts::Input : public MidiInputPort
{
public:
    Input (SimulatedPorts& p, juce::MidiInputCallback& cb) : ports (p), target (cb) {}
    ~Input() override { stop(); }

    // Starting a second input takes over the callback from the first.
    void start() override { ports.callback = &target; }

    void stop() override
    {
        juce::MidiInputCallback* expected = &target;
        // Clears the callback only if it still points at this input's target, so stopping or
        // destroying an older input leaves a newer one's callback in place.
        ports.callback.compare_exchange_strong (expected, nullptr);
    }

private:
    SimulatedPorts& ports;
    juce::MidiInputCallback& target;
};

class SimulatedPorts::Output : public MidiOutputPort
{
public:
    explicit Output (V5310Simulator& s) : simulator (s) {}

    void startBackgroundThread() override {}

    void sendBlockOfMessages (const juce::MidiBuffer& buffer, double, double) override
    {
        // Each message of the buffer reaches the simulator as its own byte vector; the two timing
        // arguments are ignored.
        for (const auto metadata : buffer)
            simulator.receive ({ metadata.data, metadata.data + metadata.numBytes });
    }

private:
    V5310Simulator& simulator;
};

SimulatedPorts::SimulatedPorts (V5310Simulator& instrument) : simulator (instrument)
{
    simulator.toEditor = [this] (const juce::MidiMessage& message)
    {
        // Bytes are counted even while no input is started and the message is dropped.
        bytesIn += message.getRawDataSize();

        if (auto* target = callback.load())
            target->handleIncomingMidiMessage (nullptr, message);
    };
}

SimulatedPorts::~SimulatedPorts()
{
    // Unhooks the simulator so it cannot call into this destroyed object through toEditor.
    simulator.toEditor = nullptr;
}

juce::Array<MidiPortInfo> SimulatedPorts::listInputs()
{
    return { MidiPortInfo { "V5310 Out", inputIdentifier } };
}

juce::Array<MidiPortInfo> SimulatedPorts::listOutputs()
{
    return { MidiPortInfo { "V5310 In", outputIdentifier } };
}

std::unique_ptr<MidiInputPort> SimulatedPorts::openInput (const juce::String& identifier, juce::MidiInputCallback& cb)
{
    // Any identifier but inputIdentifier opens nothing.
    return identifier == inputIdentifier ? std::make_unique<Input> (*this, cb) : nullptr;
}

std::unique_ptr<MidiOutputPort> SimulatedPorts::openOutput (const juce::String& identifier)
{
    return identifier == outputIdentifier ? std::make_unique<Output> (simulator) : nullptr;
}
