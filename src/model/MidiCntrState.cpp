#include "model/MidiCntrState.h"

MidiCntrState::MidiCntrState (MidiPortLayer& portLayer)
    : midiDevices (std::make_unique<MidiDeviceList> (portLayer))
{
    noteTable.insertMultiple (0, 0, 128);
    bankSelect.insertMultiple (0, 0, 16);
    receivedProgram.insertMultiple (0, 0, 16);
    programSelection.insertMultiple (0, 0, 16);
}

MidiCntrState::~MidiCntrState() = default;

void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    if (busy.load())
        return;

    gatherIncomingMessage (message);
}
