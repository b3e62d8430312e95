#pragma once

#include "app/MainComp.h"
#include "app/ZephynAudioProcessor.h"
#include "model/MidiCntrState.h"
#include "simulator/V5310Simulator.h"
#include "support/FakeMidiPorts.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The fake MIDI system; what was sent since the last look is taken at once.
class RecordingPorts : public FakeMidiPortLayer
{
public:
    Bytes takeSentBytes()
    {
        auto bytes = sentBytes();
        clearSent();
        return bytes;
    }
};

// A fresh HOME, a processor on fake MIDI ports with its input and output
// open, and main components built on it. What the model sends is recorded
// and, once connected, reaches a simulated instrument that answers.
class ShellTest : public testing::Test
{
protected:
    ShellTest();
    ~ShellTest() override;

    std::unique_ptr<MainComp> makeMainComp();

    // Puts the simulated instrument behind the ports.
    void connectInstrument();

    // Lets queued change messages and the asynchronous update run.
    static void settle();

    TempHome home;
    RecordingPorts ports;
    V5310Simulator instrument;
    std::unique_ptr<ZephynAudioProcessor> processor;
    MidiCntrState* model = nullptr;
};
