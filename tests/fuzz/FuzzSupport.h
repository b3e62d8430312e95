#pragma once

#include "model/MidiCntrState.h"
#include "support/FakeMidiPorts.h"

#include <vector>

class ZephynAudioProcessor;

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a temporary HOME and the GUI framework for
// the whole run, one model on the fake MIDI system, and a reader that takes
// the fuzzer's bytes apart.
namespace FuzzSupport
{
    // Once, before the first input: HOME points at a fresh temporary folder, so
    // no target reads or writes the real user folder, and the framework starts.
    void initialise();

    // Delivers the change messages and asynchronous updates waiting now.
    void settle();

    // The fake MIDI system: an instrument input ("in-1") and output ("out-1").
    FakeMidiPortLayer& ports();

    // A model built once on the fake system with its output and input in use.
    MidiCntrState& model();

    // A processor built once on the fake system, its model with the small banks.
    ZephynAudioProcessor& processor();

    // A property of the code under test that must hold: a finding when not.
    inline void require (bool condition)
    {
        if (! condition)
            __builtin_trap();
    }

    // A bank text with records 1, 2, ... holding the bodies, then emptyAfter
    // empty records, so that the last body can be measured.
    juce::MemoryBlock makeBank (int typeCode, const std::vector<juce::MemoryBlock>& bodies, int emptyAfter = 1);

    // Gives the model small banks of programs, setups, setup information and
    // FX chains, and a current setup of two zones, as the fixtures build them.
    void giveModelSmallBanks (MidiCntrState& target);

    // Drops what the model queued for pages and sent to the instrument, so
    // nothing accumulates from one input to the next.
    void forgetTraffic (MidiCntrState& target);

    // Reads the fuzzer's bytes front to back; past the end every read gives 0.
    class ByteReader
    {
    public:
        ByteReader (const uint8_t* data, size_t size) noexcept : bytes (data), remaining (size) {}

        bool isEmpty() const noexcept      { return remaining == 0; }
        size_t getRemaining() const noexcept { return remaining; }
        int byte() noexcept;
        int word() noexcept; // big-endian 16 bits

        // Up to count bytes (fewer at the end).
        juce::MemoryBlock take (size_t count);
        juce::MemoryBlock takeRest();

    private:
        const uint8_t* bytes;
        size_t remaining;
    };
}

// The entry points libFuzzer calls by name: every target defines both.
extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

// Every target starts the shared support before its first input.
#define V5310_FUZZ_INITIALISE                                                     \
    extern "C" int LLVMFuzzerInitialize (int*, char***)                           \
    {                                                                             \
        FuzzSupport::initialise();                                                \
        return 0;                                                                 \
    }
