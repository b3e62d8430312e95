#include "model/MidiCntrState.h"

#include "link/InstrumentCharCodes.h"
#include "link/VendorFrame.h"

namespace
{
    constexpr int payloadPlaceholders = 4;
    constexpr int nameLength = 16;
}

// The payload's own F7 ends the message; whatever busy or routing state the
// model is in, the message goes out when an output is in use.
void MidiCntrState::sendSysEx (const juce::MemoryBlock& payload)
{
    // Shorter than the four placeholders and a closing F7: there is no message to send.
    if (payload.getSize() < payloadPlaceholders + 1)
        return;

    juce::HeapBlock<juce::uint8> message (payload.getSize() + 1);
    std::memcpy (message + 1, payload.getData(), payload.getSize());
    VendorFrame::writeHeader (message, midiDevices->deviceId);

    midiDevices->sendBytes (message, (int) payload.getSize() + 1);
}

// The name message carries its 16 characters unpacked, one code per byte.
void MidiCntrState::sendObjectName (int objectType, int objectId, int location, const juce::String& name)
{
    if (objectId < 1)
        return;

    juce::uint8 message[VendorFrame::headerSize + 7 + nameLength + 2 + 1] {};
    VendorFrame::writeHeader (message, midiDevices->deviceId);

    auto* header = message + VendorFrame::headerSize;
    header[0] = (juce::uint8) objectType;
    header[1] = (juce::uint8) ((objectId >> 7) & 0x7f);
    header[2] = (juce::uint8) (objectId & 0x7f);
    header[3] = (juce::uint8) location;
    header[6] = 0x11;

    const auto padded = name.paddedRight (' ', nameLength);
    auto* nameBytes = header + 7;
    for (int i = 0; i < nameLength; ++i)
        nameBytes[i] = (juce::uint8) getInstrumentCharCode (juce::String::charToString (padded[i]));

    message[sizeof (message) - 1] = VendorFrame::sysExEnd;
    midiDevices->sendBytes (message, (int) sizeof (message));
}
