// The playing surfaces: piano keys, the miniature keyboards of the octave
// strip, layer rows and zone strips, and the mixer's meter and slot faces.
#include "ImageRecipe.h"
#include "Painting.h"

namespace
{
    using namespace painting;
    using juce::Colour;

    void drawWhiteKey (juce::Graphics& g, int w, int h, bool pressed)
    {
        // This near-black shows in the one-pixel gaps trimmed at each side, parting neighbouring
        // keys.
        g.fillAll (Colour (0xff0a0a0a));
        const auto key = whole (w, h).withTrimmedLeft (1.0f).withTrimmedRight (1.0f);
        // Trimming the top by -8 grows the key 8 pixels above the image, so its top corners fall
        // outside and only the bottom corners show rounded.
        fillRoundedVertical (g, key.withTrimmedTop (-8.0f), 6.0f,
                             pressed ? Colour (0xffc8d4e0) : Colour (0xfff6f4ee),
                             pressed ? Colour (0xffa8b8c8) : Colour (0xffdcd8ce));
        // Shadow of the key bed at the top; a pressed key sinks into it.
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0x90000000), 0.0f, Colour (0x00000000), pressed ? 40.0f : 18.0f));
        g.fillRect (key.withHeight (pressed ? 40.0f : 18.0f));
        g.setColour (Colour (pressed ? 0x500096d7 : 0x30ffffff));
        // A 3-pixel lip 10 pixels above the key's bottom: faint white at rest, blue-tinted when
        // pressed.
        g.fillRect (key.getX() + 2.0f, key.getBottom() - 10.0f, key.getWidth() - 4.0f, 3.0f);
    }

    void drawBlackKey (juce::Graphics& g, int w, int h, bool pressed)
    {
        g.fillAll (Colour (0xff000000));
        // As with the white key, the body starts 6 pixels above the image so only its lower
        // corners are rounded.
        const auto key = whole (w, h).reduced (1.0f, 0.0f).withTrimmedTop (-6.0f);
        fillRoundedVertical (g, key, 4.0f, Colour (0xff2a2a2e), pressed ? Colour (0xff1a3550) : Colour (0xff0a0a0b));
        // The glossy top is inset 5 pixels a side and starts at the image's top edge (the body's
        // top plus 6); it stops 18 pixels above the bottom at rest and 10 when pressed, so for h =
        // 237 it ends at 219 or 227.
        const auto top = key.reduced (5.0f, 0.0f).withTrimmedTop (6.0f).withTrimmedBottom (pressed ? 10.0f : 18.0f);
        fillRoundedVertical (g, top, 3.0f, Colour (0xff121214), pressed ? Colour (0xff2c4a68) : Colour (0xff38383e));
        g.setColour (Colour (0x40ffffff));
        // A 2-pixel glint down the top's left side, ending 4 pixels before the top's bottom.
        g.fillRect (top.getX() + 2.0f, top.getY(), 2.0f, top.getHeight() - 4.0f);
    }

    void whiteKey (juce::Graphics& g, int w, int h) { drawWhiteKey (g, w, h, false); }
    void whiteKeyPressed (juce::Graphics& g, int w, int h) { drawWhiteKey (g, w, h, true); }
    void blackKey (juce::Graphics& g, int w, int h) { drawBlackKey (g, w, h, false); }
    void blackKeyPressed (juce::Graphics& g, int w, int h) { drawBlackKey (g, w, h, true); }

    // Callers give a white key count; the layer and zone strips take it from the width by integer
    // division, so 301 / 4 = 75, 505 / 7 = 72 and 341 / 5 = 68, each with one pixel left over.
    void drawStripKeyboard (juce::Graphics& g, int w, int h, int whiteKeys)
    {
        g.fillAll (Colour (0xff101010));
        drawMiniKeyboard (g, whole (w, h), whiteKeys, Colour (0xffeeeeea), Colour (0xff141414), Colour (0xff7a7a7a));
    }

    // 25 pixels an octave: 75 white keys over 269 pixels.
    void octaveStrip (juce::Graphics& g, int w, int h) { drawStripKeyboard (g, w, h, 75); }
    // 28 pixels an octave: white keys of 4 pixels.
    void layerKeys (juce::Graphics& g, int w, int h) { drawStripKeyboard (g, w, h, w / 4); }
    // 49 pixels an octave: white keys of 7 pixels.
    void zoneKeysWide (juce::Graphics& g, int w, int h) { drawStripKeyboard (g, w, h, w / 7); }
    // 35 pixels an octave: white keys of 5 pixels.
    void zoneKeysNarrow (juce::Graphics& g, int w, int h) { drawStripKeyboard (g, w, h, w / 5); }

    // Marker on a wheel track of the controllers page: a light arrow pointing
    // at the track from its left.
    void wheelMarker (juce::Graphics& g, int w, int h)
    {
        g.fillAll (Colour (0xff141416));
        juce::Path arrow;
        // Two corners sit 1 pixel in from the left edge, 2 pixels from top and bottom; the third
        // is the tip at the right edge's middle.
        arrow.addTriangle (1.0f, 2.0f, (float) w - 1.0f, (float) h * 0.5f, 1.0f, (float) h - 2.0f);
        g.setColour (Colour (0xffe8e8e8));
        g.fillPath (arrow);
        g.setColour (Colour (0xff0096d7));
        // The blue line crosses the whole width at mid-height, over the arrow's centre.
        g.fillRect (0.0f, (float) h * 0.5f - 1.0f, (float) w, 2.0f);
    }

    // The lit meter: red at the top, amber, then green; a dark gap every
    // fourth row makes segments.
    void meter (juce::Graphics& g, int w, int h)
    {
        // Red at the top running to green at the bottom; the added stops put amber at a quarter of
        // the height (about row 27 of 107) and light green at 0.4 (about row 43).
        auto gradient = juce::ColourGradient::vertical (Colour (0xffff3030), 0.0f, Colour (0xff20d040), (float) h);
        gradient.addColour (0.25, Colour (0xffffc020));
        gradient.addColour (0.4, Colour (0xff60e040));
        g.setGradientFill (gradient);
        g.fillAll();
        g.setColour (Colour (0xff000000));
        // Rows 3, 7, 11 and so on are black, leaving 3-pixel segments; for h = 107 that is 26
        // gaps.
        for (int y = 3; y < h; y += 4)
            g.fillRect (0, y, w, 1);
    }

    // Translucent faces of the mixer's slots, so the page shows through.
    void drawSlotFace (juce::Graphics& g, int w, int h, float corner, Colour top, Colour bottom)
    {
        // Nothing clears this area first, so in these ARGB images everything outside the rounded
        // face stays transparent.
        const auto face = whole (w, h).reduced (1.0f);
        g.setGradientFill (juce::ColourGradient::vertical (top, 0.0f, bottom, (float) h));
        g.fillRoundedRectangle (face, corner);
        g.setColour (Colour (0x804a5a6c));
        g.drawRoundedRectangle (face, corner, 1.0f);
    }

    void programSlot (juce::Graphics& g, int w, int h)
    {
        drawSlotFace (g, w, h, 4.0f, Colour (0xb02a3440), Colour (0xd00a0c10));
        g.setColour (Colour (0x60000000));
        // Fixed coordinates for the 58 x 70 slot: the well spans x 4 to 56 and y 41 to 68.
        g.fillRoundedRectangle (4.0f, 41.0f, 52.0f, 27.0f, 2.0f); // the picture's well
    }

    void categorySlot (juce::Graphics& g, int w, int h)
    {
        // Same face with a smaller corner and slightly more transparent colours, and no well.
        drawSlotFace (g, w, h, 3.0f, Colour (0xa0303a48), Colour (0xc0101418));
    }
}

