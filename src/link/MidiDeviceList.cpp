/*
 * Keeps one list of port entries for each MIDI direction in step with the system's ports, tracks
 * the one port of each direction in use, and sends every outgoing message through the output in
 * use. updateDeviceList rebuilds a list, reusing entries whose name and identifier still match so
 * their open devices survive, and followPortInUse finds the port in use again by its identifier.
 * selectInput and selectOutput first go through startSelection, which clears the in-use index and
 * enabled flag, and set both again only when the new device opens. Outgoing data goes from
 * sendProgramSelect to sendSysEx, which frames it, then to sendBytes, which cuts it to one message
 * and checks its size, then to sendBuffer, which time-stamps it for now. outputInUse gives a
 * device only while outputEnabled is set and currentOutput indexes the outputs list.
 */
#include "link/MidiDeviceList.h"

#include "link/VendorFrame.h"

namespace
{
    // The output sends time-stamped blocks; every message of the link sits at
    // sample 0 of a block that starts now, counted in milliseconds.
    constexpr double samplesPerSecond = 1000.0;

    // Names keep the system's order, and duplicate names are kept.
    juce::StringArray namesOf (const juce::Array<MidiPortInfo>& ports)
    {
        juce::StringArray names;
        for (const auto& port : ports)
            names.add (port.name);
        return names;
    }

    // Order counts: the same ports in a different order do not match, so the list is rebuilt and
    // the in-use index followed.
    bool entriesMatch (const juce::ReferenceCountedArray<MidiDeviceListEntry>& entries,
                       const juce::Array<MidiPortInfo>& ports)
    {
        if (entries.size() != ports.size())
            return false;

        for (int i = 0; i < ports.size(); ++i)
            if (entries[i]->name != ports[i].name || entries[i]->identifier != ports[i].identifier)
                return false;

        return true;
    }

    // The match is removed from the old list, so a second port with the same name and identifier
    // gets a fresh entry. Whatever is still in the old list after every port has been taken is
    // what gets dropped. A fresh entry has no device open.
    MidiDeviceListEntry::Ptr takeMatchingEntry (juce::ReferenceCountedArray<MidiDeviceListEntry>& entries,
                                                const MidiPortInfo& port)
    {
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i]->name == port.name && entries[i]->identifier == port.identifier)
                return entries.removeAndReturn (i);

        return new MidiDeviceListEntry (port.name, port.identifier);
    }

    // Looks only at the identifier and returns the first hit, or -1.
    int indexOfIdentifier (const juce::ReferenceCountedArray<MidiDeviceListEntry>& entries,
                           const juce::String& identifier)
    {
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i]->identifier == identifier)
                return i;

        return -1;
    }

    // Length of the message that starts at data: a system-exclusive message ends
    // with its first F7 (or the data's end), anything else is taken whole.
    int messageLength (const juce::uint8* data, int numBytes)
    {
        // Reads data[0] without a size check, so the caller must pass at least one byte, as
        // sendBytes does. For example, F0 01 F7 F0 gives 3, and 90 40 7F gives all 3 bytes.
        if (data[0] != VendorFrame::sysExStart)
            return numBytes;

        for (int i = 1; i < numBytes; ++i)
            if (data[i] == VendorFrame::sysExEnd)
                return i + 1;

        return numBytes;
    }
}

MidiDeviceList::MidiDeviceList (MidiPortLayer& portLayer)
    : ports (portLayer)
{
}

MidiDeviceList::~MidiDeviceList() = default;

juce::ReferenceCountedArray<MidiDeviceListEntry>& MidiDeviceList::entries (bool isInput)
{
    return isInput ? inputs : outputs;
}

void MidiDeviceList::updateDeviceList (bool isInput)
{
    const auto available = isInput ? ports.listInputs() : ports.listOutputs();
    auto& list = entries (isInput);

    if (entriesMatch (list, available))
        return;

    // The identifier is read from the old list before the swap, because current is an index into
    // that list. An index outside it gives an empty identifier, which followPortInUse turns into
    // -1.
    const int current = isInput ? currentInput : currentOutput;
    const auto identifierInUse = juce::isPositiveAndBelow (current, list.size()) ? list[current]->identifier
                                                                                 : juce::String();

    juce::ReferenceCountedArray<MidiDeviceListEntry> updated;
    // The new list follows the system's order, not the old list's order.
    for (const auto& port : available)
        updated.add (takeMatchingEntry (list, port));

    // What is left in the old list has gone from the system: releasing it closes its devices.
    list.swapWith (updated);
    updated.clear();

    // When nothing was in use (-1), the index and enabled flag stay as they were.
    if (current >= 0)
        followPortInUse (isInput, identifierInUse);
}

void MidiDeviceList::followPortInUse (bool isInput, const juce::String& identifierInUse)
{
    auto& list = entries (isInput);
    // An empty identifier or one that has gone gives index -1. A port that is found but has no
    // device open is in use but not enabled.
    const int index = identifierInUse.isEmpty() ? -1 : indexOfIdentifier (list, identifierInUse);
    const bool open = index >= 0 && (isInput ? list[index]->inDevice != nullptr
                                             : list[index]->outDevice != nullptr);

    (isInput ? currentInput : currentOutput) = index;
    (isInput ? inputEnabled : outputEnabled) = open;
}

