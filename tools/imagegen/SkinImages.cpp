// The skin: page and panel textures, the eight-piece shadow frame and the
// images of the parameter controls' widget set.
#include "ImageRecipe.h"
#include "Painting.h"

#include <cmath>

namespace
{
    using namespace painting;
    using juce::Colour;

    // Brushed rows: each row gets one brightness from a repeatable sequence
    // whose period divides the tile, so tiles meet without a seam and the PNG
    // rows stay flat.
    void drawBrushedRows (juce::Graphics& g, int w, int h, int seed, Colour ink, float minAlpha, float maxAlpha)
    {
        // The generator is seeded with the caller's fixed seed, so every run gives the same row
        // brightnesses and the same PNG; each row uses exactly one nextFloat.
        juce::Random random (seed);
        for (int y = 0; y < h; ++y)
        {
            // The alpha is min + (max - min) * r with r in [0, 1). For example, with 0.35, 0.6 and
            // r = 0.4 the row alpha is 0.35 + 0.25 * 0.4 = 0.45.
            g.setColour (ink.withAlpha (minAlpha + (maxAlpha - minAlpha) * random.nextFloat()));
            g.fillRect (0, y, w, 1);
        }
    }

    // The page texture keeps alpha: the page's tint shows through it.
    void skinTexture (juce::Graphics& g, int w, int h)
    {
        // Nothing fills the tile first and the rows are drawn with alpha below 1, so the tile
        // stays translucent.
        drawBrushedRows (g, w, h, 11, Colour (0xff0a0a0b), 0.35f, 0.6f);
        // The grain is laid after the rows so it sits over them.
        sprinkleGrain (g, whole (w, h), 12, 0.01f, 0.25f);
    }

    void skinPanelTexture (juce::Graphics& g, int w, int h)
    {
        // An opaque base goes down first so the translucent brushed rows blend onto it, which
        // makes the panel tile fully opaque.
        g.fillAll (Colour (0xff222225));
        drawBrushedRows (g, w, h, 21, Colour (0xff34343a), 0.2f, 0.7f);
        // A fine diagonal weave every 4 pixels (period divides the tile).
        g.setColour (Colour (0x18000000));
        // Starting at d = -h lets lines that begin left of the tile still cross its lower-left
        // part. Each line runs at 45 degrees from (d, 0) to (d + h, h); a 200 x 200 tile gets 100
        // lines, for d = -200, -196 ... 196.
        for (int d = -h; d < w; d += 4)
            g.drawLine ((float) d, 0.0f, (float) (d + h), (float) h, 1.0f);
    }

    void skinStrip (juce::Graphics& g, int w, int h)
    {
        // The two-pixel light top edge and the dark bottom edge are drawn after the gradient so
        // they lie over it.
        fillVertical (g, whole (w, h), Colour (0xff50565e), Colour (0xff24282d));
        g.setColour (Colour (0x40ffffff));
        g.fillRect (0, 0, w, 2);
        g.setColour (Colour (0xff101214));
        g.fillRect (0, h - 2, w, 2);
    }

    // The shadow frame: a 4-pixel rail, outermost colour first.
    const std::vector<Colour> rail { Colour (0xff050505), Colour (0xff3e3e42), Colour (0xff2a2a2d), Colour (0xff111112) };
    // Used for corner pixels farther from the framed corner than the rail's outer ring.
    const Colour outsideFrame { 0xff000000 };
    // Used for corner pixels nearer to the framed corner than the rail's innermost ring.
    const Colour insideFrame { 0xff161616 };

