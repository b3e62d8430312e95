/*
 * Builds the raw MIDI messages the performance tests compare against, and sets up a keyboard panel
 * on the fake MIDI system for the panel tests. Channels run 1 to 16 and go into the low nibble of
 * the status byte.
 */
#pragma once

#include "link/LinkFixture.h"
#include "performance/KeyBrd.h"
#include "widgets/WidgetTestSupport.h"

#include <memory>

namespace PerformanceTest
{
    inline Bytes noteOn (int channel, int note, int velocity)
    {
        // Channel 1 gives status 0x90 and channel 10 gives 0x99; note and velocity go out
        // unchanged.
        return { (juce::uint8) (0x90 + channel - 1), (juce::uint8) note, (juce::uint8) velocity };
    }

    inline Bytes noteOff (int channel, int note)
    {
        return { (juce::uint8) (0x80 + channel - 1), (juce::uint8) note, 0 };
    }

    inline Bytes allNoteOffs (int channel)
    {
        Bytes bytes;
        // All 128 notes at three bytes each, so 384 bytes in note order.
        for (int note = 0; note < 128; ++note)
            for (auto b : noteOff (channel, note))
                bytes.push_back (b);
        return bytes;
    }

    inline Bytes joined (std::initializer_list<Bytes> parts)
    {
        Bytes bytes;
        for (const auto& part : parts)
            bytes.insert (bytes.end(), part.begin(), part.end());
        return bytes;
    }
}

// A model on the fake MIDI system with the keyboard panel built on it.
class KeyboardPanelTest : public LinkTest
{
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        panel = std::make_unique<KeyBrd> (&model);
        panel->setBounds (0, 338, 1024, 460);
        // Drops what building the panel sent, so each test sees only its own bytes.
        ports.clearSent();
    }

    void TearDown() override
    {
        panel = nullptr;
    }

    std::unique_ptr<KeyBrd> panel;
};
