// What building the mixer (done at every start-up) and the controllers page
// (on its first opening) costs, as multiples of two baselines measured in the
// same run: a plain component given as many plain children, and filling a
// 1024 x 768 image once.
#include "app/ZephynAudioProcessor.h"
#include "performance/ChMixerComp.h"
#include "performance/kontrols.h"
#include "simulator/SimulatedPorts.h"
#include "simulator/V5310Simulator.h"
#include "widgets/EmbeddedImages.h"

#include "MedianTime.h"
#include "PageBaselines.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
    using PageBaselines::buildPlainTree;
    using PageBaselines::countChildren;
    using PageBaselines::fillWindowImage;

    struct Shell
    {
        Shell() : processor (ports) {}

        V5310Simulator instrument;
        SimulatedPorts ports { instrument };
        ZephynAudioProcessor processor;
    };

    Shell& shell()
    {
        static Shell s;
        return s;
    }

    template <typename Page>
    void runAgainstBaselines (benchmark::State& state)
    {
        auto& processor = shell().processor;
        int children = 0;

        // The first page of a model decodes the images; the figures below are
        // for the pages that follow, which take them as they are.
        {
            Page first (&processor);
            children = countChildren (first);
        }

        const auto plain = medianSeconds ([children] { buildPlainTree (children); }, 31);
        const auto fill = medianSeconds (fillWindowImage, 31);
        double total = 0.0;

        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            Page page (&processor);
            benchmark::DoNotOptimize (page.getWidth());
            total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        }

        const auto perPage = total / (double) state.iterations();
        state.counters["children"] = children;
        state.counters["page_ms"] = perPage * 1000.0;
        state.counters["x_plain_children"] = perPage / plain;
        state.counters["x_window_fill"] = perPage / fill;
    }

    // Decoding the pictures only the performance pages use, from a cold cache.
    void decodeCold (const juce::StringArray& names)
    {
        juce::ImageCache::releaseUnusedImages();

        for (const auto& name : names)
            benchmark::DoNotOptimize (getEmbeddedImage (name).getWidth());

        juce::ImageCache::releaseUnusedImages();
    }

    const juce::StringArray mixerImages {
        "panel_texture.png", "panel_edge_bottom.png", "panel_edge_left.png", "panel_edge_right.png",
        "panel_edge_top.png", "panel_piece_a.png", "panel_piece_b.png", "panel_piece_c.png",
        "panel_piece_d.png", "panel_corner_bl.png", "panel_corner_br.png", "panel_corner_tl.png",
        "panel_corner_tr.png", "panel_shading.png", "slot_program.png", "slot_category.png",
        "category_pictures.png", "vu_meter.png", "ctl_value_well.png", "ctl_step_face_a.png",
        "ctl_step_face_b.png", "btn_led_off.png", "btn_led_on.png", "res_box_200x22.png",
        "res_box_end.png", "res_label_113x17.png"
    };
}

static void BM_MixerPageConstruction (benchmark::State& state)
{
    runAgainstBaselines<ChMixerComp> (state);
}
BENCHMARK (BM_MixerPageConstruction)->Unit (benchmark::kMillisecond);

static void BM_ControllersPageConstruction (benchmark::State& state)
{
    runAgainstBaselines<kontrols> (state);
}
BENCHMARK (BM_ControllersPageConstruction)->Unit (benchmark::kMillisecond);

// The one-time decoding of the mixer's pictures at the first start-up page.
static void BM_DecodeMixerImagesCold (benchmark::State& state)
{
    const auto fill = medianSeconds (fillWindowImage, 31);
    double total = 0.0;

    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        decodeCold (mixerImages);
        total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    state.counters["x_window_fill"] = total / (double) state.iterations() / fill;
}
BENCHMARK (BM_DecodeMixerImagesCold)->Unit (benchmark::kMillisecond);
