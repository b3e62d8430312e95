// Lists and scroll bars: the grids' backgrounds, rows, thumbs and tracks, the
// image scroll bar, the keyboard panel's strips and the dark name box.
#include "ImageRecipe.h"
#include "Painting.h"

namespace
{
    using namespace painting;
    using juce::Colour;

    // Both scroll-bar caps share every colour and proportion; `up` only flips the triangle. The
    // triangle spans 25% to 75% across and 30% to 70% down, so on the 16 x 16 caps it covers x 4
    // to 12 and y 4.8 to 11.2.
    void drawArrowCap (juce::Graphics& g, int w, int h, bool up)
    {
        fillVertical (g, whole (w, h), Colour (0xff3c3c40), Colour (0xff1a1a1c));
        // The bevel uses the whole image with its default 1-pixel thickness, framing the gradient
        // square.
        drawBevel (g, { 0, 0, w, h }, Colour (0xff58585c), Colour (0xff0a0a0a));
        juce::Path arrow;
        const auto cx = (float) w * 0.5f;
        const auto top = (float) h * 0.3f;
        const auto bottom = (float) h * 0.7f;
        if (up)
            arrow.addTriangle (cx, top, (float) w * 0.75f, bottom, (float) w * 0.25f, bottom);
        else
            arrow.addTriangle ((float) w * 0.25f, top, (float) w * 0.75f, top, cx, bottom);
        g.setColour (Colour (0xffd0d0d0));
        g.fillPath (arrow);
    }

    void scrollCapTop (juce::Graphics& g, int w, int h) { drawArrowCap (g, w, h, true); }
    void scrollCapBottom (juce::Graphics& g, int w, int h) { drawArrowCap (g, w, h, false); }

    // A vertical thumb with three grip lines across its middle.
    void drawThumb (juce::Graphics& g, int w, int h, Colour top, Colour bottom)
    {
        // The near-black fill first keeps the pixels outside the rounded thumb, which is inset 1
        // pixel, dark.
        g.fillAll (Colour (0xff0a0a0a));
        fillRoundedVertical (g, whole (w, h).reduced (1.0f), 4.0f, top, bottom);
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        // Three 2-pixel lines, 4 pixels apart around h / 2 and inset 4 pixels at each side. On the
        // 42-pixel scroll thumb they start at rows 16, 20 and 24.
        for (int i = -1; i <= 1; ++i)
            g.fillRect (4, h / 2 + 4 * i - 1, w - 8, 2);
    }

    void scrollThumb (juce::Graphics& g, int w, int h) { drawThumb (g, w, h, Colour (0xff6a6a70), Colour (0xff333338)); }
    void gridThumb (juce::Graphics& g, int w, int h) { drawThumb (g, w, h, Colour (0xff5a8fc0), Colour (0xff274c70)); }

    void touchGridBackground (juce::Graphics& g, int w, int h)
    {
        fillVertical (g, whole (w, h), Colour (0xff2e3138), Colour (0xff08090b));
    }