    // A corner bends the rail round a quarter circle centred on the corner of
    // the framed rectangle; `flipX`/`flipY` mirror the top-left corner.
    void drawRailCorner (juce::Graphics& g, int w, int h, bool flipX, bool flipY)
    {
        // Each pixel is set on its own; a 10 x 10 corner makes 100 one-pixel fills.
        for (int py = 0; py < h; ++py)
        {
            for (int px = 0; px < w; ++px)
            {
                // Mirroring the pixel index before adding 0.5 samples the pixel centre in top-left
                // orientation, so all four corners share one distance rule.
                const auto x = (float) (flipX ? w - 1 - px : px) + 0.5f;
                const auto y = (float) (flipY ? h - 1 - py : py) + 0.5f;
                // The distance is measured from the pixel centre to (w, h), the corner of the
                // framed rectangle in the unflipped tile.
                const auto distance = std::hypot ((float) w - x, (float) h - y);
                // The ring index is w minus the distance, rounded down. With w = 10, pixel (3, 3)
                // is 9.19 away, which gives index 0, the outermost rail colour. Pixel (0, 0) is
                // 13.43 away, which gives -4, outside. Pixel (9, 9) is 0.71 away, which gives 9,
                // inside.
                const auto index = (int) std::floor ((float) w - distance);
                // A negative index lies outside the rail and an index of 4 or more lies inside it;
                // only distances between w - 4 and w pick a rail colour.
                g.setColour (index < 0 ? outsideFrame : index >= (int) rail.size() ? insideFrame : rail[(size_t) index]);
                g.fillRect (px, py, 1, 1);
            }
        }
    }

    // The edges and the corners draw from the same rail vector, so their colours meet. The edge
    // images are 4 pixels thick, the rail's size.
    void frameTop (juce::Graphics& g, int w, int h) { drawRailEdge (g, w, h, Side::top, rail); }
    void frameBottom (juce::Graphics& g, int w, int h) { drawRailEdge (g, w, h, Side::bottom, rail); }
    void frameLeft (juce::Graphics& g, int w, int h) { drawRailEdge (g, w, h, Side::left, rail); }
    void frameRight (juce::Graphics& g, int w, int h) { drawRailEdge (g, w, h, Side::right, rail); }
    // The top-right corner flips x, the bottom-left flips y and the bottom-right flips both.
    void cornerTopLeft (juce::Graphics& g, int w, int h) { drawRailCorner (g, w, h, false, false); }
    void cornerTopRight (juce::Graphics& g, int w, int h) { drawRailCorner (g, w, h, true, false); }
    void cornerBottomRight (juce::Graphics& g, int w, int h) { drawRailCorner (g, w, h, true, true); }
    void cornerBottomLeft (juce::Graphics& g, int w, int h) { drawRailCorner (g, w, h, false, true); }

    // This painter serves two recipes, so res_bar_1440x78.png and iimage_bar.png come out with the
    // same pixels.
    void darkBar (juce::Graphics& g, int w, int h)
    {
        fillVertical (g, whole (w, h), Colour (0xff2c2e33), Colour (0xff0c0d0f));
        g.setColour (Colour (0x30ffffff));
        g.fillRect (0, 0, w, 1);
        g.setColour (Colour (0xff000000));
        g.fillRect (0, h - 1, w, 1);
    }

    void slotA (juce::Graphics& g, int w, int h)
    {
        // The bevel is drawn over the gradient, with a light colour and a dark one.
        fillVertical (g, whole (w, h), Colour (0xffd6d6d6), Colour (0xff8a8a8a));
        drawBevel (g, { 0, 0, w, h }, Colour (0xffeeeeee), Colour (0xff5a5a5a));
    }

    void slotB (juce::Graphics& g, int w, int h)
    {
        fillVertical (g, whole (w, h), Colour (0xffc8d0dc), Colour (0xff7a8494));
        drawBevel (g, { 0, 0, w, h }, Colour (0xffe6ecf4), Colour (0xff525a66));
    }

