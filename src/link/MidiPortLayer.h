#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

// The one seam between the editor and the system's MIDI devices. The port list
// reaches every device through these few calls, so the real layer can be swapped
// for one that tests drive without hardware.

// A port as the system lists it.
struct MidiPortInfo
{
    juce::String name;
    juce::String identifier;
};

// An open input port. It delivers to the callback it was opened with from
// start() until stop() or its destruction.
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
};

// An open output port. Destroying it closes the port.
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;

    virtual void startBackgroundThread() = 0;

    // Queues the buffer's messages; a message at sample position p is due p
    // samples after the start time, at the given number of samples per second.
    virtual void sendBlockOfMessages (const juce::MidiBuffer& buffer,
                                      double millisecondCounterToStartAt,
                                      double samplesPerSecondForBuffer) = 0;
};

class MidiPortLayer
{
public:
    virtual ~MidiPortLayer() = default;

    // The available ports, in the system's order.
    virtual juce::Array<MidiPortInfo> listInputs() = 0;
    virtual juce::Array<MidiPortInfo> listOutputs() = 0;

    // Open a port by its identifier; none when no such port exists (any more)
    // or it cannot be opened.
    virtual std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                                      juce::MidiInputCallback& callback) = 0;
    virtual std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) = 0;

    // The layer over the framework's own MIDI devices, shared by the application.
    static MidiPortLayer& getSystemLayer();
};
