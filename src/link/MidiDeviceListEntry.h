#pragma once

#include "link/MidiPortLayer.h"

// One MIDI port of the port list, with the device open on it, if any.
// Destroying the entry closes the output first, then the input.
class MidiDeviceListEntry : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<MidiDeviceListEntry>;

    MidiDeviceListEntry (const juce::String& portName, const juce::String& portIdentifier)
        : name (portName), identifier (portIdentifier) {}

    juce::String name;
    juce::String identifier;
    std::unique_ptr<MidiInputPort> inDevice;
    std::unique_ptr<MidiOutputPort> outDevice;

private:
    JUCE_DECLARE_NON_COPYABLE (MidiDeviceListEntry)
};
