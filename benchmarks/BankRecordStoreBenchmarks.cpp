// The record store on a full-size program bank (8192 ids, 2047 programs,
// about 7 MB), each operation timed against a plain pass over the same bank
// in the same run; the "ratio" counter is operation time / baseline time.
#include "fixtures/BankTextBuilder.h"
#include "model/ObjBankData.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>

namespace
{
    const fixtures::BuiltBank& fullProgramBank()
    {
        static const auto bank = fixtures::buildFullProgramBank();
        return bank;
    }

    ObjBankData loadedProgramStore()
    {
        ObjBankData store;
        store.resetForTypeCode (138);
        store.indexBankText (fullProgramBank().text);
        return store;
    }

    double secondsOf (const std::function<void()>& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    // Runs operation and baseline alternately in every iteration and reports
    // their time ratio.
    void runAgainstBaseline (benchmark::State& state, const std::function<void()>& operation,
                             const std::function<void()>& baseline)
    {
        double operationTime = 0, baselineTime = 0;

        for (auto _ : state)
        {
            operationTime += secondsOf (operation);
            baselineTime += secondsOf (baseline);
        }

        state.counters["ratio"] = operationTime / baselineTime;
        state.counters["bank_MB"] = (double) fullProgramBank().text.getSize() / (1024.0 * 1024.0);
    }

    // The bank holds no zero byte, so memchr runs through all of it.
    void memchrPass()
    {
        const auto& text = fullProgramBank().text;
        benchmark::DoNotOptimize (std::memchr (text.getData(), 0, text.getSize()));
    }
}

static void BM_BankIndexWholeBank (benchmark::State& state)
{
    // The loader hands its text over with std::move, so indexing is the pass
    // over the text the store holds.
    auto store = loadedProgramStore();
    runAgainstBaseline (state, [&store]
                        {
                            store.indexRecords();
                            benchmark::DoNotOptimize (store.offsets.getLast());
                        },
                        memchrPass);
}
BENCHMARK (BM_BankIndexWholeBank)->Unit (benchmark::kMillisecond);

static void BM_BankListRecordIds (benchmark::State& state)
{
    static const int modes[][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 1, 100 }, { 2, 6 }, { 4, 0 } };
    const auto mode = modes[state.range (0)][0];
    const auto value = modes[state.range (0)][1];
    const auto store = loadedProgramStore();
    state.SetLabel ("mode " + std::to_string (mode) + " value " + std::to_string (value));

    runAgainstBaseline (state, [&] { benchmark::DoNotOptimize (store.listRecordIds (mode, value).size()); },
                        memchrPass);
}
BENCHMARK (BM_BankListRecordIds)->DenseRange (0, 5)->Unit (benchmark::kMillisecond);

static void BM_BankCopyAndNameEveryRecord (benchmark::State& state)
{
    const auto store = loadedProgramStore();
    std::vector<unsigned char> target (fullProgramBank().text.getSize());

    runAgainstBaseline (state, [&store]
                        {
                            for (int id = 1; id <= store.capacity; ++id)
                            {
                                benchmark::DoNotOptimize (store.copyRecord (id).getSize());
                                benchmark::DoNotOptimize (store.getRecordName (id).length());
                            }
                        },
                        [&target]
                        {
                            std::memcpy (target.data(), fullProgramBank().text.getData(), target.size());
                            benchmark::ClobberMemory();
                        });
}
BENCHMARK (BM_BankCopyAndNameEveryRecord)->Unit (benchmark::kMillisecond);

static void BM_BankReplaceRecordNearStart (benchmark::State& state)
{
    auto store = loadedProgramStore();
    const juce::MemoryBlock bodies[] = { fixtures::makeNamedBody ("Longer", 3700, 11),
                                         fixtures::makeNamedBody ("Shorter", 3300, 12) };
    auto block = fullProgramBank().text;
    int turn = 0;

    runAgainstBaseline (state, [&]
                        {
                            // Alternating sizes, so every replace moves the rest of the bank.
                            store.replaceRecord (2, bodies[turn++ & 1], nullptr, 0);
                            benchmark::DoNotOptimize (store.data.getData());
                        },
                        [&block]
                        {
                            std::memmove (static_cast<char*> (block.getData()) + 64, block.getData(), block.getSize() - 64);
                            benchmark::ClobberMemory();
                        });
}
BENCHMARK (BM_BankReplaceRecordNearStart)->Unit (benchmark::kMillisecond);
