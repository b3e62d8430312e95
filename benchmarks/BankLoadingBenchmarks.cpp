// Start-up bank loading: all eleven factory banks (about 27.3 MB) through
// NV3Class::loadBank, and a 10 MB user setup file without a single record
// tag. Each is timed against one memchr pass over the same bytes in the same
// run; "ratio" is indexing time / memchr time.
#include "library/FactoryBanks.h"
#include "library/FileMan.h"
#include "model/NV3Class.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace
{
    // The user folder of a temporary HOME, so the user's own banks are never read.
    struct BenchmarkHome
    {
        BenchmarkHome()
        {
            folder.createDirectory();
            setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
        }

        ~BenchmarkHome() { folder.deleteRecursively(); }

        juce::File folder { juce::File::getSpecialLocation (juce::File::tempDirectory)
                                .getNonexistentChildFile ("v5310-bench-home", {}) };
    };

    double secondsOf (const std::function<void()>& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    // memchr through every byte: each hit goes on from the next byte.
    void memchrPass (const juce::MemoryBlock& block)
    {
        const auto* position = static_cast<const char*> (block.getData());
        const auto* end = position + block.getSize();

        while (position < end)
        {
            const auto* hit = static_cast<const char*> (std::memchr (position, 0, (size_t) (end - position)));

            if (hit == nullptr)
                break;

            benchmark::DoNotOptimize (hit);
            position = hit + 1;
        }
    }

    void reportRatio (benchmark::State& state, double indexing, double baseline, double bytes)
    {
        state.counters["ratio"] = indexing / baseline;
        state.counters["bank_MB"] = bytes / (1024.0 * 1024.0);
    }
}

static void BM_StartupLoadAllFactoryBanks (benchmark::State& state)
{
    BenchmarkHome home;
    NV3Class store;
    double loading = 0, indexing = 0, baseline = 0, bytes = 0;

    for (auto _ : state)
    {
        loading += secondsOf ([&store]
                              {
                                  for (auto typeCode : FactoryBanks::getTypeCodes())
                                      store.loadBank (typeCode);
                              });

        for (auto typeCode : FactoryBanks::getTypeCodes())
        {
            auto& bank = store.getBankHolder (typeCode)->bank;
            indexing += secondsOf ([&bank] { bank.indexRecords(); });
            baseline += secondsOf ([&bank] { memchrPass (bank.data); });
        }
    }

    for (auto typeCode : FactoryBanks::getTypeCodes())
        bytes += (double) store.getBankHolder (typeCode)->bank.data.getSize();

    reportRatio (state, indexing, baseline, bytes);
    state.counters["load_ratio"] = loading / baseline;
}
BENCHMARK (BM_StartupLoadAllFactoryBanks)->Unit (benchmark::kMillisecond);

static void BM_TaglessUserSetupFile (benchmark::State& state)
{
    BenchmarkHome home;
    juce::MemoryBlock text (10 * 1024 * 1024);

    for (size_t i = 0; i < text.getSize(); ++i)
        text[i] = (char) ('A' + i % 26);

    const auto file = FileMan::getUserMultiBankFile();
    file.getParentDirectory().createDirectory();
    file.replaceWithData (text.getData(), text.getSize());

    NV3Class store;
    store.loadBank (155);
    auto& bank = store.setupBank->bank;
    double indexing = 0, baseline = 0;

    for (auto _ : state)
    {
        indexing += secondsOf ([&bank] { bank.indexRecords(); });
        baseline += secondsOf ([&bank] { memchrPass (bank.data); });
    }

    reportRatio (state, indexing, baseline, (double) bank.data.getSize());
}
BENCHMARK (BM_TaglessUserSetupFile)->Unit (benchmark::kMillisecond);
