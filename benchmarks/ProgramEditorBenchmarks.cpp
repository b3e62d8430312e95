// What the program editor costs: building the page (on its first opening,
// pictures already decoded) and taking in one 32-layer program, whose reply
// announces each layer and so reloads the page 32 times. Both as multiples of
// baselines measured in the same run.
#include "model/RawBytes.h"
#include "program_editor/ProgramEdit.h"

#include "MedianTime.h"
#include "PageBaselines.h"

#include <chrono>

static void BM_ProgramEditorConstruction (benchmark::State& state)
{
    PageBaselines::runAgainstBaselines<ProgramEdit> (state);
}
BENCHMARK (BM_ProgramEditorConstruction)->Unit (benchmark::kMillisecond);

// The 32 reloads of one 32-layer program as the page takes them from its
// buffer's change message; the page is not on screen, so nothing paints.
static void BM_ProgramEditorReloadsOf32Layers (benchmark::State& state)
{
    auto& processor = PageBaselines::shell().processor;
    auto& edit = *processor.model.store.programEdits[0];

    constexpr int layers = 32;
    juce::MemoryBlock program ((size_t) (249 + 318 * layers + 64), true);
    RawBytes::write8 (program, 60, layers);
    edit.setData (program);

    ProgramEdit page (&processor);
    page.showForChannel (0, { 0, 64, 1024, 704 });

    const auto fill = medianSeconds (PageBaselines::fillWindowImage, 31);
    double total = 0.0;

    for (auto _ : state)
    {
        for (int layer = 0; layer < layers; ++layer)
            edit.changedParts.append ((juce::uint16) layer);

        const auto start = std::chrono::steady_clock::now();
        page.changeListenerCallback (&edit);
        total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    const auto perReply = total / (double) state.iterations();
    state.counters["reply_ms"] = perReply * 1000.0;
    state.counters["x_window_fill"] = perReply / fill;
}
BENCHMARK (BM_ProgramEditorReloadsOf32Layers)->Unit (benchmark::kMillisecond);
