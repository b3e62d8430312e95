// Page and panel pictures: the framed panel set of the mixer page, the
// shading overlay, the program page's two panel pictures and the organ's
// drawbar handles.
#include "ImageRecipe.h"
#include "Painting.h"


namespace
{
    using namespace painting;
    using juce::Colour;

    // Seed 31 gives every run the same streaks. Each full-width row is a random blend of two
    // greys, so the texture varies only from top to bottom. The two bottom rows are then darkened.
    void panelTexture (juce::Graphics& g, int w, int h)
    {
        juce::Random random (31);
        for (int y = 0; y < h; ++y)
        {
            g.setColour (Colour (0xff242428).interpolatedWith (Colour (0xff303036), random.nextFloat()));
            g.fillRect (0, y, w, 1);
        }
        g.setColour (Colour (0x30000000));
        g.fillRect (0, h - 2, w, 2);
    }

    // The panel frame: a 7-pixel bevelled rail, outermost colour first.
    const std::vector<Colour> panelRail { Colour (0xff000000), Colour (0xff1c1c1f), Colour (0xff4e4f55), Colour (0xff3a3b40),
                                          Colour (0xff2a2b2f), Colour (0xff18181b), Colour (0xff0c0c0d) };

    // A corner is the two rails meeting on the diagonal.
    void drawPanelCorner (juce::Graphics& g, int w, int h, bool right, bool bottom)
    {
        // Each pixel takes the rail colour for its distance from the nearer of the two outer
        // edges, capped at the innermost colour, so the two rails meet on the diagonal. In the
        // top-left 7 x 7 corner, pixel (3, 5) gets colour min(3, 5) = 3. The right and bottom
        // corners measure from the opposite edges.
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
            {
                const auto fromX = right ? w - 1 - px : px;
                const auto fromY = bottom ? h - 1 - py : py;
                g.setColour (panelRail[(size_t) juce::jmin (fromX, fromY, (int) panelRail.size() - 1)]);
                g.fillRect (px, py, 1, 1);
            }
    }

    // Junction pieces, where an inner rail meets the frame: the rail's middle
    // colours in a cross.
    void drawJunction (juce::Graphics& g, int w, int h, bool horizontal)
    {
        // On a 7 x 7 piece the 2-pixel line takes rows or columns 2 and 3, and the 2 x 2 block
        // covers (2..3, 2..3), so the cross sits one pixel up and left of the exact centre.
        g.fillAll (panelRail[5]);
        g.setColour (panelRail[2]);
        if (horizontal)
            g.fillRect (0, h / 2 - 1, w, 2);
        else
            g.fillRect (w / 2 - 1, 0, 2, h);
        g.setColour (panelRail[3]);
        g.fillRect (w / 2 - 1, h / 2 - 1, 2, 2);
    }

    void edgeTop (juce::Graphics& g, int w, int h) { drawRailEdge (g, w, h, Side::top, panelRail); }
    void edgeBottom (juce::Graphics& g, int w, int h) { drawRailEdge (g, w, h, Side::bottom, panelRail); }
    void edgeLeft (juce::Graphics& g, int w, int h) { drawRailEdge (g, w, h, Side::left, panelRail); }
    void edgeRight (juce::Graphics& g, int w, int h) { drawRailEdge (g, w, h, Side::right, panelRail); }
    void cornerTopLeft (juce::Graphics& g, int w, int h) { drawPanelCorner (g, w, h, false, false); }
    void cornerTopRight (juce::Graphics& g, int w, int h) { drawPanelCorner (g, w, h, true, false); }
    void cornerBottomLeft (juce::Graphics& g, int w, int h) { drawPanelCorner (g, w, h, false, true); }
    void cornerBottomRight (juce::Graphics& g, int w, int h) { drawPanelCorner (g, w, h, true, true); }
    void pieceA (juce::Graphics& g, int w, int h) { drawJunction (g, w, h, true); }
    void pieceB (juce::Graphics& g, int w, int h) { drawJunction (g, w, h, false); }
    void pieceC (juce::Graphics& g, int w, int h) { drawPanelCorner (g, w, h, false, false); drawJunction (g, w / 2, h / 2, true); }
    void pieceD (juce::Graphics& g, int w, int h) { drawPanelCorner (g, w, h, true, true); drawJunction (g, w / 2, h / 2, false); }

