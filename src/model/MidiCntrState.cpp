#include "model/MidiCntrState.h"

MidiCntrState::MidiCntrState (MidiPortLayer& portLayer)
    : midiDevices (std::make_unique<MidiDeviceList> (portLayer))
{
}

MidiCntrState::~MidiCntrState() = default;

// Incoming messages are handled by the input side of the link.
void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&)
{
}
