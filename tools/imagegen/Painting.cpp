/*
 * Shared drawing helpers that every image group calls on a juce::Graphics already set up for one
 * picture: gradient fills, bevels and rails laid one pixel line at a time, lamps, centred text,
 * seeded grain, knobs, value arcs and a small keyboard. The helpers keep no state between calls.
 * Each sets the colour or fill it needs before painting, so a caller that paints after a helper
 * must set its own colour again. Angles are radians clockwise from straight up, with sin giving x
 * and minus cos giving y, the same convention as JUCE's addCentredArc, so drawKnob's pointer and
 * drawValueArc's ring line up.
 */
#include "Painting.h"

#include <cmath>

namespace painting
{
    Area whole (int width, int height)
    {
        return { 0.0f, 0.0f, (float) width, (float) height };
    }

    // The gradient runs from the area's own top to its bottom, not the image's, so a band filled
    // this way gets the full colour range within its own height.
    void fillVertical (Graphics& g, Area area, Colour top, Colour bottom)
    {
        g.setGradientFill (juce::ColourGradient::vertical (top, area.getY(), bottom, area.getBottom()));
        g.fillRect (area);
    }

    void fillHorizontal (Graphics& g, Area area, Colour left, Colour right)
    {
        g.setGradientFill (juce::ColourGradient::horizontal (left, area.getX(), right, area.getRight()));
        g.fillRect (area);
    }

    void fillRoundedVertical (Graphics& g, Area area, float corner, Colour top, Colour bottom)
    {
        g.setGradientFill (juce::ColourGradient::vertical (top, area.getY(), bottom, area.getBottom()));
        g.fillRoundedRectangle (area, corner);
    }

    // The light edges go first and the dark edges second, so the dark colour wins at the top-right
    // and bottom-left corner pixels where both overlap.
    void drawBevel (Graphics& g, juce::Rectangle<int> r, Colour light, Colour dark, int thickness)
    {
        g.setColour (light);
        g.fillRect (r.getX(), r.getY(), r.getWidth(), thickness);
        g.fillRect (r.getX(), r.getY(), thickness, r.getHeight());
        g.setColour (dark);
        g.fillRect (r.getX(), r.getBottom() - thickness, r.getWidth(), thickness);
        g.fillRect (r.getRight() - thickness, r.getY(), thickness, r.getHeight());
    }

    // Colour i lands i pixels in from the named side. The 7-colour panel rail on a 7-pixel-high
    // top edge fills rows 0 to 6 exactly, from the outermost colour to the innermost.
    void drawRailEdge (Graphics& g, int w, int h, Side side, const std::vector<Colour>& rail)
    {
        for (int i = 0; i < (int) rail.size(); ++i)
        {
            g.setColour (rail[(size_t) i]);
            switch (side)
            {
                case Side::top:    g.fillRect (0, i, w, 1); break;
                case Side::bottom: g.fillRect (0, h - 1 - i, w, 1); break;
                case Side::left:   g.fillRect (i, 0, 1, h); break;
                case Side::right:  g.fillRect (w - 1 - i, 0, 1, h); break;
            }
        }
    }

    void drawLamp (Graphics& g, Area area, Colour litColour, bool lit)
    {
        // Half the shorter side as the corner radius turns a square area into a circle and an
        // oblong one into a pill.
        const auto corner = juce::jmin (area.getWidth(), area.getHeight()) * 0.5f;
        g.setColour (Colour (0xff050505));
        g.fillRoundedRectangle (area, corner);

        const auto glass = area.reduced (area.getHeight() * 0.12f);
        if (lit)
        {
            // The final true makes the gradient radial: brightest at the glass centre, darker out
            // to the glass's top-left corner, which sets the radius.
            juce::ColourGradient glow (litColour.brighter (0.9f), glass.getCentreX(), glass.getCentreY(),
                                       litColour.darker (0.3f), glass.getX(), glass.getY(), true);
            g.setGradientFill (glow);
        }
        else
        {
            g.setGradientFill (juce::ColourGradient::vertical (Colour (0xff3a3a3c), glass.getY(),
                                                                Colour (0xff161617), glass.getBottom()));
        }
        g.fillRoundedRectangle (glass, corner * 0.8f);

        // The glass catches a little light along its top.
        g.setColour (juce::Colours::white.withAlpha (lit ? 0.45f : 0.12f));
        // The highlight covers the top 35% of the glass and is narrowed by 15% of its width on
        // each side.
        g.fillRoundedRectangle (glass.withHeight (glass.getHeight() * 0.35f).reduced (glass.getWidth() * 0.15f, 0.0f),
                                corner * 0.5f);
    }

    void drawCentredText (Graphics& g, const juce::String& text, Area area, float height, Colour colour, bool bold)
    {
        g.setColour (colour);
        g.setFont (juce::Font ("Arial", height, bold ? juce::Font::bold : juce::Font::plain));
        // One line with a minimum horizontal scale of 1.0, so text that is too wide is not
        // squeezed horizontally to fit.
        g.drawFittedText (text, area.toNearestInt(), juce::Justification::centred, 1, 1.0f);
    }

