// What opening the setup editor and pressing each of its tabs costs (the old
// page deleted, the new one built, the first paint of the editor into an
// image), as multiples of two baselines measured in the same run: a plain
// component given as many plain children as the editor has, and filling a
// 1024 x 768 image once.
#include "app/ZephynAudioProcessor.h"
#include "fixtures/SetupBuilder.h"
#include "setup_editor/SetupEdit.h"
#include "simulator/SimulatedPorts.h"
#include "simulator/V5310Simulator.h"

#include "MedianTime.h"
#include "PageBaselines.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
    using PageBaselines::buildPlainTree;
    using PageBaselines::countChildren;
    using PageBaselines::fillWindowImage;

    void paintOnce (juce::Component& editor)
    {
        juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
        juce::Graphics g (image);
        editor.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (image.getPixelAt (5, 5));
    }

    struct Shell
    {
        Shell()
            : processor (ports)
        {
            fixtures::SetupShape shape;
            shape.zones.assign (8, fixtures::ZoneShape());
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

    // Times the work against the two baselines; the editor's children at the
    // end of the work size the plain tree.
    template <typename Work> void runAgainstBaselines (benchmark::State& state, SetupEdit& editor, Work&& work)
    {
        work();
        const int children = countChildren (editor);
        const auto plain = medianSeconds ([children] { buildPlainTree (children); }, 31);
        const auto fill = medianSeconds (fillWindowImage, 31);
        double total = 0.0;

        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            work();
            total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
            editor.endZoneReload();
        }

        const auto perRun = total / (double) state.iterations();
        state.counters["children"] = children;
        state.counters["x_plain_children"] = perRun / plain;
        state.counters["x_window_fill"] = perRun / fill;
    }
} // namespace

static void BM_SetupEditorShowSetup (benchmark::State& state)
{
    SetupEdit editor (&shell().processor.model);
    runAgainstBaselines (state, editor,
                         [&editor]
                         {
                             editor.showSetup (1, 0, 64, 1024, 704);
                             paintOnce (editor);
                         });
}
BENCHMARK (BM_SetupEditorShowSetup)->Unit (benchmark::kMillisecond);

static void BM_SetupEditorTabPress (benchmark::State& state)
{
    SetupEdit editor (&shell().processor.model);
    editor.showSetup (1, 0, 64, 1024, 704);
    const int page = (int) state.range (0);
    runAgainstBaselines (state, editor,
                         [&editor, page]
                         {
                             editor.buildPage (editor.currentZone, page);
                             paintOnce (editor);
                         });
}
BENCHMARK (BM_SetupEditorTabPress)
    ->ArgName ("page")
    ->Arg (0)
    ->Arg (15)
    ->Arg (1)
    ->Arg (6)
    ->Arg (2)
    ->Arg (8)
    ->Arg (13)
    ->Arg (14)
    ->Arg (4)
    ->Arg (3)
    ->Arg (17)
    ->Arg (12)
    ->Arg (18)
    ->Arg (11)
    ->Unit (benchmark::kMillisecond);