    void drawTrack (juce::Graphics& g, int w, int h, bool ticks)
    {
        // After the side-to-side gradient, a 4-pixel black groove is centred on the track; at w =
        // 16 it covers x 6 to 9.
        fillHorizontal (g, whole (w, h), Colour (0xff0a0a0a), Colour (0xff202022));
        g.setColour (Colour (0xff000000));
        g.fillRect (w / 2 - 2, 0, 4, h);
        if (! ticks)
            return;
        g.setColour (Colour (0xff6a6a6e));
        // Ticks fall every 8 pixels from y = 4. A 100-pixel track gets 12 of them (y 4 to 92),
        // each 3 pixels wide at x 1 to 3, left of the groove.
        for (int y = 4; y < h; y += 8)
            g.fillRect (1, y, 3, 1);
    }

    // Both scales share one track; only scaleA adds the ticks.
    void scaleA (juce::Graphics& g, int w, int h) { drawTrack (g, w, h, true); }
    void scaleB (juce::Graphics& g, int w, int h) { drawTrack (g, w, h, false); }

    void valueBox (juce::Graphics& g, int w, int h)
    {
        // The whole tile takes the rim colour first, then the gradient fills it inset by 1, which
        // leaves a 1-pixel rim. The black line at y = 1 sits just inside the top rim; at 200
        // pixels wide it is 198 long.
        g.fillAll (Colour (0xff3a3a3e));
        fillVertical (g, whole (w, h).reduced (1.0f), Colour (0xff050506), Colour (0xff19191b));
        g.setColour (Colour (0xff000000));
        g.fillRect (1, 1, w - 2, 1);
    }

    void valueBoxEnd (juce::Graphics& g, int w, int h)
    {
        g.fillAll (Colour (0xff161616));
        // Moving the left side to -10 puts the rectangle's left rounding outside the tile, so only
        // the right end is rounded and the left side joins the box flat. At w = 14 the rectangle
        // spans x -10 to 14.
        const auto end = whole (w, h).withLeft (-10.0f);
        g.setColour (Colour (0xff3a3a3e));
        // The rim is filled with radius 5 and the inside with radius 4 inset by 1, so the rim
        // stays about one pixel wide round the curve.
        g.fillRoundedRectangle (end, 5.0f);
        fillRoundedVertical (g, end.reduced (1.0f), 4.0f, Colour (0xff050506), Colour (0xff19191b));
    }

    void lightBlueBar (juce::Graphics& g, int w, int h)
    {
        fillHorizontal (g, whole (w, h), Colour (0xff5d9fd6), Colour (0xff245f99));
        g.setColour (Colour (0x40ffffff));
        g.fillRect (0, 0, w, 1);
    }

    // Behind a knob: a dark square with the scale's tick marks around it.
    void knobBackground (juce::Graphics& g, int w, int h)
    {
        g.fillAll (Colour (0xff121213));
        g.setColour (Colour (0xff1e1e20));
        g.drawRect (0, 0, w, h, 1);
        const auto centre = whole (w, h).getCentre();
        // The ticks end at 47 % of the shorter side; for 48 x 48 that is 22.56 pixels.
        const auto radius = (float) juce::jmin (w, h) * 0.47f;
        g.setColour (Colour (0xff6e6e72));
        // Eleven ticks at -145 + 29i degrees span -145 to +145. Ticks 0, 5 and 10 are 5 pixels
        // long and the rest 3; tick 5, at 0 degrees, points straight up.
        for (int i = 0; i <= 10; ++i)
        {
            const auto angle = juce::degreesToRadians (-145.0f + 29.0f * (float) i);
            const auto inner = radius - ((i % 5 == 0) ? 5.0f : 3.0f);
            // Using x = sin and y = -cos makes 0 degrees point up and positive angles turn
            // clockwise on screen, whose y runs downward.
            g.drawLine (centre.x + inner * std::sin (angle), centre.y - inner * std::cos (angle),
                        centre.x + radius * std::sin (angle), centre.y - radius * std::cos (angle), 1.0f);
        }
    }

