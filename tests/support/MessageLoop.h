#pragma once

#include <functional>

// Runs the JUCE message loop inside a test so change messages, async updates
// and timers are delivered.
namespace MessageLoop
{
    // Dispatches messages for the given time.
    void pump (int milliseconds);

    // Dispatches messages until the condition holds or the time runs out;
    // returns whether the condition held.
    bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds = 2000);
}
