#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// Small drawing helpers shared by every group of pictures.
namespace painting
{
    using juce::Colour;
    using juce::Graphics;
    using Area = juce::Rectangle<float>;

    Area whole (int width, int height);

    void fillVertical (Graphics&, Area, Colour top, Colour bottom);
    void fillHorizontal (Graphics&, Area, Colour left, Colour right);
    void fillRoundedVertical (Graphics&, Area, float corner, Colour top, Colour bottom);

    // Light along the top and left edges, dark along the bottom and right.
    void drawBevel (Graphics&, juce::Rectangle<int>, Colour light, Colour dark, int thickness = 1);

    // One straight piece of a frame rail: `rail` gives one-pixel lines from
    // the outermost inwards, laid along the side of the image named.
    enum class Side { top, bottom, left, right };
    void drawRailEdge (Graphics&, int width, int height, Side, const std::vector<Colour>& rail);

    // A round or oblong lamp: dark glass when off, a bright core with a halo when lit.
    void drawLamp (Graphics&, Area, Colour litColour, bool lit);

    // Text in "Arial" (bold when asked), centred in the area.
    void drawCentredText (Graphics&, const juce::String&, Area, float height, Colour, bool bold = false);

    // A soft pseudo-random grain, repeatable for a given seed; `strength` is the
    // alpha of the brightest speck.  Kept sparse so the PNG stays small.
    void sprinkleGrain (Graphics&, Area, int seed, float density, float strength);

    // Rotary knob seen from above, the pointer at `angle` radians clockwise from
    // straight up.
    struct KnobLook
    {
        Colour body { 0xff2b2b2e };
        Colour rim { 0xff0c0c0d };
        Colour pointer { 0xffe8e8e8 };
        Colour highlight { 0x50ffffff };
    };
    void drawKnob (Graphics&, Area, float angle, const KnobLook& = {});

    // The arc of a value ring around a knob, from `startAngle` to `angle`.
    void drawValueArc (Graphics&, Area, float startAngle, float angle, float thickness, Colour);

    // A piano keyboard seen from the front in a strip: `whiteKeys` white keys
    // across the area, black keys in the usual 2 + 3 pattern starting at C.
    void drawMiniKeyboard (Graphics&, Area, int whiteKeys, Colour white, Colour black, Colour lines);
}