    void sprinkleGrain (Graphics& g, Area area, int seed, float density, float strength)
    {
        // A fixed seed repeats the same specks on every run. Each speck draws four random values
        // in a fixed order, so reordering them changes every later speck. The count is area times
        // density, truncated: 100 x 50 at 0.02 gives 100 specks.
        juce::Random random (seed);
        const auto count = (int) (area.getWidth() * area.getHeight() * density);
        for (int i = 0; i < count; ++i)
        {
            const auto x = area.getX() + random.nextFloat() * area.getWidth();
            const auto y = area.getY() + random.nextFloat() * area.getHeight();
            const auto light = random.nextBool();
            g.setColour ((light ? juce::Colours::white : juce::Colours::black)
                             .withAlpha (strength * (0.4f + 0.6f * random.nextFloat())));
            // Flooring the position keeps each speck on one whole pixel instead of smearing it
            // across four.
            g.fillRect (std::floor (x), std::floor (y), 1.0f, 1.0f);
        }
    }

    void drawKnob (Graphics& g, Area area, float angle, const KnobLook& look)
    {
        // The knob is the largest centred square in the area. Its face is inset 6% of the size and
        // its cap a further 10%, so a 100-pixel knob has an 88-pixel face and a 68-pixel cap.
        const auto size = juce::jmin (area.getWidth(), area.getHeight());
        const auto knob = area.withSizeKeepingCentre (size, size);
        const auto centre = knob.getCentre();

        g.setColour (look.rim);
        g.fillEllipse (knob);

        const auto face = knob.reduced (size * 0.06f);
        g.setGradientFill (juce::ColourGradient (look.body.brighter (0.35f), face.getX(), face.getY(),
                                                 look.body.darker (0.5f), face.getRight(), face.getBottom(), false));
        g.fillEllipse (face);

        const auto cap = face.reduced (size * 0.1f);
        g.setGradientFill (juce::ColourGradient::vertical (look.body.brighter (0.15f), cap.getY(),
                                                           look.body.darker (0.25f), cap.getBottom()));
        g.fillEllipse (cap);
        g.setColour (look.highlight);
        g.drawEllipse (cap, juce::jmax (1.0f, size * 0.012f));

        // The pointer: a bright line from near the centre to the cap's edge.
        const auto inner = cap.getWidth() * 0.12f;
        const auto outer = cap.getWidth() * 0.47f;
        // For the 68-pixel cap the pointer runs from about 8.2 to 32 pixels from the centre, drawn
        // 7 pixels thick (at least 1.5).
        const juce::Point<float> from (centre.x + inner * std::sin (angle), centre.y - inner * std::cos (angle));
        const juce::Point<float> to (centre.x + outer * std::sin (angle), centre.y - outer * std::cos (angle));
        g.setColour (look.pointer);
        g.drawLine ({ from, to }, juce::jmax (1.5f, size * 0.07f));
    }

    void drawValueArc (Graphics& g, Area area, float startAngle, float angle, float thickness, Colour colour)
    {
        // Nothing is drawn when the angle has not passed the start, so a knob at its minimum shows
        // no value arc at all.
        if (angle <= startAngle)
            return;
        juce::Path arc;
        // The diameter is reduced by the stroke thickness because the stroke is centred on the
        // path. A 100-pixel area with a 5-pixel stroke gives a 95-pixel ring whose outer edge just
        // meets the area.
        const auto size = juce::jmin (area.getWidth(), area.getHeight()) - thickness;
        const auto ring = area.withSizeKeepingCentre (size, size);
        arc.addCentredArc (ring.getCentreX(), ring.getCentreY(), size * 0.5f, size * 0.5f, 0.0f, startAngle, angle, true);
        g.setColour (colour);
        // Butt ends stop the stroke exactly at the two angles instead of running past them.
        g.strokePath (arc, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
    }

    void drawMiniKeyboard (Graphics& g, Area area, int whiteKeys, Colour white, Colour black, Colour lines)
    {
        g.setColour (white);
        g.fillRect (area);
        // With 14 white keys across a 43-pixel strip, each key is about 3.07 pixels wide.
        const auto keyWidth = area.getWidth() / (float) whiteKeys;
        g.setColour (lines);
        for (int k = 1; k < whiteKeys; ++k)
            g.fillRect (area.getX() + keyWidth * (float) k, area.getY(), juce::jmax (0.6f, keyWidth * 0.08f), area.getHeight());

        // Black keys sit after the white keys C, D, F, G and A of every octave.
        g.setColour (black);
        // Stopping one key short keeps a black key from sitting past the last white key. With the
        // strip starting at C, positions 2 and 6 in the octave are E and B, which have no black
        // key after them.
        for (int k = 0; k < whiteKeys - 1; ++k)
        {
            const auto inOctave = k % 7;
            if (inOctave == 2 || inOctave == 6)
                continue;
            // Starting at k + 0.68 with a width of 0.64 centres each black key on the line between
            // white keys k and k + 1.
            const auto x = area.getX() + keyWidth * ((float) k + 0.68f);
            g.fillRect (x, area.getY(), keyWidth * 0.64f, area.getHeight() * 0.62f);
        }
        g.setColour (lines);
        // The outline goes last so it stays visible over the edges of the keys.
        g.drawRect (area, 1.0f);
    }
}
