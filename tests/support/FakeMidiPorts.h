#pragma once

#include "link/MidiPortLayer.h"

#include <functional>
#include <vector>

// A MIDI system for tests: ports that a test adds, removes and reorders, outputs
// that record every block sent to them, inputs that deliver to their callback
// while they are open and started.
class FakeMidiPortLayer : public MidiPortLayer
{
public:
    using Bytes = std::vector<juce::uint8>;

    struct SentMessage
    {
        Bytes bytes;
        int samplePosition = 0;
    };

    struct SentBlock
    {
        juce::String identifier;  // the output port it was sent to
        std::vector<SentMessage> messages;
        double samplesPerSecond = 0;
    };

    struct PortCounts
    {
        int opened = 0;         // devices ever opened on the port
        int open = 0;           // devices open now
        int threadsStarted = 0;
        int started = 0;        // inputs running now
    };

    FakeMidiPortLayer();
    ~FakeMidiPortLayer() override;

    // Ports: position -1 appends.
    void addInput (const juce::String& name, const juce::String& identifier, int position = -1);
    void addOutput (const juce::String& name, const juce::String& identifier, int position = -1);
    void removeInput (const juce::String& identifier);
    void removeOutput (const juce::String& identifier);
    void moveOutput (const juce::String& identifier, int newPosition);

    // What the outputs received, oldest first.
    const std::vector<SentBlock>& sentBlocks() const;
    // Every message of every block, in order.
    std::vector<Bytes> sentMessages() const;
    // Every byte of every message, in order.
    Bytes sentBytes() const;
    void clearSent();

    PortCounts inputCounts (const juce::String& identifier) const;
    PortCounts outputCounts (const juce::String& identifier) const;

    // Hands a message to every open, started input on the port; returns how many took it.
    // Any thread, as a MIDI input thread calls: closing or stopping an input
    // waits until a delivery under way has returned.
    int deliver (const juce::String& identifier, const juce::MidiMessage& message);
    // Tells every open, started input on the port that a system-exclusive
    // message is still arriving (the bytes of the piece are not passed on).
    int deliverPartialSysex (const juce::String& identifier);

    // Called with every message an output is given, after it was recorded, on
    // the thread that sends it. Set it before the outputs are used.
    void setSendObserver (std::function<void (const juce::String& identifier, const Bytes& message)> observer);

    juce::Array<MidiPortInfo> listInputs() override;
    juce::Array<MidiPortInfo> listOutputs() override;
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                              juce::MidiInputCallback& callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;

    struct State;

private:
    std::shared_ptr<State> state;
};
