#pragma once

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The baselines that the page benchmarks divide by: a plain component given
// as many plain children as a page has, and one fill of a window-sized image.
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
} // namespace PageBaselines