    void drawbarMark (juce::Graphics& g, int w, int h)
    {
        // The light outline is w - 2 wide, and the last two columns are then filled black; at 8 x
        // 4 the rim covers x 0 to 5 and black covers x 6 and 7.
        g.fillAll (Colour (0xff1c1c1e));
        g.setColour (Colour (0xffb8b8bc));
        g.drawRect (0, 0, w - 2, h, 1);
        g.setColour (Colour (0xff000000));
        g.fillRect (w - 2, 0, 2, h);
    }

    // The miniature of one channel's controls: the channel number at the left,
    // two wheel tracks, and nine columns (knob well, drawbar slot, lamp) every
    // 15 pixels from x 47.
    void controllerCell (juce::Graphics& g, int w, int h)
    {
        // All positions are fixed numbers laid out for the 240 x 79 recipe.
        fillVertical (g, whole (w, h), Colour (0xff2a2b2f), Colour (0xff141416));
        g.setColour (Colour (0xff4a4b50));
        g.drawRoundedRectangle (whole (w, h).reduced (0.5f), 4.0f, 1.0f);
        g.setColour (Colour (0xff0c0c0d));
        g.fillRoundedRectangle (4.0f, 4.0f, 36.0f, 71.0f, 3.0f);
        for (int k = 0; k < 9; ++k)
        {
            // The nine columns sit at x = 47, 62 ... 167. Each well spans x - 4 to x + 10 and the
            // slot x + 1 to x + 5, so the last well ends at 177, before the block at 186.
            const auto x = (float) (47 + 15 * k);
            g.setColour (Colour (0xff08080a));
            g.fillEllipse (x - 4.0f, 5.0f, 14.0f, 14.0f);
            g.fillRect (x + 1.0f, 23.0f, 4.0f, 34.0f);
            g.setColour (Colour (0xff3a3a3e));
            g.fillRect (x - 2.0f, 61.0f, 9.0f, 5.0f);
        }
        g.setColour (Colour (0xff303034));
        g.fillRect (186.0f, 8.0f, 48.0f, 63.0f);
        g.setColour (Colour (0xff55565c));
        // Six bars at y 14, 23, 32, 41, 50 and 59 fill the 48-pixel block at 186, with 6-pixel
        // margins on each side.
        for (int y = 14; y < 68; y += 9)
            g.fillRect (192, y, 36, 3);
    }

    // Three fader caps seen from above (brown, white, black, 86 x 44 every 100
    // pixels); the second row holds the same caps lit, as when held.
    void faderCaps (juce::Graphics& g, int, int)
    {
        // The width and height are ignored: caps go at x 0, 100 and 200 and rows at y 0 and 64,
        // which fits the 300 x 128 recipe. The gaps are never filled and stay transparent.
        const std::array<Colour, 3> colours { Colour (0xff7a4a26), Colour (0xffe6e2da), Colour (0xff1e1e20) };
        for (int row = 0; row < 2; ++row)
        {
            for (size_t i = 0; i < colours.size(); ++i)
            {
                const auto cap = juce::Rectangle<float> (100.0f * (float) i, 64.0f * (float) row, 86.0f, 44.0f).reduced (1.0f);
                // The lit row differs only in a base colour brightened by 0.25.
                const auto base = row == 0 ? colours[i] : colours[i].brighter (0.25f);
                g.setColour (Colour (0xff000000));
                // The black rounded rectangle is the cap's outline. The gradient inset by 2 with
                // radius 7 leaves about a 2-pixel black border.
                g.fillRoundedRectangle (cap, 8.0f);
                fillRoundedVertical (g, cap.reduced (2.0f), 7.0f, base.brighter (0.3f), base.darker (0.4f));
                g.setColour (base.darker (0.7f));
                // A dark 4-pixel groove crosses the cap 6 pixels in from each end, with a
                // translucent white line just under it as its lit edge.
                g.fillRect (cap.getX() + 6.0f, cap.getCentreY() - 2.0f, cap.getWidth() - 12.0f, 4.0f);
                g.setColour (juce::Colours::white.withAlpha (0.35f));
                g.fillRect (cap.getX() + 6.0f, cap.getCentreY() + 2.0f, cap.getWidth() - 12.0f, 1.0f);
            }
        }
    }
}

