/*
 * Adapts the framework's MIDI device classes to the application's port interfaces: listings become
 * name-and-identifier pairs, and each opened device is wrapped in a port object that owns it. A
 * single process-wide layer is created on first use, and its construction installs the ALSA
 * message route before any port scan.
 */
#include "link/JuceMidiPortLayer.h"

#include "link/AlsaErrorRoute.h"

namespace
{
    // Keeps the framework's order; each entry is the display name and the identifier that
    // openInput and openOutput take.
    juce::Array<MidiPortInfo> toPortInfos (const juce::Array<juce::MidiDeviceInfo>& devices)
    {
        juce::Array<MidiPortInfo> ports;
        for (const auto& device : devices)
            ports.add ({ device.name, device.identifier });
        return ports;
    }

    class JuceMidiInputPort : public MidiInputPort
    {
    public:
        explicit JuceMidiInputPort (std::unique_ptr<juce::MidiInput> deviceToUse)
            : device (std::move (deviceToUse)) {}

        void start() override { device->start(); }
        void stop() override { device->stop(); }

    private:
        // Sole owner: destroying the port destroys the framework device.
        std::unique_ptr<juce::MidiInput> device;
    };

    class JuceMidiOutputPort : public MidiOutputPort
    {
    public:
        explicit JuceMidiOutputPort (std::unique_ptr<juce::MidiOutput> deviceToUse)
            : device (std::move (deviceToUse)) {}

        void startBackgroundThread() override { device->startBackgroundThread(); }

        void sendBlockOfMessages (const juce::MidiBuffer& buffer,
                                  double millisecondCounterToStartAt,
                                  double samplesPerSecondForBuffer) override
        {
            device->sendBlockOfMessages (buffer, millisecondCounterToStartAt, samplesPerSecondForBuffer);
        }

    private:
        std::unique_ptr<juce::MidiOutput> device;
    };
}

JuceMidiPortLayer::JuceMidiPortLayer()
{
    AlsaErrorRoute::install();
}

juce::Array<MidiPortInfo> JuceMidiPortLayer::listInputs()
{
    return toPortInfos (juce::MidiInput::getAvailableDevices());
}

juce::Array<MidiPortInfo> JuceMidiPortLayer::listOutputs()
{
    return toPortInfos (juce::MidiOutput::getAvailableDevices());
}

std::unique_ptr<MidiInputPort> JuceMidiPortLayer::openInput (const juce::String& identifier,
                                                             juce::MidiInputCallback& callback)
{
    // An empty identifier means no port and returns null without asking the framework; a device
    // that fails to open also gives null.
    if (identifier.isEmpty())
        return {};

    // The callback is passed by address, so it must outlive the returned port.
    if (auto device = juce::MidiInput::openDevice (identifier, &callback))
        return std::make_unique<JuceMidiInputPort> (std::move (device));

    return {};
}

std::unique_ptr<MidiOutputPort> JuceMidiPortLayer::openOutput (const juce::String& identifier)
{
    if (identifier.isEmpty())
        return {};

    if (auto device = juce::MidiOutput::openDevice (identifier))
        return std::make_unique<JuceMidiOutputPort> (std::move (device));

    return {};
}

MidiPortLayer& MidiPortLayer::getSystemLayer()
{
    // A function-local static is built once, on the first call, so install runs before the first
    // listing through this layer.
    static JuceMidiPortLayer systemLayer;
    return systemLayer;
}
