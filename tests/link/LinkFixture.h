#pragma once

#include "support/FakeMidiPorts.h"
#include "model/MidiCntrState.h"

#include <gtest/gtest.h>

using Bytes = FakeMidiPortLayer::Bytes;

// "F0 07 46" -> { 0xF0, 0x07, 0x46 }
inline Bytes hexBytes (const juce::String& hex)
{
    Bytes bytes;
    for (const auto& token : juce::StringArray::fromTokens (hex, " ", ""))
        if (token.isNotEmpty())
            bytes.push_back ((juce::uint8) token.getHexValue32());
    return bytes;
}

inline Bytes bytesOf (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const juce::uint8*> (block.getData());
    return { data, data + block.getSize() };
}

inline juce::MemoryBlock blockOf (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

// The seven controller messages of a parameter sequence as they reach the wire.
inline Bytes sequenceOnWire (int status, int a, int b, int c, int d, int e, int value)
{
    const int offset = value + 8192;
    const int pairs[][2] { { 110, a }, { 111, b }, { 112, c }, { 113, d }, { 114, e },
                           { 118, (offset >> 7) & 0x7f }, { 119, offset & 0x7f } };
    Bytes bytes;
    for (const auto& pair : pairs)
        bytes.insert (bytes.end(), { (juce::uint8) status, (juce::uint8) pair[0], (juce::uint8) pair[1] });
    return bytes;
}

// A model whose port list runs on the fake MIDI system, with one output in use.
class LinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ports.addOutput ("Instrument Out", "out-1");
        ports.addInput ("Instrument In", "in-1");
        devices().updateDeviceList (false);
        model.selectPort (0, 0);
        ASSERT_TRUE (devices().outputEnabled);
    }

    MidiDeviceList& devices() { return *model.midiDevices; }

    // Leaves the output in use without a device: nothing may be sent.
    void closeOutput() { devices().closeDevice (false, devices().currentOutput); }

    FakeMidiPortLayer ports;
    MidiCntrState model { ports };
};
