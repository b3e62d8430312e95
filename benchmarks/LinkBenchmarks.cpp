// Speed of the link's senders and of 7-in-8 packing. Each benchmark reports its
// bytes per second (wire bytes for the senders, data bytes for packing) and
// `din_ratio`, its rate over the 3125 bytes per second of a MIDI cable; the
// packing benchmarks also report `vs_memcpy`, their speed over memcpy of the
// same bytes measured in the same run.
#include "link/ObjectMessages.h"
#include "model/MidiCntrState.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

namespace
{
    constexpr double dinBytesPerSecond = 3125.0;

    // One output that takes every block and only counts its bytes.
    class CountingSinkLayer : public MidiPortLayer
    {
    public:
        juce::Array<MidiPortInfo> listInputs() override { return {}; }
        juce::Array<MidiPortInfo> listOutputs() override { return { MidiPortInfo { "Sink", "sink" } }; }

        std::unique_ptr<MidiInputPort> openInput (const juce::String&, juce::MidiInputCallback&) override { return {}; }

        std::unique_ptr<MidiOutputPort> openOutput (const juce::String&) override
        {
            return std::make_unique<Output> (bytesSent);
        }

        juce::int64 bytesSent = 0;

    private:
        struct Output : MidiOutputPort
        {
            explicit Output (juce::int64& counter) : total (counter) {}
            void startBackgroundThread() override {}
            void sendBlockOfMessages (const juce::MidiBuffer& buffer, double, double) override
            {
                for (const auto metadata : buffer)
                    total += metadata.numBytes;
            }
            juce::int64& total;
        };
    };

    struct ConnectedModel
    {
        ConnectedModel()
        {
            model = std::make_unique<MidiCntrState> (sink);
            model->midiDevices->updateDeviceList (false);
            model->selectPort (0, 0);
        }

        CountingSinkLayer sink;
        std::unique_ptr<MidiCntrState> model;
    };

    void reportRates (benchmark::State& state, juce::int64 totalBytes)
    {
        state.SetBytesProcessed (totalBytes);
        state.counters["din_ratio"] = benchmark::Counter ((double) totalBytes / dinBytesPerSecond,
                                                          benchmark::Counter::kIsRate);
    }

    juce::MemoryBlock randomBlock (size_t size)
    {
        juce::MemoryBlock block (size);
        juce::Random random ((juce::int64) size); // the size seeds it: one size, one block
        for (size_t i = 0; i < size; ++i)
            block[(int) i] = (char) random.nextInt (256);
        return block;
    }

    template <typename Work>
    double secondsFor (int repetitions, Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repetitions; ++i)
            work();
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    // Packing speed over memcpy speed for the same bytes, timed here so both
    // figures come from the same moment of the same run.
    template <typename Work>
    double speedOverMemcpy (size_t numBytes, Work&& work)
    {
        const auto source = randomBlock (numBytes);
        juce::MemoryBlock target (numBytes);
        constexpr int repetitions = 2000;

        const auto copySeconds = secondsFor (repetitions, [&]
        {
            std::memcpy (target.getData(), source.getData(), numBytes);
            benchmark::ClobberMemory();
        });
        const auto workSeconds = secondsFor (repetitions, work);
        return copySeconds / workSeconds;
    }
}

static void BM_SendEditParameter (benchmark::State& state)
{
    ConnectedModel connected;
    auto& model = *connected.model;
    model.store.programEdits[0]->data.setSize (300, true);

    int value = 0;
    for (auto _ : state)
    {
        model.sendEditParameter (1, 1, 0, 0, 5, 0, 2, value);  // merges into the AUX 1 level byte
        value = (value + 1) & 0x7f;
    }

    reportRates (state, connected.sink.bytesSent);
}
BENCHMARK (BM_SendEditParameter);

static void BM_SendParameterPan (benchmark::State& state)
{
    ConnectedModel connected;
    auto& model = *connected.model;
    model.parameterTable.build();

    int value = -64;
    for (auto _ : state)
    {
        model.sendParameter (9, value);
        value = value < 64 ? value + 1 : -64;
    }

    reportRates (state, connected.sink.bytesSent);
}
BENCHMARK (BM_SendParameterPan);

static void BM_BuildAndSendObjectMessage (benchmark::State& state)
{
    ConnectedModel connected;
    auto& model = *connected.model;
    const auto data = randomBlock ((size_t) state.range (0));
    juce::MemoryBlock message;

    for (auto _ : state)
    {
        buildObjectMessage (0, 0x02, 0x00, 0x04, 0x00, data, 0x01, message);
        model.sendSysEx (message);
    }

    reportRates (state, connected.sink.bytesSent);
}
BENCHMARK (BM_BuildAndSendObjectMessage)->Arg (2048);

// Runs one coding direction over numBytes of data and reports its rates.
template <typename Work>
static void runCodingBenchmark (benchmark::State& state, size_t numBytes, Work&& work)
{
    for (auto _ : state)
        work();

    reportRates (state, (juce::int64) state.iterations() * (juce::int64) numBytes);
    state.counters["vs_memcpy"] = speedOverMemcpy (numBytes, work);
}

static void BM_Pack7Bit (benchmark::State& state)
{
    const auto numBytes = (size_t) state.range (0);
    const auto data = randomBlock (numBytes);
    juce::MemoryBlock packed;

    runCodingBenchmark (state, numBytes, [&] { pack7BitData (packed, data); benchmark::DoNotOptimize (packed.getData()); });
}
BENCHMARK (BM_Pack7Bit)->Arg (2048)->Arg (10240);

static void BM_Unpack7Bit (benchmark::State& state)
{
    const auto numBytes = (size_t) state.range (0);
    juce::MemoryBlock packed, unpacked;
    pack7BitData (packed, randomBlock (numBytes));

    runCodingBenchmark (state, numBytes, [&] { unpack7BitData (unpacked, packed); benchmark::DoNotOptimize (unpacked.getData()); });
}
BENCHMARK (BM_Unpack7Bit)->Arg (2048)->Arg (10240);

static void BM_MemcpyObjectSize (benchmark::State& state)
{
    const auto numBytes = (size_t) state.range (0);
    const auto source = randomBlock (numBytes);
    juce::MemoryBlock target (numBytes);

    for (auto _ : state)
    {
        std::memcpy (target.getData(), source.getData(), numBytes);
        benchmark::ClobberMemory();
    }

    reportRates (state, (juce::int64) state.iterations() * (juce::int64) numBytes);
}
BENCHMARK (BM_MemcpyObjectSize)->Arg (2048)->Arg (10240);
