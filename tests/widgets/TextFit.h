#pragma once

#include "widgets/OrbCont.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Whether the labels that the parameter controls draw fit the room the
// control gives them, measured with the fonts the application draws them
// in. A label wider than its room is cut on screen.
namespace TextFit
{
    struct Cut
    {
        juce::String label;
        float needed, room;
    };

    inline float widthOf (const juce::String& text, float size)
    {
        return juce::Font ("Arial", size, juce::Font::plain).getStringWidthFloat (text);
    }

    // Lamps write their label beside the lamp; every other look writes it
    // over the control's full width.
    inline float labelRoom (const TesCont& control)
    {
        const auto start = control.getControlType() == 1 ? 30.0f * control.scale : 0.0f;
        return (float) control.getWidth() - start;
    }

    inline float labelRoom (const OrbCont& control)
    {
        const auto start = control.getControlType() == 1 ? 36.0f * control.scale : 0.0f;
        return (float) control.getWidth() - start;
    }

    // The looks that write their label (the faces, plain texts and hidden
    // senders write none).
    inline bool drawsLabel (const TesCont& control)
    {
        switch (control.getControlType())
        {
            case 0: case 1: case 3: case 4: case 8: case 40: case 50: case 54: case 55: case 101:
                return ! control.labelHidden && control.label.isNotEmpty();
            default:
                return false;
        }
    }

    inline void collect (juce::Component& component, std::vector<Cut>& cuts)
    {
        if (! component.isVisible())
            return;

        if (auto* bound = dynamic_cast<TesCont*> (&component); bound != nullptr && drawsLabel (*bound))
        {
            const auto needed = widthOf (bound->label, bound->labelFontSize * bound->scale);
            if (needed > labelRoom (*bound))
                cuts.push_back ({ bound->label, needed, labelRoom (*bound) });
        }

        if (auto* item = dynamic_cast<OrbCont*> (&component); item != nullptr && item->getLabel().isNotEmpty())
        {
            const auto needed = widthOf (item->getLabel(), 12.0f * item->scale);
            if (needed > labelRoom (*item))
                cuts.push_back ({ item->getLabel(), needed, labelRoom (*item) });
        }

        for (auto* child : component.getChildren())
            collect (*child, cuts);
    }

    // Every shown label under root that its control cuts, as "label (needed / room)".
    inline juce::StringArray cutLabels (juce::Component& root)
    {
        std::vector<Cut> cuts;
        collect (root, cuts);

        juce::StringArray texts;
        for (const auto& cut : cuts)
            texts.add (cut.label + " (" + juce::String (cut.needed, 1) + " / " + juce::String (cut.room, 0) + ")");
        return texts;
    }
}
