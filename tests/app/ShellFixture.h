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

    std::vector<juce::uint8> takeSentBytes();

    // Lets queued change messages and the asynchronous update run.
    static void settle();

    TempHome home;
    FakeMidiPortLayer ports;
    V5310Simulator instrument;
    std::unique_ptr<ZephynAudioProcessor> processor;
    MidiCntrState* model = nullptr;
};