    // Shading laid over whole pages: clear in the middle, darkening towards
    // the edges, a little light along the top.
    void shading (juce::Graphics& g, int w, int h)
    {
        const auto area = whole (w, h);
        // The radial gradient is clear at the centre and reaches 0xc0 black at the top-left
        // corner, which sets its radius, so the corners are darkest. The recipe marks this image
        // as having alpha, and the clear middle depends on that.
        g.setGradientFill (juce::ColourGradient (Colour (0x00000000), area.getCentreX(), area.getCentreY(),
                                                 Colour (0xc0000000), 0.0f, 0.0f, true));
        g.fillAll();
        // A fixed 46-pixel band of light fading to clear along the top, independent of the image
        // height.
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0x30ffffff), 0.0f, Colour (0x00ffffff), 46.0f));
        g.fillRect (0.0f, 0.0f, (float) w, 46.0f);
    }

    // The program page's panel: framed control sections over a dark ground,
    // with the divider band at rows 142 to 166 that the page stretches across
    // its width.
    void programPanel (juce::Graphics& g, int w, int h)
    {
        fillVertical (g, whole (w, h), Colour (0xff3a3736), Colour (0xff1e1c1c));
        // The band covers rows 142 to 165. A light line sits on its first row and a black line on
        // its last.
        fillVertical (g, { 0.0f, 142.0f, (float) w, 24.0f }, Colour (0xff5a5654), Colour (0xff2a2727));
        g.setColour (Colour (0xff000000));
        g.fillRect (0, 165, w, 1);
        g.setColour (Colour (0x40ffffff));
        g.fillRect (0, 142, w, 1);
        // On the 1006 x 604 panel the two top sections span x 10 to 490 and 500 to 996, and the
        // three lower ones run from y 176 to 594, leaving 10-pixel margins.
        const juce::Rectangle<float> sections[] { { 10, 10, 480, 124 }, { 500, 10, 496, 124 },
                                                  { 10, 176, 320, 418 }, { 340, 176, 320, 418 }, { 670, 176, 326, 418 } };
        // Each section gets a translucent dark fill with a 1.5-pixel rounded outline.
        for (const auto& section : sections)
        {
            g.setColour (Colour (0x40000000));
            g.fillRoundedRectangle (section, 6.0f);
            g.setColour (Colour (0xff4e4a48));
            g.drawRoundedRectangle (section, 6.0f, 1.5f);
        }
    }

    // The organ's panel: a wooden cheek at the left, brushed metal with a
    // row of nine dark drawbar slots 66 pixels apart, and a wood rail on top.
    void organPanel (juce::Graphics& g, int w, int h)
    {
        fillVertical (g, whole (w, h), Colour (0xff2e2f33), Colour (0xff141416));
        // The top rail is painted across the full width, then the cheek over the left 24 pixels,
        // so the cheek covers the rail's left end.
        fillVertical (g, { 0.0f, 0.0f, (float) w, 18.0f }, Colour (0xff7a4a26), Colour (0xff4a2a14));
        fillHorizontal (g, { 0.0f, 0.0f, 24.0f, (float) h }, Colour (0xff5a3418), Colour (0xff8a5a30));
        // Slot k starts at x 268 + 66k and is 20 pixels wide, from y 40 to the bottom. The last, k
        // = 8, spans x 796 to 816 on the 976-pixel panel.
        for (int k = 0; k < 9; ++k)
        {
            g.setColour (Colour (0xff050505));
            g.fillRoundedRectangle ((float) (268 + 66 * k), 40.0f, 20.0f, (float) h - 40.0f, 4.0f);
        }
        g.setColour (Colour (0x30ffffff));
        // The light line sits just under the rail, starting right of the cheek.
        g.fillRect (24, 18, w - 24, 1);
    }

    // A drawbar: the shaft above, the coloured handle below (rows 100 on).
    void drawDrawbar (juce::Graphics& g, int w, int h, Colour handle)
    {
        g.fillAll (Colour (0xff101010));
        // The 10-pixel shaft spans x 11 to 21 and runs to row 104. The grip starts at row 100, so
        // its top covers the shaft's last 4 rows.
        fillHorizontal (g, { 11.0f, 0.0f, 10.0f, 104.0f }, Colour (0xff8a8c90), Colour (0xff3a3b3e));
        // On a 32 x 151 image the grip is 30 x 50, from row 100 to 150, leaving 1 dark pixel at
        // the sides and bottom.
        const juce::Rectangle<float> grip (1.0f, 100.0f, (float) w - 2.0f, (float) h - 101.0f);
        g.setColour (Colour (0xff000000));
        g.fillRoundedRectangle (grip, 7.0f);
        // The black grip behind, inset by 1.5 pixels, shows as a dark outline around the coloured
        // handle.
        fillRoundedVertical (g, grip.reduced (1.5f), 6.0f, handle.brighter (0.35f), handle.darker (0.45f));
        g.setColour (handle.darker (0.6f));
        // The two dark grooves fall on rows 114 and 120 of the image.
        g.fillRect (grip.getX() + 4.0f, grip.getY() + 14.0f, grip.getWidth() - 8.0f, 2.0f);
        g.fillRect (grip.getX() + 4.0f, grip.getY() + 20.0f, grip.getWidth() - 8.0f, 2.0f);
    }

    void drawbarBrown (juce::Graphics& g, int w, int h) { drawDrawbar (g, w, h, Colour (0xff7a4a26)); }
    void drawbarWhite (juce::Graphics& g, int w, int h) { drawDrawbar (g, w, h, Colour (0xffe6e2da)); }
    void drawbarBlack (juce::Graphics& g, int w, int h) { drawDrawbar (g, w, h, Colour (0xff26262a)); }
}

