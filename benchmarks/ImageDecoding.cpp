// What decoding the embedded pictures costs, as multiples of decoding one
// full-window (1024 x 768) PNG in the same run: every picture once (start-up
// plus the first show of every page), and the skin and control images that
// the model decodes while it is built.
#include "widgets/EmbeddedImages.h"

#include "MedianTime.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
    // A full-window picture of the kind the pages show: the About picture
    // scaled to the window, encoded once.
    const juce::MemoryBlock& fullWindowPng()
    {
        static const juce::MemoryBlock png = []
        {
            juce::Image window (juce::Image::RGB, 1024, 768, true);
            {
                juce::Graphics g (window);
                g.drawImage (getEmbeddedImage ("about_picture.png"), window.getBounds().toFloat());
            }
            juce::MemoryOutputStream stream;
            juce::PNGImageFormat().writeImageToStream (window, stream);
            return stream.getMemoryBlock();
        }();
        return png;
    }

    juce::Image decodeFullWindow()
    {
        const auto& png = fullWindowPng();
        return juce::ImageFileFormat::loadFrom (png.getData(), png.getSize());
    }

    // Decodes the named pictures through the image cache from a cold cache.
    void decodeCold (const juce::StringArray& names)
    {
        juce::ImageCache::releaseUnusedImages();
        for (const auto& name : names)
            benchmark::DoNotOptimize (getEmbeddedImage (name).getWidth());
        juce::ImageCache::releaseUnusedImages();
    }

    void runAgainstFullWindow (benchmark::State& state, const juce::StringArray& names)
    {
        const auto baseline = medianSeconds ([] { benchmark::DoNotOptimize (decodeFullWindow().getWidth()); }, 15);
        double total = 0.0;
        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            decodeCold (names);
            total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        }
        state.counters["images"] = (double) names.size();
        state.counters["full_window_ms"] = baseline * 1000.0;
        state.counters["x_full_window"] = total / (double) state.iterations() / baseline;
    }

    // The images the model decodes while it is built: the skin's textures and
    // strip and the parameter controls' fourteen images.
    const juce::StringArray modelStartupImages {
        "skin_texture.png", "skin_panel_texture.png", "skin_strip.png",
        "res_bar_1440x78.png", "res_slot_a.png", "res_slot_b.png", "res_scale_a.png", "res_scale_b.png",
        "res_box_200x22.png", "res_box_end.png", "res_label_113x17.png", "res_knob_large.png",
        "res_grid_48x48.png", "res_knob_small.png", "res_dot_8x4.png", "res_page_thumb.png", "res_fader_caps.png"
    };
}

static void BM_DecodeFullWindowPng (benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize (decodeFullWindow().getWidth());
    state.counters["png_bytes"] = (double) fullWindowPng().getSize();
}
BENCHMARK (BM_DecodeFullWindowPng)->Unit (benchmark::kMillisecond);

static void BM_DecodeEveryEmbeddedImage (benchmark::State& state)
{
    runAgainstFullWindow (state, getEmbeddedImageNames());
}
BENCHMARK (BM_DecodeEveryEmbeddedImage)->Unit (benchmark::kMillisecond);

static void BM_DecodeModelStartupImages (benchmark::State& state)
{
    runAgainstFullWindow (state, modelStartupImages);
}
BENCHMARK (BM_DecodeModelStartupImages)->Unit (benchmark::kMillisecond);
