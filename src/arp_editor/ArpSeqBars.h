#pragma once

#include <juce_graphics/juce_graphics.h>

// The tall bar of the duration and beat lanes: from the value's height down
// to the marks above the number strip.
namespace ArpSeqBars
{
    inline void drawBar (juce::Graphics& g, int top, int h)
    {
        const juce::Rectangle<int> bar (4, top, 46, h - top - 40);
        g.setColour (juce::Colour (0xff3e1f00));
        g.fillRect (bar);
        g.setColour (juce::Colour (0xff643200));
        g.drawRect (bar, 1);
    }
}
