// The value-entry panel filled for a program control (range 1-8191, kind
// 2100, over the factory program bank): every value is formatted, empty texts
// dropped, the list and slider set. Timed against formatting the same 8191
// values alone in the same run; the counter "x_formatting" is the ratio
// (goal: at most 1.5).
#include "app/ZephynAudioProcessor.h"
#include "params/ParameterValueText.h"
#include "pickers/i_Control.h"
#include "widgets/OrbResor.h"

#include "MedianTime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace
{
    constexpr int firstId = 1, lastId = 8191, programKind = 2100;
}

static void BM_ValueEntryFillForProgramControl (benchmark::State& state)
{
    ZephynAudioProcessor processor;
    auto& model = processor.model;
    OrbResor images;
    TesCont control (&model, images);
    control.minimum = firstId;
    control.maximum = lastId;
    control.displayKind = programKind;
    control.setValue (4000);

    i_Control panel (&model);
    const auto fill = [&] { panel.fillFor (&control, { 0, 0, 1024, 768 }); };
    const auto formatAlone = [&]
    {
        juce::String text;

        for (int id = firstId; id <= lastId; ++id)
        {
            formatParameterValue (text, model.store, programKind + 1, id);
            benchmark::DoNotOptimize (text);
        }
    };

    // Taken in turns, so that a busy machine slows both alike.
    std::vector<double> fills, formattings;

    for (int round = 0; round < 31; ++round)
    {
        fills.push_back (medianSeconds (fill, 1));
        formattings.push_back (medianSeconds (formatAlone, 1));
    }

    const auto median = [] (std::vector<double>& times)
    {
        std::nth_element (times.begin(), times.begin() + (long) times.size() / 2, times.end());
        return times[times.size() / 2];
    };
    const double perFill = median (fills);
    const double perFormatting = median (formattings);

    for (auto _ : state)
        fill();

    state.counters["fill_ms"] = perFill * 1000.0;
    state.counters["x_formatting"] = perFill / perFormatting;
}
BENCHMARK (BM_ValueEntryFillForProgramControl)->Unit (benchmark::kMillisecond);
