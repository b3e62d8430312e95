#include "model/MidiCntrState.h"

// The port that was in use before keeps its device when it has another index:
// whoever wants a single port of a direction open closes the old one first.
void MidiCntrState::selectPort (int isInput, int index)
{
    if (isInput != 0)
        midiDevices->selectInput (index, *this);
    else
        midiDevices->selectOutput (index);
}
