#pragma once

#include "performance/NameSlot.h"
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

    inline bool drawsValueBox (const TesCont& control)
    {
        const auto type = control.getControlType();
        return type == 0 || type == 50 || type == 55;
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

    // The outlines of one line of text as Graphics::drawText lays it out in
    // box, and whether every letter of it was laid out.
    struct DrawnText
    {
        juce::Rectangle<float> outline;
        bool whole;
    };

    inline DrawnText drawnText (const juce::String& text, const juce::Font& font, juce::Rectangle<float> box,
                                juce::Justification justification)
    {
        juce::GlyphArrangement layout;
        layout.addCurtailedLineOfText (font, text, 0.0f, 0.0f, box.getWidth(), false);
        layout.justifyGlyphs (0, layout.getNumGlyphs(), box.getX(), box.getY(), box.getWidth(), box.getHeight(),
                              justification);
        juce::Path outlines;
        layout.createPath (outlines);
        return { outlines.getBounds(), layout.getNumGlyphs() == text.length() };
    }

    // A text is cut when letters are left out or their outlines pass the
    // control's bounds, which clip. Spaces at its end show nothing: leaving
    // them out cuts nothing.
    inline void checkDrawnText (const juce::Component& control, const juce::String& text, const juce::Font& font,
                                juce::Rectangle<float> box, juce::Justification justification, std::vector<Cut>& cuts)
    {
        const auto drawn = drawnText (text.trimEnd(), font, box, justification);

        if (! drawn.whole || ! control.getLocalBounds().toFloat().expanded (0.5f).contains (drawn.outline))
            cuts.push_back ({ text.trimEnd(), font.getStringWidthFloat (text.trimEnd()), box.getWidth() });
    }

    // A value box's face is 24 pixels high (scaled), drawn below the label;
    // its value is written in a 14-pixel band 4 pixels into the face.
    inline void checkValueBox (const TesCont& control, std::vector<Cut>& cuts)
    {
        const auto s = control.scale;
        const auto top = control.labelHidden ? 0 : (int) (16.0f * s);
        const auto faceBottom = top + (int) (24.0f * s);

        if (faceBottom > control.getHeight())
            cuts.push_back ({ control.label + " box", (float) faceBottom, (float) control.getHeight() });

        const juce::Rectangle<float> band (0.0f, (float) (int) ((float) top + 4.0f * s),
                                           (float) control.getWidth(), (float) (int) (14.0f * s));
        checkDrawnText (control, control.getValueText(),
                        juce::Font ("Arial", control.valueFontSize * s, control.valueFontStyle),
                        band, control.valueJustification, cuts);
    }

    // An FX-chain slot writes its value in "Arial" 9 across a 13-pixel well
    // at its bottom, 54 pixels wide.
    inline void checkFxChainWell (const OrbCont& slot, std::vector<Cut>& cuts)
    {
        const auto y = (float) (int) (slot.scale * (float) (slot.getHeight() - 13));
        checkDrawnText (slot, slot.getWellText(), juce::Font ("Arial", 9.0f, juce::Font::plain),
                        { 0.0f, y, 54.0f, 13.0f }, juce::Justification::centred, cuts);
    }

    // A strip's category slot writes its category across its 58 pixels, with
    // an ellipsis when it is wider.
    inline void checkCategorySlot (const NameSlot& slot, std::vector<Cut>& cuts)
    {
        const auto needed = slot.getCategoryFont().getStringWidthFloat (slot.categoryText);

        if (needed > 58.0f)
            cuts.push_back ({ slot.categoryText, needed, 58.0f });
    }

    // A single-line field writes its text from where the editor places its
    // first line; the letters must stay a pixel clear of the field's border,
    // or they run into its edge.
    inline void checkField (const juce::TextEditor& field, std::vector<Cut>& cuts)
    {
        const auto text = field.getText();
        const auto lines = field.getTextBounds ({ 0, text.length() });

        if (lines.isEmpty())
            return;

        const auto font = field.getFont();
        const auto line = lines.getRectangle (0).toFloat();
        juce::GlyphArrangement layout;
        layout.addLineOfText (font, text, line.getX(), line.getY() + font.getAscent());
        juce::Path outlines;
        layout.createPath (outlines);

        const auto inside = field.getBorder().subtractedFrom (field.getLocalBounds()).toFloat().reduced (1.0f);

        if (! inside.contains (outlines.getBounds()))
            cuts.push_back ({ text, outlines.getBounds().getBottom(), inside.getBottom() });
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

        if (auto* bound = dynamic_cast<TesCont*> (&component); bound != nullptr && drawsValueBox (*bound))
            checkValueBox (*bound, cuts);

        if (auto* slot = dynamic_cast<OrbCont*> (&component); slot != nullptr && slot->getControlType() == 202)
            checkFxChainWell (*slot, cuts);

        if (auto* slot = dynamic_cast<NameSlot*> (&component); slot != nullptr && slot->getMode() == NameSlot::categorySlot)
            checkCategorySlot (*slot, cuts);

        if (auto* field = dynamic_cast<juce::TextEditor*> (&component); field != nullptr && ! field->isMultiLine())
            checkField (*field, cuts);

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
