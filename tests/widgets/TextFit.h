#pragma once

#include "widgets/OrbBut.h"
#include "widgets/OrbCont.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Whether the labels that the parameter controls draw, the captions of the
// buttons and the plain labels fit the room they have, measured with the
// fonts the application draws them in. A text wider than its room, or whose
// letters reach past its box, is cut on screen.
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

    inline juce::String withoutSpaces (const juce::String& text)
    {
        return text.removeCharacters (" \t\r\n");
    }

    // A plain label laid out as the framework draws it: a line too long is
    // squeezed, then shortened with an ellipsis, or wrapped where the box has
    // room for more lines. It is cut when a single line does not fit its box,
    // letters are left out, or their outlines pass the label's bounds, which clip.
    inline void checkLabel (const juce::Label& label, std::vector<Cut>& cuts)
    {
        const auto font = label.getFont();
        const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds()).toFloat();
        const auto lines = juce::jmax (1, (int) (area.getHeight() / font.getHeight()));
        juce::GlyphArrangement layout;
        layout.addFittedText (font, label.getText(), area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                              label.getJustificationType(), lines, label.getMinimumHorizontalScale());

        juce::String laidOut;
        for (int i = 0; i < layout.getNumGlyphs(); ++i)
            laidOut += juce::String::charToString (layout.getGlyph (i).getCharacter());

        juce::Path outlines;
        layout.createPath (outlines);
        const auto needed = font.getStringWidthFloat (label.getText().trim());
        const auto squeezed = lines == 1 && needed > area.getWidth();

        if (squeezed || withoutSpaces (laidOut) != withoutSpaces (label.getText())
            || ! label.getLocalBounds().toFloat().expanded (0.5f).contains (outlines.getBounds()))
            cuts.push_back ({ label.getText(), needed, area.getWidth() });
    }

    // A caption is written on one line across the button's width, in a band
    // inside its bounds: letters past the width are left out, a font taller
    // than the button is clipped.
    inline void checkCaption (const OrbBut& button, std::vector<Cut>& cuts)
    {
        const juce::Font font ("Arial", button.getCaptionFontSize(), juce::Font::plain);
        const auto needed = font.getStringWidthFloat (button.getText());

        if (needed > (float) button.getWidth() || font.getHeight() > (float) button.getHeight())
            cuts.push_back ({ button.getText(), needed, (float) button.getWidth() });
    }

    // The root is the page being measured, shown or not; below it only what
    // is visible and has a size to draw in counts.
    inline void collect (juce::Component& component, std::vector<Cut>& cuts, bool isRoot = false)
    {
        if (! isRoot && (! component.isVisible() || component.getBounds().isEmpty()))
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

        if (auto* label = dynamic_cast<juce::Label*> (&component); label != nullptr && label->getText().isNotEmpty()
                                                                   && ! label->isBeingEdited())
            checkLabel (*label, cuts);

        if (auto* button = dynamic_cast<OrbBut*> (&component); button != nullptr && button->getText().isNotEmpty())
            checkCaption (*button, cuts);

        for (auto* child : component.getChildren())
            collect (*child, cuts);
    }

    // Every shown label under root that its control cuts, as "label (needed / room)".
    inline juce::StringArray cutLabels (juce::Component& root)
    {
        std::vector<Cut> cuts;
        collect (root, cuts, true);

        juce::StringArray texts;
        for (const auto& cut : cuts)
            texts.add (cut.label + " (" + juce::String (cut.needed, 1) + " / " + juce::String (cut.room, 0) + ")");
        return texts;
    }
}
