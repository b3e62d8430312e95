/*
 * Decodes EventCode words into their bit fields and calls a component's mouse handlers directly,
 * so parameter-control tests can act like a pointer and check the events that result. Gestures
 * call mouseDown, mouseDrag and mouseUp in the order a real pointer would, using events built by
 * WidgetTest::mouseAt.
 */
#pragma once

#include "WidgetTestSupport.h"
#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Gestures and event words shared by the parameter-control tests.
namespace ControlTest
{
    // Type is the top field, from bit 48 up; auxiliary, number and channel follow in bits 32-47,
    // 20-31 and 16-19.
    inline int eventType (EventCode e)       { return (int) (e >> 48); }
    inline int eventAuxiliary (EventCode e)  { return (int) ((e >> 32) & 0xffff); }
    inline int eventNumber (EventCode e)     { return (int) ((e >> 20) & 0xfff); }
    inline int eventChannel (EventCode e)    { return (int) ((e >> 16) & 0xf); }
    // The low 16 bits are read as signed, so 0xffff gives -1 and 0x8000 gives -32768.
    inline int eventValue (EventCode e)      { return (int) (juce::int16) (e & 0xffff); }

    struct TypeAndValue
    {
        int type, value;
        bool operator== (const TypeAndValue& o) const { return type == o.type && value == o.value; }
    };

    inline std::ostream& operator<< (std::ostream& os, const TypeAndValue& t)
    {
        return os << "(" << t.type << ", " << t.value << ")";
    }

    // Keeps event order and drops auxiliary, number and channel, so a test can compare a whole
    // event list with EXPECT_EQ and get readable pairs when it fails.
    inline std::vector<TypeAndValue> typesAndValues (const std::vector<EventCode>& events)
    {
        std::vector<TypeAndValue> result;
        for (auto e : events)
            result.push_back ({ eventType (e), eventValue (e) });
        return result;
    }

    inline void press (juce::Component& c, float x, float y)
    {
        c.mouseDown (WidgetTest::mouseAt (c, x, y, { x, y }));
    }

    inline void release (juce::Component& c, float x, float y)
    {
        c.mouseUp (WidgetTest::mouseAt (c, x, y));
    }

    inline void click (juce::Component& c, float x, float y)
    {
        press (c, x, y);
        release (c, x, y);
    }

    // Press at from, one drag event at to, release at to.
    inline void drag (juce::Component& c, juce::Point<float> from, juce::Point<float> to)
    {
        press (c, from.x, from.y);
        c.mouseDrag (WidgetTest::mouseAt (c, to.x, to.y, from));
        release (c, to.x, to.y);
    }

    // Sends the drag alone, for tests that press once, drag several times and then release
    // themselves.
    inline void dragOnly (juce::Component& c, juce::Point<float> from, juce::Point<float> to)
    {
        c.mouseDrag (WidgetTest::mouseAt (c, to.x, to.y, from));
    }
}
