#pragma once

#include "link/MidiDeviceListEntry.h"

// The MIDI input and output ports the editor can use, the one port of each
// direction in use, and the output that every message to the instrument leaves
// through. All of it runs on the message thread and takes no lock.
class MidiDeviceList
{
public:
    explicit MidiDeviceList (MidiPortLayer& portLayer = MidiPortLayer::getSystemLayer());
    ~MidiDeviceList();

    int currentOutput = -1;
    int currentInput = -1;
    int spareInput = -1;  // shown by the port page's hidden row; nothing changes it
    juce::ReferenceCountedArray<MidiDeviceListEntry> inputs;
    juce::ReferenceCountedArray<MidiDeviceListEntry> outputs;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    bool inputEnabled = false;
    bool outputEnabled = false;
    int deviceId = 0;  // the instrument's system-exclusive device id; nothing changes it

    // Rebuilds the entries of one direction from the system's ports. Entries whose
    // name and identifier are unchanged stay, with their open devices; dropped
    // ones are closed. The port in use is followed to its new index; when it is
    // gone, nothing of that direction is in use any more.
    void updateDeviceList (bool isInput);

    // Closes the device open on one entry; an index outside the list does nothing.
    void closeDevice (bool isInput, int index);

    // Refill the name lists from the system's ports, in its order.
    void refreshInputNames();
    void refreshOutputNames();

    // Make the port at index the one in use, opening a new device on its entry
    // (the entry's earlier device is closed). An index outside the entries, or a
    // port that cannot be opened, leaves nothing of that direction in use.
    void selectOutput (int index);
    void selectInput (int index, juce::MidiInputCallback& callback);

    // One complete message (system exclusive up to its first F7) to the output in use.
    void sendBytes (const void* data, int numBytes);
    // Every message of the buffer to the output in use.
    void sendBuffer (const juce::MidiBuffer& buffer);
    // Frames a bare payload as F0 07 46 07 <device id> <payload> F7 and sends it.
    void sendSysEx (const juce::MemoryBlock& payload);
    // The program-selection message: 20, channel, high, low.
    void sendProgramSelect (int channel, int high, int low);

    // The largest message the output takes in one piece.
    static constexpr int maxMessageSize = 65535;

private:
    juce::ReferenceCountedArray<MidiDeviceListEntry>& entries (bool isInput);
    // Nothing of the direction in use, names refreshed; the entry at index, if any.
    MidiDeviceListEntry* startSelection (bool isInput, int index);
    MidiOutputPort* outputInUse() const;
    void followPortInUse (bool isInput, const juce::String& identifierInUse);

    MidiPortLayer& ports;

    JUCE_DECLARE_NON_COPYABLE (MidiDeviceList)
};
