// What the organ program page and the virtual parameter table cost: building
// and showing the organ page for a channel (its drawbars loaded from the
// program's entries), and one paint of the table with all 39 rows filled.
// Both as multiples of baselines measured in the same run.
#include "fixtures/ProgramRecordBuilder.h"
#include "program_editor/ProgramTW7Edit.h"
#include "program_editor/VinfoPclass.h"

#include "MedianTime.h"
#include "PageBaselines.h"

namespace
{
    juce::MemoryBlock programWithEntries (bool organ, int entries)
    {
        fixtures::ProgramShape shape;
        shape.organ = organ;
        shape.controls = {{5, 3, "Brightness"}, {64, 0xffff, "Sustain"}};

        for (int r = 0; r < entries; ++r)
            shape.entries.push_back ({r % 13, 5 + r % 3, r * 3, 12 + r % 17});

        return fixtures::buildProgram (shape).bytes;
    }
} // namespace

static void BM_OrganPageBuildAndShow (benchmark::State& state)
{
    auto& processor = PageBaselines::shell().processor;
    processor.model.store.programEdits[0]->setData (programWithEntries (true, 12));

    const auto open = [&processor]
    {
        ProgramTW7Edit page (&processor);
        page.showForChannel (0, {0, 64, 1024, 704});
        benchmark::DoNotOptimize (page.getWidth());
    };

    int children = 0;
    {
        ProgramTW7Edit first (&processor); // decodes the pictures the later pages share
        children = PageBaselines::countChildren (first);
    }

    const auto plain = medianSeconds ([children] { PageBaselines::buildPlainTree (children); }, 31);
    const auto fill = medianSeconds (PageBaselines::fillWindowImage, 31);
    double total = 0.0;

    for (auto _ : state)
        total += PageBaselines::secondsOf (open);

    const auto perPage = total / (double) state.iterations();
    state.counters["children"] = children;
    state.counters["page_ms"] = perPage * 1000.0;
    state.counters["x_plain_children"] = perPage / plain;
    state.counters["x_window_fill"] = perPage / fill;
}
BENCHMARK (BM_OrganPageBuildAndShow)->Unit (benchmark::kMillisecond);

static void BM_VirtualParameterTableFullPaint (benchmark::State& state)
{
    auto& model = PageBaselines::shell().processor.model;
    model.store.programEdits[1]->setData (programWithEntries (false, 39));
    model.applyChannelProgramValues (1, 0, 0, 0);

    VinfoPclass page (&model);
    page.showForChannel (1, 1024, 768);
    PageBaselines::paintIntoImage (page); // the first paint decodes the pictures

    const auto fill = medianSeconds (PageBaselines::fillWindowImage, 31);
    double total = 0.0;

    for (auto _ : state)
        total += PageBaselines::secondsOf ([&page] { PageBaselines::paintIntoImage (page); });

    const auto perPaint = total / (double) state.iterations();
    state.counters["paint_ms"] = perPaint * 1000.0;
    state.counters["x_window_fill"] = perPaint / fill;
}
BENCHMARK (BM_VirtualParameterTableFullPaint)->Unit (benchmark::kMillisecond);
