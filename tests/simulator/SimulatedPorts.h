#pragma once

#include "link/MidiPortLayer.h"
#include "simulator/V5310Simulator.h"

// A MIDI system with one output and one input, both cabled to a simulated
// V5310: whatever the editor sends reaches the simulator, whatever the
// simulator answers arrives at the input's callback.
class SimulatedPorts : public MidiPortLayer
{
public:
    explicit SimulatedPorts (V5310Simulator& instrument);
    ~SimulatedPorts() override;

    static constexpr const char* outputIdentifier = "v5310-out";
    static constexpr const char* inputIdentifier = "v5310-in";

    juce::Array<MidiPortInfo> listInputs() override;
    juce::Array<MidiPortInfo> listOutputs() override;
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier, juce::MidiInputCallback& callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;

    // Wire bytes the simulator sent to the editor.
    juce::int64 bytesReceivedByEditor() const noexcept   { return bytesIn.load(); }

private:
    class Input;
    class Output;

    V5310Simulator& simulator;
    std::atomic<juce::MidiInputCallback*> callback { nullptr };
    std::atomic<juce::int64> bytesIn { 0 };
};
