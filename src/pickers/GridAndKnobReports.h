#pragma once

#include "pickers/OrbGrid.h"
#include "widgets/BigKnob.h"
#include "widgets/EventCode.h"

#include <juce_events/juce_events.h>

// What a list picker does with its grid's and its knob's change messages:
// the grid's words go up as the picker's own (oldest first, the grid's queue
// emptied) with one change message, and a knob step moves the grid's
// selection. Returns false for any other source.
inline bool passOnGridAndKnobReports (juce::ChangeBroadcaster* source, OrbGrid* grid, BigKnob* knob,
                                      juce::Array<EventCode>& events, juce::ChangeBroadcaster& picker)
{
    if (grid == nullptr)
        return false;

    if (source == grid)
    {
        events.addArray (grid->events);
        grid->events.clearQuick();
        picker.sendChangeMessage();
        return true;
    }

    if (source == knob)
    {
        grid->moveSelection (knob->getDirection());
        return true;
    }

    return false;
}
