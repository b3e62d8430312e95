#pragma once

#include "link/MidiPortLayer.h"

// The port layer over the framework's MIDI devices (ALSA on Linux, CoreMIDI on
// macOS). Nothing else in the application calls the framework's device functions.
class JuceMidiPortLayer : public MidiPortLayer
{
public:
    // Quietens the system library's own error printing (AlsaErrorRoute).
    JuceMidiPortLayer();

    juce::Array<MidiPortInfo> listInputs() override;
    juce::Array<MidiPortInfo> listOutputs() override;

    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                              juce::MidiInputCallback& callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;
};
