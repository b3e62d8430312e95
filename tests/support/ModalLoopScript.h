#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <utility>
#include <vector>

// Steps run from the message loop, each once the one before it has run and
// its condition holds. A test sets them up before pressing a button whose
// handler runs a modal loop (a file dialog): they then happen inside it.
class ModalLoopScript : private juce::Timer
{
public:
    void then (std::function<bool()> condition, std::function<void()> step)
    {
        steps.push_back ({ std::move (condition), std::move (step) });
        startTimer (10);
    }

    bool finished() const { return next == steps.size(); }

private:
    void timerCallback() override
    {
        if (finished() || ! steps[next].first())
            return;

        auto step = steps[next++].second;
        step();
    }

    std::vector<std::pair<std::function<bool()>, std::function<void()>>> steps;
    size_t next = 0;
};