    // The list grids' background: the dark gradient with a glassy sheen in
    // its upper third.
    void listBackground (juce::Graphics& g, int w, int h)
    {
        fillVertical (g, whole (w, h), Colour (0xff25282e), Colour (0xff060607));
        // The sheen fades from white at alpha 0x22 to clear over the top 35% of the height, ending
        // at row 126 on the 360-pixel background. It is drawn over the base gradient.
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0x22ffffff), 0.0f, Colour (0x00ffffff), (float) h * 0.35f));
        g.fillRect (0.0f, 0.0f, (float) w, (float) h * 0.35f);
    }

    void scrollTrack (juce::Graphics& g, int w, int h)
    {
        g.fillAll (Colour (0xff121214));
        g.setColour (Colour (0xff26262a));
        // The track is inset 6 pixels at the sides and 2 at the ends, so on the 29-pixel-wide
        // image the rounded bar is 17 pixels wide.
        g.fillRoundedRectangle (whole (w, h).reduced (6.0f, 2.0f), 4.0f);
    }

    void rowDivider (juce::Graphics& g, int w, int h)
    {
        fillHorizontal (g, whole (w, h), Colour (0xff1a1a1c), Colour (0xff0a0a0b));
        g.setColour (Colour (0xff4a4a50));
        // The single lighter line sits at h / 2, which is the middle row of the 3-pixel divider.
        g.fillRect (0, h / 2, w, 1);
    }

    // Selection changes the fill gradient, the rim colour and the rim thickness together. The 2 x
    // 3 inset leaves a black margin around the rounded box, and the fillAll sets its colour.
    void drawRow (juce::Graphics& g, int w, int h, bool selected)
    {
        g.fillAll (Colour (0xff050505));
        const auto row = whole (w, h).reduced (2.0f, 3.0f);
        if (selected)
            fillRoundedVertical (g, row, 5.0f, Colour (0xff35618e), Colour (0xff16324e));
        else
            fillRoundedVertical (g, row, 5.0f, Colour (0xff2a2b30), Colour (0xff16171a));
        g.setColour (selected ? Colour (0xff5fa8ee) : Colour (0xff3a3b40));
        g.drawRoundedRectangle (row, 5.0f, selected ? 2.0f : 1.0f);
    }

    void listRow (juce::Graphics& g, int w, int h) { drawRow (g, w, h, false); }
    void listRowSelected (juce::Graphics& g, int w, int h) { drawRow (g, w, h, true); }

    // The setup icon: a stack of zones, four coloured bars over a keyboard.
    void setupIcon (juce::Graphics& g, int w, int)
    {
        g.fillAll (Colour (0xff000000));
        // Each bar is 20 x 2 and steps 6 pixels right and 3 down from the one before. The last
        // starts at x 22, y 11 and ends at x 42, above the keyboard, which begins at y 15.
        const Colour zones[] { Colour (0xffe05a4a), Colour (0xfff0b030), Colour (0xff52c06a), Colour (0xff4a90e0) };
        for (int i = 0; i < 4; ++i)
        {
            g.setColour (zones[i]);
            g.fillRect (4 + 6 * i, 2 + 3 * i, 20, 2);
        }
        // The keyboard is inset 3 pixels at both sides and is 8 pixels tall, so its 14 keys share
        // 43 pixels in the 49-pixel icon.
        drawMiniKeyboard (g, { 3.0f, 15.0f, (float) w - 6.0f, 8.0f }, 14, Colour (0xffe8e8e8), Colour (0xff101010), Colour (0xff606060));
    }

    void nameBox (juce::Graphics& g, int w, int h)
    {
        g.fillAll (Colour (0xff2e2e32));
        // The 1-pixel inset leaves the grey fill as a rim. Inside, the gradient runs from darkest
        // at the top to slightly lighter at the bottom.
        fillVertical (g, whole (w, h).reduced (1.0f), Colour (0xff040405), Colour (0xff141416));
    }

    // The keyboard panel's top strip: brushed dark metal with a groove.
    void keyboardTopStrip (juce::Graphics& g, int w, int h)
    {
        fillVertical (g, whole (w, h), Colour (0xff34363b), Colour (0xff17181b));
        // On the 30-pixel strip the dark line falls on row 27 and the faint light lines on rows 0
        // and 28, so the groove is a dark line over a light one.
        g.setColour (Colour (0xff0a0a0b));
        g.fillRect (0, h - 3, w, 1);
        g.setColour (Colour (0x30ffffff));
        g.fillRect (0, 0, w, 1);
        g.fillRect (0, h - 2, w, 1);
    }

    void keyboardStripPiece (juce::Graphics& g, int w, int h)
    {
        fillVertical (g, whole (w, h), Colour (0xff2a2c30), Colour (0xff121315));
        g.setColour (Colour (0xff44464c));
        // The 1-pixel outline lies inside the image bounds, on its outermost pixels.
        g.drawRect (0, 0, w, h, 1);
    }

    void keyboardSidePiece (juce::Graphics& g, int w, int h)
    {
        fillHorizontal (g, whole (w, h), Colour (0xff1d1f23), Colour (0xff0d0e10));
        g.setColour (Colour (0xff33353a));
        g.drawRect (0, 0, w, h, 1);
    }
}

void addListImages (std::vector<ImageRecipe>& all)
{
    // One usage text shared by the three grid images loaded together.
    const char* lists = "list grids of the pickers, dialogs and library";
    // The entries are appended after whatever the caller's list already holds, keeping the order
    // written here.
    all.insert (all.end(), {
        { "scroll_cap_top.png", 16, 16, false, "scroll bar upper end: grey bevelled square with an up arrow", "image scroll bars", scrollCapTop },
        { "scroll_cap_bottom.png", 16, 16, false, "scroll bar lower end with a down arrow", "image scroll bars", scrollCapBottom },
        { "scroll_thumb_v.png", 16, 42, false, "grey vertical scroll thumb with grip lines", "image scroll bars", scrollThumb },
        { "igrid_background.png", 246, 360, false, "dark vertical gradient", "touch-style value list", touchGridBackground },
        { "igrid_thumb.png", 25, 43, false, "blue scroll thumb with grip lines", "touch-style value list, list grids, library list", gridThumb },
        { "list_background.png", 246, 360, false, "dark vertical gradient with a glassy sheen at the top", lists, listBackground },
        { "list_scroll_track.png", 29, 360, false, "dark rounded scroll track (loaded with the grids, not drawn)", lists, scrollTrack },
        { "list_divider.png", 280, 3, false, "thin row divider (loaded with the grids, not drawn)", lists, rowDivider },
        { "list_row.png", 290, 58, false, "list row: dark rounded box", "touch-style program list, setup list", listRow },
        { "list_row_selected.png", 290, 58, false, "selected list row: blue rounded box with a light rim", "touch-style program list, setup list", listRowSelected },
        { "setup_icon.png", 49, 24, false, "setup icon: four coloured zone bars over a keyboard", "setup list rows", setupIcon },
        { "name_box.png", 181, 22, false, "dark object-name box with a grey rim", "program, chain, song and arpeggiator preset fields", nameBox },
        { "iimage_strip.png", 400, 30, false, "dark metal strip with a groove near its bottom", "keyboard panel top strip", keyboardTopStrip },
        { "iimage_strip_piece.png", 325, 24, false, "dark framed strip piece (loaded with the top strip, not drawn)", "keyboard panel top strip", keyboardStripPiece },
        { "iimage_bar_piece.png", 81, 206, false, "dark framed side piece (loaded with the side panel, not drawn)", "keyboard panel side panel", keyboardSidePiece },
    });
}
