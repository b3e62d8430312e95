// Film strips: the parameter knobs, the big jog knob and the pitch and
// modulation wheels.  Each frame sits exactly where the controls read it.
#include "ImageRecipe.h"
#include "Painting.h"

#include <cmath>

namespace
{
    using namespace painting;
    using juce::Colour;

    using FrameFunction = void (*) (juce::Graphics&, juce::Rectangle<float>, int frame);

    // Frames of `frameWidth` side by side every `pitch` pixels from `firstX`;
    // whatever lies between or after them stays the strip's background.
    void drawFilmStrip (juce::Graphics& g, int frames, int firstX, int pitch, int frameWidth, int frameHeight,
                        FrameFunction drawFrame)
    {
        for (int f = 0; f < frames; ++f)
        {
            const juce::Rectangle<float> area ((float) (firstX + pitch * f), 0.0f, (float) frameWidth, (float) frameHeight);
            juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (area.toNearestInt());
            drawFrame (g, area, f);
        }
    }

    // The parameter knobs turn their pointer 4.6 degrees a frame across 290
    // degrees (frame 63 is the maximum); the spare frames stay at the end stop.
    float parameterKnobAngle (int frame)
    {
        return juce::degreesToRadians (juce::jmin (-145.0f + 4.6f * (float) frame, 145.0f));
    }

    const Colour knobBackdrop { 0xff161616 };

    void largeKnobFrame (juce::Graphics& g, juce::Rectangle<float> area, int frame)
    {
        g.setColour (knobBackdrop);
        g.fillRect (area);
        const auto angle = parameterKnobAngle (frame);
        drawValueArc (g, area.reduced (4.0f), juce::degreesToRadians (-145.0f), juce::degreesToRadians (145.0f), 5.0f, Colour (0xff2a2a2e));
        drawValueArc (g, area.reduced (4.0f), juce::degreesToRadians (-145.0f), angle, 5.0f, Colour (0xff0096d7));
        drawKnob (g, area.reduced (14.0f), angle);
    }

    void smallKnobFrame (juce::Graphics& g, juce::Rectangle<float> area, int frame)
    {
        g.setColour (knobBackdrop);
        g.fillRect (area);
        drawKnob (g, area.reduced (1.0f), parameterKnobAngle (frame), { Colour (0xff3a3a3e), Colour (0xff050505), Colour (0xffffffff), Colour (0x30ffffff) });
    }

    void largeKnobStrip (juce::Graphics& g, int, int h)
    {
        g.fillAll (knobBackdrop);
        drawFilmStrip (g, 66, 0, 108, 108, h, largeKnobFrame);
    }

    void smallKnobStrip (juce::Graphics& g, int, int h)
    {
        g.fillAll (knobBackdrop);
        drawFilmStrip (g, 66, 0, 25, 25, h, smallKnobFrame);
    }

