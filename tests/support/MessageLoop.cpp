/*
 * Runs the JUCE dispatch loop for a time, or until a condition holds.
 */
#include "support/MessageLoop.h"

#include <juce_events/juce_events.h>

namespace MessageLoop
{
    void pump (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

        // Checked before any pump, so a condition already true returns at once; later checks come
        // after each 5 ms slice.
        while (! condition())
        {
            if (juce::Time::getMillisecondCounter() >= deadline)
                return false;

            pump (5);
        }

        return true;
    }
}
