// What the program editor's dialogs cost to open: the write dialog over the
// full-size program bank (its list and the search for a free slot), painting
// excluded, and building the layer copy dialog; each as multiples of
// baselines measured in the same run.
#include "fixtures/BankTextBuilder.h"
#include "program_editor/Prg_Copy.h"
#include "program_editor/WriteSnd.h"

#include "MedianTime.h"
#include "PageBaselines.h"

#include <chrono>

namespace
{
    MidiCntrState& modelWithFullProgramBank()
    {
        auto& model = PageBaselines::shell().processor.model;
        // The static initialiser runs once per process, so the bank is reset to type code 138 and
        // then indexed only on the first call; later calls return the same shell model with that
        // bank already in place.
        static const bool loaded = [&model]
        {
            auto& bank = model.store.programBank->bank;
            bank.resetForTypeCode (138);
            bank.indexBankText (fixtures::buildFullProgramBank (2047, 3500).text);
            return true;
        }();
        juce::ignoreUnused (loaded);
        return model;
    }
}

static void BM_WriteDialogOpening (benchmark::State& state)
{
    auto& model = modelWithFullProgramBank();
    // The fill baseline is the median of 31 runs, measured before the loop so it stays out of
    // total.
    const auto fill = medianSeconds (PageBaselines::fillWindowImage, 31);
    double total = 0.0;

    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        WriteSnd dialog (&model, WriteSnd::programKind, 0, 1, WriteSnd::writeMode);
        // Construction and show both fall inside the timed span; the dialog is destroyed at the
        // end of the loop body, after total is updated, so destruction is not counted.
        dialog.show (1024, 768, WriteSnd::writeMode);
        benchmark::DoNotOptimize (dialog.getWidth());
        total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    const auto perOpening = total / (double) state.iterations();
    state.counters["opening_ms"] = perOpening * 1000.0;
    state.counters["x_window_fill"] = perOpening / fill;
}
BENCHMARK (BM_WriteDialogOpening)->Unit (benchmark::kMillisecond);

static void BM_LayerCopyConstruction (benchmark::State& state)
{
    auto& model = modelWithFullProgramBank();
    int children = 0;

    {
        // Built once outside the timing only to count its children, which sets the size of the
        // plain-tree baseline.
        Prg_Copy first (&model, 0, 0, 0);
        children = PageBaselines::countChildren (first);
    }

    const auto plain = medianSeconds ([children] { PageBaselines::buildPlainTree (children); }, 31);
    const auto fill = medianSeconds (PageBaselines::fillWindowImage, 31);
    double total = 0.0;

    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        // As in the write dialog loop, destruction happens after the time is added to total.
        Prg_Copy dialog (&model, 0, 0, 0);
        benchmark::DoNotOptimize (dialog.getWidth());
        total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    const auto perDialog = total / (double) state.iterations();
    state.counters["children"] = children;
    state.counters["dialog_ms"] = perDialog * 1000.0;
    // For example, 2 ms per dialog against a 0.5 ms plain tree gives 4.
    state.counters["x_plain_children"] = perDialog / plain;
    state.counters["x_window_fill"] = perDialog / fill;
}
BENCHMARK (BM_LayerCopyConstruction)->Unit (benchmark::kMillisecond);