void addSkinImages (std::vector<ImageRecipe>& all)
{
    // These description strings are shared by several recipes below.
    const char* skin = "every page (skin)";
    const char* frame = "framed panels of every page (skin shadow frame)";
    const char* controls = "parameter controls (widget image set)";
    // One insert appends all 24 recipes, in order, after whatever the vector already holds. The
    // boolean is true only for the page texture and the fader caps, whose painters leave pixels
    // translucent or unpainted. The corners' 10 x 10 size is also the rail-bending radius
    // drawRailCorner takes from w.
    all.insert (all.end(), {
        { "skin_texture.png", 200, 200, true, "page texture: translucent dark brushed rows with grain, tiles seamlessly", skin, skinTexture },
        { "skin_panel_texture.png", 200, 200, false, "small-panel texture: dark grey brushed rows with a fine diagonal weave", skin, skinPanelTexture },
        { "skin_strip.png", 200, 60, false, "blue-grey label plate with a light top edge", "controllers page labels and group tags", skinStrip },
        { "frame_corner_tl.png", 10, 10, false, "shadow frame top-left corner: the rail bent round", frame, cornerTopLeft },
        { "frame_corner_tr.png", 10, 10, false, "shadow frame top-right corner", frame, cornerTopRight },
        { "frame_corner_br.png", 10, 10, false, "shadow frame bottom-right corner", frame, cornerBottomRight },
        { "frame_corner_bl.png", 10, 10, false, "shadow frame bottom-left corner", frame, cornerBottomLeft },
        { "frame_edge_top.png", 267, 4, false, "shadow frame top edge: a 4-pixel dark rail", frame, frameTop },
        { "frame_edge_bottom.png", 267, 4, false, "shadow frame bottom edge", frame, frameBottom },
        { "frame_edge_left.png", 4, 425, false, "shadow frame left edge", frame, frameLeft },
        { "frame_edge_right.png", 4, 425, false, "shadow frame right edge", frame, frameRight },
        { "res_bar_1440x78.png", 1440, 78, false, "dark full-width bar, lighter at the top", controls, darkBar },
        { "iimage_bar.png", 1440, 78, false, "dark full-width bar, lighter at the top (the same bar)", "keyboard panel side panel", darkBar },
        { "res_slot_a.png", 25, 152, false, "light grey vertical gradient strip", controls, slotA },
        { "res_slot_b.png", 25, 152, false, "light blue-grey vertical gradient strip", controls, slotB },
        { "res_scale_a.png", 16, 100, false, "dark vertical track with tick marks", controls, scaleA },
        { "res_scale_b.png", 16, 100, false, "dark vertical track, plain groove", controls, scaleB },
        { "res_box_200x22.png", 200, 22, false, "dark value box with a grey rim", "switch boxes and wide value boxes", valueBox },
        { "res_box_end.png", 14, 22, false, "the value box's rounded dark right end", "switch boxes and wide value boxes", valueBoxEnd },
        { "res_label_113x17.png", 113, 17, false, "light-blue horizontal gradient bar", "switch boxes and wide value boxes", lightBlueBar },
        { "res_grid_48x48.png", 48, 48, false, "knob background: dark square with the knob's tick marks", "knobs of the parameter controls", knobBackground },
        { "res_dot_8x4.png", 8, 4, false, "small dark mark with a light rim (drawbar marker)", "controllers page cells", drawbarMark },
        { "res_page_thumb.png", 240, 79, false, "miniature of a channel's controls: wheel tracks, nine knob wells, drawbar slots and lamps", "controllers page cells", controllerCell },
        { "res_fader_caps.png", 300, 128, true, "fader caps from above: brown, white, black (86 x 44 every 100 px); second row lit", "mixer and controllers faders", faderCaps },
    });
}
