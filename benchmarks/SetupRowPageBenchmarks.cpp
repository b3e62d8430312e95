// What building each controller, switch and key-trigger page of the setup
// editor costs (rows made, loaded for a zone), as multiples of baselines of
// the same run: a plain component given as many plain children as the page
// has, and filling a 1024 x 768 image once. Scrolling the pads page, the
// largest (16 rows of 24 controls), is given as a share of building it.
#include "app/ZephynAudioProcessor.h"
#include "fixtures/SetupBuilder.h"
#include "setup_editor/Setp_CCPedal.h"
#include "setup_editor/Setp_KeyTrig.h"
#include "setup_editor/Setp_Knobs.h"
#include "setup_editor/Setp_Pads.h"
#include "setup_editor/Setp_PedalSW.h"
#include "setup_editor/Setp_Pressure.h"
#include "setup_editor/Setp_Sliders.h"
#include "setup_editor/Setp_Switches.h"
#include "setup_editor/Setp_Wheel.h"
#include "setup_editor/SetupPageRows.h"
#include "simulator/SimulatedPorts.h"
#include "simulator/V5310Simulator.h"

#include "MedianTime.h"
#include "PageBaselines.h"

#include <benchmark/benchmark.h>

namespace
{
    using PageBaselines::buildPlainTree;
    using PageBaselines::countChildren;
    using PageBaselines::fillWindowImage;

    struct Shell
    {
        Shell()
            : processor (ports)
        {
            fixtures::ZoneShape zone;
            zone.shortEntries.assign (28, false);
            zone.shortRecords.assign (46, false);
            fixtures::SetupShape shape;
            shape.zones.assign (4, zone);
            processor.model.store.multi->loadSetup (fixtures::buildSetup (shape).bytes);
        }

        V5310Simulator instrument;
        SimulatedPorts ports{instrument};
        ZephynAudioProcessor processor;
    };

    Shell& shell()
    {
        static Shell s;
        return s;
    }

    // The page as the editor builds it: made, then its rows loaded for zone 1.
    template <typename Page> std::unique_ptr<Page> buildPage()
    {
        auto& model = shell().processor.model;
        auto page = std::make_unique<Page> (&model);
        if constexpr (std::is_base_of_v<SliderRowPage, Page>)
            SetupPageRows::refreshSliderRows (model, page.get(), 1, true);
        else
            SetupPageRows::refreshSwitchRows (model, page.get(), 1);
        return page;
    }

    template <typename Page> double buildSeconds()
    {
        return medianSeconds ([] { benchmark::DoNotOptimize (buildPage<Page>().get()); }, 15);
    }
} // namespace

template <typename Page> static void BM_SetupRowPageBuild (benchmark::State& state)
{
    const int children = countChildren (*buildPage<Page>());
    const auto plain = medianSeconds ([children] { buildPlainTree (children); }, 31);
    const auto fill = medianSeconds (fillWindowImage, 31);
    double total = 0.0;

    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        auto page = buildPage<Page>();
        benchmark::DoNotOptimize (page.get());
        total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    const auto perPage = total / (double) state.iterations();
    state.counters["children"] = children;
    state.counters["x_plain_children"] = perPage / plain;
    state.counters["x_window_fill"] = perPage / fill;
}
BENCHMARK_TEMPLATE (BM_SetupRowPageBuild, Setp_Wheel)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_SetupRowPageBuild, Setp_Sliders)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_SetupRowPageBuild, Setp_CCPedal)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_SetupRowPageBuild, Setp_Pressure)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_SetupRowPageBuild, Setp_Knobs)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_SetupRowPageBuild, Setp_Switches)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_SetupRowPageBuild, Setp_PedalSW)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_SetupRowPageBuild, Setp_Pads)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (BM_SetupRowPageBuild, Setp_KeyTrig)->Unit (benchmark::kMillisecond);

// One step of the pads page's bar while it is dragged: the rows move, nothing
// is rebuilt or reloaded. Expected well below a tenth of building the page.
static void BM_SetupPadsScrollStep (benchmark::State& state)
{
    const auto build = buildSeconds<Setp_Pads>();
    auto page = buildPage<Setp_Pads>();
    auto& bar = *page->scrollBar;
    bar.eventCode = LscrollClass::changing;
    double total = 0.0;
    int position = 0;

    for (auto _ : state)
    {
        position = (position + 1) % (bar.maximum + 1);
        const auto start = std::chrono::steady_clock::now();
        bar.value = position;
        page->changeListenerCallback (&bar);
        total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    const auto perStep = total / (double) state.iterations();
    state.counters["x_build_page"] = perStep / build;
}
BENCHMARK (BM_SetupPadsScrollStep)->Unit (benchmark::kMicrosecond);
