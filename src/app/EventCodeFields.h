#pragma once

#include "widgets/EventCode.h"

// The fields of an event word, read once.
struct EventCodeFields
{
    int type, aux, number, channel, value;

    static EventCodeFields of (EventCode e) noexcept
    {
        return {(int) (e >> 48), (int) ((e >> 32) & 0xffff), (int) ((e >> 20) & 0xfff), (int) ((e >> 16) & 0xf),
                (int) (juce::int16) (e & 0xffff)};
    }
};
