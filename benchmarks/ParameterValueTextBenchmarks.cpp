// A program row's value menu formats every id 1-8191 before it opens. Measures
// the object-reference text of kind 2100 for those ids against, in the same
// run, the bare decimal text plus the record name of the same ids; the counter
// "ratio" is the first time over the second (goal: at most 3).
#include "fixtures/BankTextBuilder.h"
#include "model/NV3Class.h"
#include "params/ParameterValueText.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
    constexpr int firstId = 1;
    constexpr int lastId = 8191;
    constexpr int programKind = 2100;

    using Clock = std::chrono::steady_clock;

    // One store for the whole run, with a full-size program bank loaded.
    const NV3Class& storeWithFullProgramBank()
    {
        static const NV3Class* store = []
        {
            auto* s = new NV3Class();
            s->programBank->bank.resetForTypeCode (138);
            s->programBank->bank.indexBankText (fixtures::buildFullProgramBank().text);
            return s;
        }();

        return *store;
    }

    double secondsFor (void (*work) (const NV3Class&), const NV3Class& store)
    {
        const auto start = Clock::now();
        work (store);
        return std::chrono::duration<double> (Clock::now() - start).count();
    }

    void formatProgramMenu (const NV3Class& store)
    {
        juce::String text;

        for (int id = firstId; id <= lastId; ++id)
        {
            formatParameterValue (text, store, programKind, id);
            benchmark::DoNotOptimize (text);
        }
    }

    void numberAndNameBaseline (const NV3Class& store)
    {
        const auto& bank = store.programBank->bank;

        for (int id = firstId; id <= lastId; ++id)
        {
            juce::String number (id);
            auto name = bank.getRecordName (id);
            benchmark::DoNotOptimize (number);
            benchmark::DoNotOptimize (name);
        }
    }
}

static void BM_ProgramValueMenuTexts (benchmark::State& state)
{
    const auto& store = storeWithFullProgramBank();
    double formatSeconds = 0.0, baselineSeconds = 0.0;

    for (auto _ : state)
    {
        baselineSeconds += secondsFor (numberAndNameBaseline, store);
        formatSeconds += secondsFor (formatProgramMenu, store);
    }

    const auto menus = (double) state.iterations();
    state.counters["format_us_per_menu"] = formatSeconds / menus * 1.0e6;
    state.counters["baseline_us_per_menu"] = baselineSeconds / menus * 1.0e6;
    state.counters["ratio"] = baselineSeconds > 0.0 ? formatSeconds / baselineSeconds : 0.0;
}
BENCHMARK (BM_ProgramValueMenuTexts)->Unit (benchmark::kMillisecond);