void addKeyboardImages (std::vector<ImageRecipe>& all)
{
    // One usedOn text shared by the four piano key pictures.
    const char* keys = "keys of the keyboard panel";
    all.insert (all.end(), {
        { "key_white.png", 60, 390, false, "white piano key, ivory, shadow of the key bed at the top", keys, whiteKey },
        { "key_white_pressed.png", 60, 390, false, "white piano key pressed: sunk, blue-grey", keys, whiteKeyPressed },
        { "key_black.png", 39, 237, false, "black piano key with a glossy top", keys, blackKey },
        { "key_black_pressed.png", 39, 237, false, "black piano key pressed: shorter top, blue tint", keys, blackKeyPressed },
        { "octave_strip.png", 269, 18, false, "miniature keyboard of the whole note range, 75 white keys", "octave strip of the keyboard panel", octaveStrip },
        { "layer_keys_strip.png", 301, 17, false, "miniature keyboard, 28 pixels an octave", "layer rows of the program editor and layer copy dialog", layerKeys },
        { "keyzone_keys_505.png", 505, 34, false, "miniature keyboard, 49 pixels an octave", "zone key-range strips of the setup editor", zoneKeysWide },
        { "keyzone_keys_341.png", 341, 14, false, "miniature keyboard, 35 pixels an octave", "zone key-range strips of the setup editor", zoneKeysNarrow },
        { "wheel_marker.png", 13, 17, false, "light arrow with a blue line, pointing right", "controllers page cells (wheel positions)", wheelMarker },
        { "vu_meter.png", 3, 107, false, "the lit meter: red at the top, amber, green below, in segments", "mixer channel meters", meter },
        { "slot_program.png", 58, 70, true, "translucent dark program slot face with a picture well", "mixer header program slots", programSlot },
        { "slot_category.png", 58, 18, true, "translucent dark category slot face", "mixer strip category slots", categorySlot },
    });
}
