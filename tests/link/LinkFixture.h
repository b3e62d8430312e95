#pragma once

#include "FakeMidiPorts.h"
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
