#include "model/MidiCntrState.h"

// Port choice by position in the system's current list (1-based, 0 for none):
// the name is remembered for the ports file, then the port is opened. Only
// the input in use is closed first; an output stays open until another one
// is opened.
namespace
{
    void rememberPortName (juce::StringArray& portNames, int nameIndex, const juce::Array<MidiPortInfo>& available,
                           int position)
    {
        while (portNames.size() <= nameIndex)
            portNames.add ("NONE");

        if (position == 0)
            portNames.set (nameIndex, "NONE");
        else if (juce::isPositiveAndNotGreaterThan (position, available.size()))
            portNames.set (nameIndex, available.getReference (position - 1).name);
    }
}

void MidiCntrState::selectInputPort (int position)
{
    rememberPortName (portNames, 0, ports.listInputs(), position);

    if (midiDevices == nullptr)
        return;

    if (midiDevices->currentInput >= 0)
        midiDevices->closeDevice (true, midiDevices->currentInput);

    if (position >= 1)
    {
        midiDevices->updateDeviceList (true);
        selectPort (1, position - 1);
    }
}

void MidiCntrState::selectOutputPort (int position)
{
    rememberPortName (portNames, 1, ports.listOutputs(), position);

    if (midiDevices != nullptr && position >= 1)
    {
        midiDevices->updateDeviceList (false);
        selectPort (0, position - 1);
    }
}
