#pragma once

// What the page benchmarks share: a processor on a simulated instrument, and
// a page's construction (and first paint) measured against baselines of the
// same run: one paint of the main window's 1024 x 768 content, which a user
// waits for whenever the window is drawn; a plain component given as many
// plain children; filling a 1024 x 768 image once.
#include "app/MainComp.h"
#include "app/ZephynAudioProcessor.h"
#include "simulator/SimulatedPorts.h"
#include "simulator/V5310Simulator.h"

#include "MedianTime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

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

    inline void paintIntoImage (juce::Component& component)
    {
        // A page that sizes itself only when placed gets the main window's size.
        if (component.getBounds().isEmpty())
            component.setSize (1024, 768);

        juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
        juce::Graphics g (image);
        component.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (image.getPixelAt (5, 5));
    }

    // What a user waits for whenever the main window is drawn: one paint of
    // its whole 1024 x 768 content as start-up shows it, in seconds.
    inline double mainWindowPaintSeconds()
    {
        MainComp main (&shell().processor);
        main.setSize (1024, 768);
        paintIntoImage (main);   // the first paint decodes what the later ones share
        return medianSeconds ([&main] { paintIntoImage (main); }, 15);
    }

    inline double secondsOf (const std::function<void()>& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    // A page's construction and its first paint (shown, then drawn whole),
    // each as a multiple of one paint of the main window.
    template <typename Page>
    void runAgainstMainWindowPaint (benchmark::State& state)
    {
        auto& processor = shell().processor;

        // The first page of a model decodes the images; the figures below are
        // for the pages that follow, which take them as they are.
        {
            Page first (&processor);
            first.setVisible (true);
            paintIntoImage (first);
        }

        const auto windowPaint = mainWindowPaintSeconds();
        double construction = 0.0, firstPaint = 0.0;

        for (auto _ : state)
        {
            std::unique_ptr<Page> page;
            construction += secondsOf ([&] { page = std::make_unique<Page> (&processor); });
            firstPaint += secondsOf ([&]
            {
                page->setVisible (true);
                paintIntoImage (*page);
            });
        }

        const auto iterations = (double) state.iterations();
        state.counters["construction_ms"] = construction / iterations * 1000.0;
        state.counters["first_paint_ms"] = firstPaint / iterations * 1000.0;
        state.counters["window_paint_ms"] = windowPaint * 1000.0;
        state.counters["construction_x_window_paint"] = construction / iterations / windowPaint;
        state.counters["first_paint_x_window_paint"] = firstPaint / iterations / windowPaint;
    }
}
