#pragma once

#include "widgets/EventCode.h"

#include <juce_events/juce_events.h>

// The words that the editor's sections pass up: only a control's value-entry
// requests (types 18 and 19) travel; value changes (17) stay where they are.
namespace ValueEntryEvents
{
    constexpr int valueChanged = 17;
    constexpr int entryRequest = 18;
    constexpr int listRequest = 19;

    constexpr int typeOf (EventCode word) noexcept { return (int) ((word >> 48) & 0xffff); }

    constexpr bool isEntryRequest (EventCode word) noexcept
    {
        return typeOf (word) == entryRequest || typeOf (word) == listRequest;
    }

    // The position of the first type-18 or type-19 word in the queue, or -1.
    inline int findFirstRequest (const juce::Array<EventCode>& queue)
    {
        for (int i = 0; i < queue.size(); ++i)
            if (isEntryRequest (queue.getUnchecked (i)))
                return i;

        return -1;
    }

    // Whether the queue holds a value change ahead of its first request:
    // the changes a control's owner reacts to before passing the request on.
    inline bool changedBeforeRequest (const juce::Array<EventCode>& queue)
    {
        for (auto word : queue)
        {
            if (isEntryRequest (word))
                return false;

            if (typeOf (word) == valueChanged)
                return true;
        }

        return false;
    }

    // Appends the first type-18 or type-19 word of from to to and empties
    // from; the words after it are dropped. Returns the type passed on, or 0
    // when from held no request.
    inline int forwardFirstRequest (juce::Array<EventCode>& from, juce::Array<EventCode>& to)
    {
        const auto first = findFirstRequest (from);
        const auto type = first < 0 ? 0 : typeOf (from.getUnchecked (first));

        if (first >= 0)
            to.add (from.getUnchecked (first));

        from.clearQuick();
        return type;
    }

    // What every owner of controls does with a control's queue: passes its
    // first request up through the owner's queue and change message, noting
    // the position of the control that asked for a type 19; the control's
    // queue is emptied either way. Whether a request was passed up.
    inline bool passRequestUp (juce::Array<EventCode>& controlQueue, int position, juce::Array<EventCode>& ownerQueue,
                               int& requestingPosition, juce::ChangeBroadcaster& owner)
    {
        const auto type = forwardFirstRequest (controlQueue, ownerQueue);

        if (type == listRequest)
            requestingPosition = position;

        if (type != 0)
            owner.sendChangeMessage();

        return type != 0;
    }
}