void MidiDeviceList::closeDevice (bool isInput, int index)
{
    auto& list = entries (isInput);
    if (! juce::isPositiveAndBelow (index, list.size()))
        return;

    // The entry stays in the list. Only its device is released.
    auto& entry = *list.getObjectPointerUnchecked (index);

    if (isInput)
    {
        if (entry.inDevice != nullptr)
        {
            // The input is stopped before it is destroyed. This flag is cleared whatever index is
            // in use.
            entry.inDevice->stop();
            entry.inDevice.reset();
            inputEnabled = false;
        }
    }
    else if (entry.outDevice != nullptr)
    {
        // This flag is cleared whatever index is in use.
        entry.outDevice.reset();
        outputEnabled = false;
    }
}

void MidiDeviceList::refreshInputNames()
{
    inputNames = namesOf (ports.listInputs());
}

void MidiDeviceList::refreshOutputNames()
{
    outputNames = namesOf (ports.listOutputs());
}

// The name lists are refreshed even when the index is out of range. The returned entry stays owned
// by the list.
MidiDeviceListEntry* MidiDeviceList::startSelection (bool isInput, int index)
{
    (isInput ? currentInput : currentOutput) = -1;
    (isInput ? inputEnabled : outputEnabled) = false;

    if (isInput)
        refreshInputNames();
    else
        refreshOutputNames();

    auto& list = entries (isInput);
    return juce::isPositiveAndBelow (index, list.size()) ? list.getObjectPointerUnchecked (index) : nullptr;
}

// The entry's earlier device is closed only once the new one is open.
void MidiDeviceList::selectOutput (int index)
{
    auto* entry = startSelection (false, index);
    if (entry == nullptr)
        return;

    // If the new port fails to open, the earlier device is still closed and the entry is left with
    // no device.
    auto previous = std::move (entry->outDevice);
    entry->outDevice = ports.openOutput (entry->identifier);
    previous.reset();

    if (entry->outDevice != nullptr)
    {
        // The background thread starts before the output is marked enabled and in use.
        entry->outDevice->startBackgroundThread();
        outputEnabled = true;
        currentOutput = index;
    }
}

void MidiDeviceList::selectInput (int index, juce::MidiInputCallback& callback)
{
    auto* entry = startSelection (true, index);
    if (entry == nullptr)
        return;

    auto previous = std::move (entry->inDevice);
    entry->inDevice = ports.openInput (entry->identifier, callback);
    previous.reset();

    if (entry->inDevice != nullptr)
    {
        inputEnabled = true;
        // inputEnabled is set before start(), so the flag is already true when delivery begins.
        entry->inDevice->start();
        currentInput = index;
    }
}

MidiOutputPort* MidiDeviceList::outputInUse() const
{
    if (! outputEnabled || ! juce::isPositiveAndBelow (currentOutput, outputs.size()))
        return nullptr;

    return outputs.getObjectPointerUnchecked (currentOutput)->outDevice.get();
}

void MidiDeviceList::sendBytes (const void* data, int numBytes)
{
    if (outputInUse() == nullptr || data == nullptr || numBytes <= 0)
        return;

    // Only the first message of the data is sent and the rest is dropped. A message longer than
    // maxMessageSize is dropped whole, so, for example, a 70000-byte system-exclusive message
    // sends nothing.
    const auto length = messageLength (static_cast<const juce::uint8*> (data), numBytes);
    if (length > maxMessageSize)
        return;

    juce::MidiBuffer buffer;
    // Every message sits at sample 0, so with samplesPerSecond at 1000 it is due at the
    // millisecond counter read in sendBuffer, that is, at once.
    buffer.addEvent (data, length, 0);
    sendBuffer (buffer);
}

void MidiDeviceList::sendBuffer (const juce::MidiBuffer& buffer)
{
    if (auto* output = outputInUse())
        output->sendBlockOfMessages (buffer, juce::Time::getMillisecondCounter(), samplesPerSecond);
}

void MidiDeviceList::sendSysEx (const juce::MemoryBlock& payload)
{
    // The size is the header, then the payload, then one F7. For example, a 4-byte payload needs
    // headerSize + 5 bytes.
    juce::HeapBlock<juce::uint8> message (payload.getSize() + VendorFrame::headerSize + 1);
    VendorFrame::writeHeader (message, deviceId);
    if (! payload.isEmpty())
        std::memcpy (message + VendorFrame::headerSize, payload.getData(), payload.getSize());
    // When the payload itself ends with F7, as buildObjectMessage output does, sendBytes stops at
    // that earlier F7 and this closing byte is not sent.
    message[VendorFrame::headerSize + payload.getSize()] = VendorFrame::sysExEnd;

    sendBytes (message, (int) payload.getSize() + VendorFrame::headerSize + 1);
}

void MidiDeviceList::sendProgramSelect (int channel, int high, int low)
{
    // The values are cast to bytes with no 7-bit masking.
    const juce::uint8 payload[] { 0x20, (juce::uint8) channel, (juce::uint8) high, (juce::uint8) low };
    sendSysEx (juce::MemoryBlock (payload, sizeof (payload)));
}
