// What one page change of the main component costs, from the command to the
// page laid out, with every page already built once: the app-bar tabs, a
// number-pad picker opened from the mixer, and the way back to the mixer when
// that picker closes. Each figure is a multiple of filling a 1024 x 768 image
// once and of laying out a plain tree with as many children as the main
// component has, both measured in the same run.
#include "app/AppBar.h"
#include "pickers/ObjectPickers.h"

#include "MedianTime.h"
#include "PageBaselines.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace
{
    using namespace PageBaselines;

    constexpr int runs = 31;

    // Every page built once, as a user who has been round the tabs has them.
    void visitEveryPage (MainComp& main)
    {
        main.openPanel (102, false, 0, 0, 0);
        main.setSize (1024, 768);

        for (int command :
             {AppBar::mixerCommand, AppBar::controlsCommand, AppBar::programCommand, AppBar::multiCommand})
            main.handleAppBarCommand (command);

        main.openPanel (0, true, 133, 0, 1);
        main.closeCurrentPage();
    }

    // A plain component with n children, each given bounds once.
    void layOutPlainTree (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
            child->setBounds (0, 0, 10, 10);

        parent.setBounds (0, 0, 1024, 768);
    }

    // Times change() after prepare() has put the component where the change starts.
    using Step = std::function<void (MainComp&)>;

    void measurePageChange (benchmark::State& state, const Step& prepare, const Step& change)
    {
        MainComp main (&shell().processor);
        visitEveryPage (main);
        const int children = countChildren (main);

        juce::Component plainParent;
        juce::OwnedArray<juce::Component> plainChildren;

        for (int i = 0; i < children; ++i)
            plainParent.addAndMakeVisible (plainChildren.add (new juce::Component()));

        const auto fill = medianSeconds (fillWindowImage, runs);
        const auto plain = medianSeconds ([&] { layOutPlainTree (plainParent); }, runs);

        std::vector<double> times;

        for (auto _ : state)
        {
            prepare (main);
            times.push_back (secondsOf ([&] { change (main); }));
        }

        std::nth_element (times.begin(), times.begin() + (long) times.size() / 2, times.end());
        const auto median = times[times.size() / 2];
        state.counters["children"] = children;
        state.counters["change_ms"] = median * 1000.0;
        state.counters["x_window_fill"] = median / fill;
        state.counters["x_plain_layout"] = median / plain;
    }

    void fromMixer (MainComp& main)
    {
        main.closeCurrentPage();
        main.handleAppBarCommand (AppBar::mixerCommand);
    }

    Step command (int code)
    {
        return [code] (MainComp& main) { main.handleAppBarCommand (code); };
    }

    void openKeyMaps (MainComp& main)
    {
        main.openPanel (0, true, 133, 0, 1);
    }
} // namespace

static void BM_PageChangeMixer (benchmark::State& state)
{
    measurePageChange (state, command (AppBar::controlsCommand), command (AppBar::mixerCommand));
}
BENCHMARK (BM_PageChangeMixer)->Unit (benchmark::kMillisecond);

static void BM_PageChangeControls (benchmark::State& state)
{
    measurePageChange (state, fromMixer, command (AppBar::controlsCommand));
}
BENCHMARK (BM_PageChangeControls)->Unit (benchmark::kMillisecond);

static void BM_PageChangeProgram (benchmark::State& state)
{
    measurePageChange (state, fromMixer, command (AppBar::programCommand));
}
BENCHMARK (BM_PageChangeProgram)->Unit (benchmark::kMillisecond);

static void BM_PageChangeMulti (benchmark::State& state)
{
    measurePageChange (state, fromMixer, command (AppBar::multiCommand));
}
BENCHMARK (BM_PageChangeMulti)->Unit (benchmark::kMillisecond);

static void BM_PageChangeTemplateList (benchmark::State& state)
{
    measurePageChange (state, fromMixer, openKeyMaps);
}
BENCHMARK (BM_PageChangeTemplateList)->Unit (benchmark::kMillisecond);

static void BM_PageChangeBackByRestore (benchmark::State& state)
{
    measurePageChange (
        state,
        [] (MainComp& main)
        {
            fromMixer (main);
            openKeyMaps (main);
        },
        [] (MainComp& main) { main.openKeyMapList (false, 0, 0); });
}
BENCHMARK (BM_PageChangeBackByRestore)->Unit (benchmark::kMillisecond);
