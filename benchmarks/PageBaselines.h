#pragma once

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The baselines that page benchmarks divide by: building a plain component
// with as many plain children as the page has, and filling a 1024 x 768
// image once.
namespace PageBaselines
{
    inline int countChildren (const juce::Component& component)
    {
        int count = component.getNumChildComponents();

        for (auto* child : component.getChildren())
            count += countChildren (*child);

        return count;
    }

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
}
