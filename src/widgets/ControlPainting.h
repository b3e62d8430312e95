#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class OrbResor;

// Pieces shared by the parameter controls: their event words, the copy of the
// owner's background they paint first, the knob film-strip frame and the
// pieces of the knob and fader looks.
namespace ControlPainting
{
    // (type << 48) | (auxiliary << 32) | ((number × 16 + channel) << 16) | (value & 0xFFFF),
    // every field cut to its width.
    EventCode makeEventCode (int type, int auxiliary, int numberAndChannel, int value) noexcept;

    // The part of the owner's image under the control, or an invalid image when
    // the control has no area.
    juce::Image copyOwnerBackground (const juce::Component& control, const juce::Image& ownerImage);

    // The knob film-strip frame (0-63) of a value: 290° × (value − minimum) / range
    // in 4.6° steps, rounded half to even. A range of 0 gives frame 0.
    int knobFrame (int value, int minimum, double range) noexcept;

    // The knob: its background at (x0 + 6, backgroundY) sized 47, then the
    // frame of the film strip at (x0, stripY) sized 54, both scaled.
    void paintKnob (juce::Graphics& g, const OrbResor& images, int x0, float scale,
                    int backgroundY, int stripY, int frame);

    // The nine tick marks beside a fader track at x, the first at y 24 + yOffset
    // (not scaled).
    void paintFaderTicks (juce::Graphics& g, juce::Colour colour, float x, float yOffset);

    // The longest start of text that fits width in font, cut after a whole
    // word. A leading number is never cut: when the word after it does not
    // fit whole, the number is followed by as much of that word as fits.
    juce::String fitOnWords (const juce::String& text, const juce::Font& font, float width);

    // Text in "Arial" in the box, without ellipsis.
    void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box,
                   float size, int style, juce::Justification justification);
}
