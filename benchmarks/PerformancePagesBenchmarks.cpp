// What building and first drawing the mixer (built hidden, its look drawn, at
// every start-up) and the controllers page (on its first opening) cost, as
// multiples of what a user waits for whenever the main window is drawn: one
// paint of its 1024 x 768 content, measured in the same run.
#include "performance/ChMixerComp.h"
#include "performance/kontrols.h"
#include "widgets/EmbeddedImages.h"

#include "MedianTime.h"
#include "PageBaselines.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace
{
    using namespace PageBaselines;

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
    runAgainstMainWindowPaint<ChMixerComp> (state);
}
BENCHMARK (BM_MixerPageConstruction)->Unit (benchmark::kMillisecond);

static void BM_ControllersPageConstruction (benchmark::State& state)
{
    runAgainstMainWindowPaint<kontrols> (state);
}
BENCHMARK (BM_ControllersPageConstruction)->Unit (benchmark::kMillisecond);

// The one-time decoding of the mixer's pictures at the page's first showing.
static void BM_DecodeMixerImagesCold (benchmark::State& state)
{
    const auto windowPaint = mainWindowPaintSeconds();
    double total = 0.0;

    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        decodeCold (mixerImages);
        total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    state.counters["x_window_paint"] = total / (double) state.iterations() / windowPaint;
}
BENCHMARK (BM_DecodeMixerImagesCold)->Unit (benchmark::kMillisecond);
