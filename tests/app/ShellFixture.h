#pragma once

#include "app/MainComp.h"
#include "app/ZephynAudioProcessor.h"
#include "link/MidiPortLayer.h"
#include "model/MidiCntrState.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A MIDI system with one output that records every byte sent to it.
class RecordingPorts : public MidiPortLayer
{
public:
    juce::Array<MidiPortInfo> listInputs() override   { return {}; }
    juce::Array<MidiPortInfo> listOutputs() override  { return { MidiPortInfo { "Recorder", "recorder-1" } }; }

    std::unique_ptr<MidiInputPort> openInput (const juce::String&, juce::MidiInputCallback&) override
    {
        return nullptr;
    }

    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;

    std::vector<juce::uint8> takeSentBytes()
    {
        const juce::ScopedLock sl (lock);
        return std::exchange (sent, {});
    }

    juce::CriticalSection lock;
    std::vector<juce::uint8> sent;
};

// A fresh HOME, a processor over the recording ports with its output open,
// and main components built on it.
class ShellTest : public testing::Test
{
protected:
    ShellTest();
    ~ShellTest() override;

    std::unique_ptr<MainComp> makeMainComp();

    // Lets queued change messages and the asynchronous update run.
    static void settle();

    TempHome home;
    RecordingPorts ports;
    std::unique_ptr<ZephynAudioProcessor> processor;
    MidiCntrState* model = nullptr;
};