void addPanelImages (std::vector<ImageRecipe>& all)
{
    const char* mixer = "mixer page frame";
    // The mixer usage text is shared by most of the frame set; the bottom edge lists a second use
    // of its own.
    all.insert (all.end(), {
        { "panel_texture.png", 1009, 114, false, "dark brushed-metal band", "mixer page background", panelTexture },
        { "panel_edge_top.png", 50, 7, false, "panel frame top edge: 7-pixel bevelled rail", mixer, edgeTop },
        { "panel_edge_bottom.png", 50, 7, false, "panel frame bottom edge", "mixer page frame; drawbar panel bar", edgeBottom },
        { "panel_edge_left.png", 7, 50, false, "panel frame left edge", mixer, edgeLeft },
        { "panel_edge_right.png", 7, 50, false, "panel frame right edge", mixer, edgeRight },
        { "panel_piece_a.png", 7, 7, false, "frame junction, horizontal (loaded with the set, not drawn)", mixer, pieceA },
        { "panel_piece_b.png", 7, 7, false, "frame junction, vertical (loaded with the set, not drawn)", mixer, pieceB },
        { "panel_piece_c.png", 7, 7, false, "frame junction at a corner (loaded with the set, not drawn)", mixer, pieceC },
        { "panel_piece_d.png", 7, 7, false, "frame junction at the opposite corner (loaded with the set, not drawn)", mixer, pieceD },
        { "panel_corner_bl.png", 7, 7, false, "panel frame bottom-left corner", mixer, cornerBottomLeft },
        { "panel_corner_br.png", 7, 7, false, "panel frame bottom-right corner", mixer, cornerBottomRight },
        { "panel_corner_tl.png", 7, 7, false, "panel frame top-left corner", mixer, cornerTopLeft },
        { "panel_corner_tr.png", 7, 7, false, "panel frame top-right corner", mixer, cornerTopRight },
        { "panel_shading.png", 953, 253, true, "shading overlay: clear centre darkening to the edges, light along the top", "mixer page; layer rows of the program editor", shading },
        { "program_panel.png", 1006, 604, false, "program page panel: dark framed sections and a divider band at rows 142-166", "program view (all but organ programs)", programPanel },
        { "organ_panel.png", 976, 221, false, "organ panel: wooden cheek and top rail, brushed metal with nine drawbar slots", "program view of organ programs", organPanel },
        { "drawbar_brown.png", 32, 151, false, "drawbar: metal shaft over a brown handle", "organ drawbars 1 and 2", drawbarBrown },
        { "drawbar_white.png", 32, 151, false, "drawbar: metal shaft over a white handle", "organ drawbars 3, 4, 6 and 9", drawbarWhite },
        { "drawbar_black.png", 32, 151, false, "drawbar: metal shaft over a black handle", "organ drawbars 5, 7 and 8", drawbarBlack },
    });
}
