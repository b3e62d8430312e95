#pragma once

#include "model/MidiCntrState.h"

// Stand-in for the model's identity request until the link's input side lands:
// marks the instrument as not answered, queues status 4 and sends the
// universal identity request.
inline void sendIdentityRequest (MidiCntrState& model)
{
    static const juce::uint8 request[] = { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };

    model.identityAnswered = false;
    model.postStateEvent (4, 0, 0, 0);

    if (model.midiDevices != nullptr)
        model.midiDevices->sendBytes (request, (int) sizeof (request));
}
