// What building the MIX and MULTI FX pages of the setup editor costs (every
// control made, laid out and, on MIX, the background rendered and captured),
// as multiples of baselines of the same run: a plain component given as many
// plain children, and filling a 1024 x 768 image once. Switching the shown
// zones or channels only moves controls, so it is given as a share of
// building its page.
#include "setup_editor/Setp_FX.h"
#include "setup_editor/Setp_Mix.h"

#include "MedianTime.h"
#include "PageBaselines.h"

#include <benchmark/benchmark.h>

namespace
{
    template <typename Page, typename Switch>
    void runPageAgainstBaselines (benchmark::State& state, Switch&& switchShown)
    {
        auto* model = &PageBaselines::shell().processor.model;
        int children = 0;

        // The first page decodes the images; the figures are for the pages that follow.
        {
            Page first (model);
            children = PageBaselines::countChildren (first);
        }

        const auto plain = medianSeconds ([children] { PageBaselines::buildPlainTree (children); }, 31);
        const auto fill = medianSeconds (PageBaselines::fillWindowImage, 31);

        Page page (model);
        int shown = 0;
        const auto switching = medianSeconds ([&] { switchShown (page, shown = 1 - shown); }, 31);

        double total = 0.0;
        for (auto _ : state)
        {
            total += PageBaselines::secondsOf ([model]
            {
                Page built (model);
                benchmark::DoNotOptimize (built.getWidth());
            });
        }

        const auto perPage = total / (double) state.iterations();
        state.counters["children"] = children;
        state.counters["x_plain_children"] = perPage / plain;
        state.counters["x_window_fill"] = perPage / fill;
        state.counters["switch_x_build"] = switching / perPage;
    }
} // namespace

static void BM_SetupMixPageBuild (benchmark::State& state)
{
    runPageAgainstBaselines<Setp_Mix> (state, [] (Setp_Mix& page, int group) { page.showZonePage (group); });
}
BENCHMARK (BM_SetupMixPageBuild)->Unit (benchmark::kMillisecond);

static void BM_SetupMultiFxPageBuild (benchmark::State& state)
{
    runPageAgainstBaselines<Setp_FX> (state, [] (Setp_FX& page, int half) { page.showChannelHalf (half); });
}
BENCHMARK (BM_SetupMultiFxPageBuild)->Unit (benchmark::kMillisecond);
