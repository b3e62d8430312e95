#pragma once

// What the page benchmarks share: a processor on a simulated instrument, and
// a page's construction measured against two baselines of the same run: a
// plain component given as many plain children, and filling a 1024 x 768
// image once.
#include "app/ZephynAudioProcessor.h"
#include "simulator/SimulatedPorts.h"
#include "simulator/V5310Simulator.h"

#include "MedianTime.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace PageBaselines
{
    inline int countChildren (const juce::Component& component)
    {
        int count = component.getNumChildComponents();

        for (auto* child : component.getChildren())
            count += countChildren (*child);

        return count;
    }

    // A component with n plain children, as the page has.
    inline void buildPlainTree (int n)
    {
        juce::Component parent;
        juce::OwnedArray<juce::Component> children;

        for (int i = 0; i < n; ++i)
            parent.addAndMakeVisible (children.add (new juce::Component()));
    }

    inline void fillWindowImage()
    {
        juce::Image image (juce::Image::ARGB, 1024, 768, false);
        image.clear (image.getBounds(), juce::Colours::darkgrey);
        benchmark::DoNotOptimize (image.getPixelAt (5, 5));
    }

    struct Shell
    {
        Shell() : processor (ports) {}

        V5310Simulator instrument;
        SimulatedPorts ports { instrument };
        ZephynAudioProcessor processor;
    };

    inline Shell& shell()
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
}
