#pragma once

#include "app/MainComp.h"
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

// The least processor the main component can be built on.
class BareProcessor : public juce::AudioProcessor
{
public:
    const juce::String getName() const override                    { return "bare"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override                   { return 0.0; }
    bool acceptsMidi() const override                              { return true; }
    bool producesMidi() const override                             { return true; }
    juce::AudioProcessorEditor* createEditor() override            { return nullptr; }
    bool hasEditor() const override                                { return false; }
    int getNumPrograms() override                                  { return 1; }
    int getCurrentProgram() override                               { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override               { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

// A fresh HOME, a model over the recording ports with its output open, and
// main components built on it.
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
    std::unique_ptr<MidiCntrState> model;
    BareProcessor processor;
};