    // The jog knob turns endlessly: frame f points (f - 1) x 10 degrees
    // clockwise from straight up, so frame 1 points up and frame 19 down.
    void bigKnobFrame (juce::Graphics& g, juce::Rectangle<float> area, int frame)
    {
        g.setColour (knobBackdrop);
        g.fillRect (area);
        const auto angle = juce::degreesToRadians (10.0f * (float) (frame - 1));
        const auto knob = area.reduced (4.0f);
        const auto centre = knob.getCentre();

        g.setColour (Colour (0xff050505));
        g.fillEllipse (knob);
        g.setGradientFill (juce::ColourGradient (Colour (0xffb8bcc2), knob.getX(), knob.getY(),
                                                 Colour (0xff3c3e42), knob.getRight(), knob.getBottom(), false));
        g.fillEllipse (knob.reduced (5.0f));
        // Knurled rim: short dark ticks that turn with the knob.
        g.setColour (Colour (0x60000000));
        for (int i = 0; i < 60; ++i)
        {
            const auto a = angle + juce::MathConstants<float>::twoPi * (float) i / 60.0f;
            const auto outer = knob.getWidth() * 0.5f - 6.0f;
            const auto inner = outer - 8.0f;
            g.drawLine (centre.x + inner * std::sin (a), centre.y - inner * std::cos (a),
                        centre.x + outer * std::sin (a), centre.y - outer * std::cos (a), 1.5f);
        }
        const auto face = knob.reduced (22.0f);
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0xff9ea2a8), face.getY(), Colour (0xff55585d), face.getBottom()));
        g.fillEllipse (face);
        // The finger dimple near the edge marks the pointer.
        const auto reach = face.getWidth() * 0.32f;
        const auto dimple = juce::Rectangle<float> (26.0f, 26.0f)
                                .withCentre ({ centre.x + reach * std::sin (angle), centre.y - reach * std::cos (angle) });
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0xff2a2c30), dimple.getY(), Colour (0xff8a8e94), dimple.getBottom()));
        g.fillEllipse (dimple);
        g.setColour (Colour (0xff0096d7));
        g.drawEllipse (dimple, 2.0f);
    }

    void bigKnobStrip (juce::Graphics& g, int, int h)
    {
        g.fillAll (knobBackdrop);
        drawFilmStrip (g, 36, 0, 201, 200, h, bigKnobFrame);
    }

    // A wheel seen from the front: a ribbed drum in its slot.  The ribs roll
    // with the frame and a white marker climbs from the bottom (frame 0) to
    // the top (frame 34); frame 17 is the centre.
    void wheelFrame (juce::Graphics& g, juce::Rectangle<float> area, int frame)
    {
        g.setColour (Colour (0xff0e0d0d));
        g.fillRect (area);
        const auto drum = area.reduced (6.0f, 4.0f);
        auto roundness = juce::ColourGradient::horizontal (Colour (0xff151517), drum.getX(), Colour (0xff151517), drum.getRight());
        roundness.addColour (0.5, Colour (0xff4a4b50));
        g.setGradientFill (roundness);
        g.fillRoundedRectangle (drum, 6.0f);

        const auto roll = (float) ((frame * 3) % 10);
        for (auto y = drum.getY() + roll; y < drum.getBottom(); y += 10.0f)
        {
            // Ribs fade towards the top and bottom, where the drum turns away.
            const auto depth = std::sin (juce::MathConstants<float>::pi * (y - drum.getY()) / drum.getHeight());
            g.setColour (Colour (0xff000000).withAlpha (0.2f + 0.5f * depth));
            g.fillRect (drum.getX() + 2.0f, y, drum.getWidth() - 4.0f, 2.0f);
        }
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0xc0000000), drum.getY(), Colour (0x00000000), drum.getY() + 40.0f));
        g.fillRect (drum.withHeight (40.0f));
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0x00000000), drum.getBottom() - 40.0f, Colour (0xc0000000), drum.getBottom()));
        g.fillRect (drum.withTop (drum.getBottom() - 40.0f));

        // The marker is painted white so it stays readable at both ends.
        const auto travel = drum.getHeight() - 24.0f;
        const auto markerY = drum.getBottom() - 12.0f - travel * (float) frame / 34.0f;
        g.setColour (juce::Colours::white);
        g.fillRect (drum.getX() + 3.0f, markerY - 3.0f, drum.getWidth() - 6.0f, 6.0f);
    }

    void wheelStrip (juce::Graphics& g, int, int h)
    {
        g.fillAll (Colour (0xff0e0d0d));
        drawFilmStrip (g, 35, 1, 68, 65, h, wheelFrame);
    }
}

void addKnobImages (std::vector<ImageRecipe>& all)
{
    all.insert (all.end(), {
        { "res_knob_large.png", 7133, 108, false, "knob film strip: 66 frames of 108 x 108, pointer and blue arc from -145 to +145 degrees, 4.6 degrees a frame", "knobs of the parameter controls", largeKnobStrip },
        { "res_knob_small.png", 1651, 25, false, "small knob film strip: 66 frames of 25 x 25, same angles", "controllers page cells", smallKnobStrip },
        { "bigknob_strip.png", 7235, 200, false, "jog knob film strip: 36 frames of 200 x 200 every 201 px, the dimple 10 degrees further each frame", "big rotary selector of every picker", bigKnobStrip },
        { "wheel_strip.png", 2378, 260, false, "wheel film strip: 35 frames of 65 x 260 at x = 1 + 68 f, ribbed drum, marker bottom to top", "pitch and modulation wheels of the keyboard panel", wheelStrip },
    });
}
