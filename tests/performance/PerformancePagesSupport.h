#pragma once

#include "app/ShellFixture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Records the areas a component asks to repaint (in its own coordinates). The
// component must be visible; it owns the recorder once installed.
class RepaintRecorder : public juce::CachedComponentImage
{
public:
    static RepaintRecorder& install (juce::Component& component)
    {
        auto* recorder = new RepaintRecorder();
        component.setCachedComponentImage (recorder);
        recorder->clear();   // installing repaints the whole component once
        return *recorder;
    }

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override                               { wholeComponent = true; return true; }
    bool invalidate (const juce::Rectangle<int>& area) override { areas.push_back (area); return true; }
    void releaseResources() override {}

    void clear() { areas.clear(); wholeComponent = false; }

    std::vector<juce::Rectangle<int>> areas;
    bool wholeComponent = false;
};

// The processor on fake ports, what it sent taken away before each test.
class PerformancePageTest : public ShellTest
{
protected:
    ParameterTable& table() { return model->parameterTable; }

    static int typeOf (EventCode e)     { return (int) (e >> 48); }
    static int numberOf (EventCode e)   { return (int) ((e >> 20) & 0xfff); }
    static int channelOf (EventCode e)  { return (int) ((e >> 16) & 0xf); }
    static int valueOf (EventCode e)    { return (int) (juce::int16) (e & 0xffff); }
};
