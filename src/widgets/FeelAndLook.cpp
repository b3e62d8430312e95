/*
 * Paints the skin's backgrounds, frames and titled panels from embedded textures. Every texture is
 * drawn by stepping a 200 x 200 picture in 100 x 100 squares, either straight onto the page or
 * first into an offscreen image, where the image edge clips the last partial tile. The frame
 * images are decoded at the first drawFrame, the mixer's fourteen at the first loadMixerImages,
 * and the three LazyImage tiles at their first use.
 */
#include "widgets/FeelAndLook.h"

#include "widgets/EmbeddedImages.h"

namespace
{
    constexpr int tileSize = 100;
    // Each tile draws its whole 200-pixel source into a 100-pixel square, halving the stored
    // texture.
    constexpr int tileSourceSize = 200;
    constexpr int titledPanelHeight = 210;

    void drawTile (juce::Graphics& g, const juce::Image& tile, int x, int y)
    {
        g.drawImage (tile, x, y, tileSize, tileSize, 0, 0, tileSourceSize, tileSourceSize);
    }

    // Tiles at every (column, row) pair of the two position lists.
    void drawTiles (juce::Graphics& g, const juce::Image& tile,
                    std::initializer_list<int> columns, std::initializer_list<int> rows)
    {
        // Rows outer, columns inner; where positions lie closer than 100 apart, the later tile
        // overdraws the earlier one.
        for (int row : rows)
            for (int column : columns)
                drawTile (g, tile, column, row);
    }
}

FeelAndLook::FeelAndLook() = default;

FeelAndLook::~FeelAndLook() = default;

juce::Image FeelAndLook::tileOffscreen (const juce::Image& tile, int w, int h) const
{
    // Cleared to transparent, so pixels the tiles leave see-through stay that way.
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);

    // Tiles start at (0, 0) and step by 100; for w = 250 they go at 0, 100 and 200, and the image
    // edge cuts the last one to 50 pixels.
    for (int row = 0; row < h; row += tileSize)
        for (int column = 0; column < w; column += tileSize)
            drawTile (g, tile, column, row);

    return image;
}

void FeelAndLook::paintTexture (juce::Graphics& g, int x, int y, int w, int h, juce::Colour tint)
{
    juce::Image texture;

    // A zero or negative size leaves the texture invalid, so only the tint is painted.
    if (w >= 1 && h >= 1)
        texture = tileOffscreen (textureTile, w, h);

    // The tint covers the whole clip area, not only (x, y, w, h), and lies under the texture drawn
    // next.
    if (tint.getARGB() != 0)
    {
        g.setColour (tint);
        g.fillRect (g.getClipBounds());
    }

    if (texture.isValid())
    {
        // Opacity is reset so the texture draws fully opaque, whatever alpha the tint or earlier
        // painting left.
        g.setOpacity (1.0f);
        g.drawImageAt (texture, x, y);
    }
}

void FeelAndLook::paintPanelBackground950 (juce::Graphics& g, int x, int y)
{
    g.setColour (juce::Colours::black);
    g.fillRect (g.getClipBounds());

    g.setOpacity (1.0f);
    // The last column starts at 850 and the last row at 258, so those tiles end exactly at 950 and
    // 358 by overlapping the tile before rather than spilling past the panel.
    drawTiles (g, textureTile,
               { x, x + 100, x + 200, x + 300, x + 400, x + 500, x + 600, x + 700, x + 800, x + 850 },
               { y, y + 100, y + 200, y + 258 });
}

void FeelAndLook::paintPanelBackground256 (juce::Graphics& g, int x, int y)
{
    g.setOpacity (1.0f);
    // The same scheme for 256 x 266: the tiles at +156 and +166 end at 256 and 266.
    drawTiles (g, panelTile, { x, x + 100, x + 156 }, { y, y + 100, y + 166 });
}

void FeelAndLook::loadFrameImages()
{
    cornerTopLeft = getEmbeddedImage ("frame_corner_tl.png");
    cornerTopRight = getEmbeddedImage ("frame_corner_tr.png");
    cornerBottomRight = getEmbeddedImage ("frame_corner_br.png");
    cornerBottomLeft = getEmbeddedImage ("frame_corner_bl.png");
    edgeTop = getEmbeddedImage ("frame_edge_top.png");
    edgeBottom = getEmbeddedImage ("frame_edge_bottom.png");
    edgeLeft = getEmbeddedImage ("frame_edge_left.png");
    edgeRight = getEmbeddedImage ("frame_edge_right.png");
    // Set after all eight are assigned; drawFrame checks it so they are decoded only once.
    frameLoaded = true;
}

const juce::StringArray& FeelAndLook::getMixerImageNames()
{
    // In MixerImage order.
    static const juce::StringArray names {
        "panel_texture.png", "panel_edge_bottom.png", "panel_edge_left.png", "panel_edge_right.png",
        "panel_edge_top.png", "panel_piece_a.png", "panel_piece_b.png", "panel_piece_c.png",
        "panel_piece_d.png", "panel_corner_bl.png", "panel_corner_br.png", "panel_corner_tl.png",
        "panel_corner_tr.png", "panel_shading.png"
    };

    // The enum and this list must keep the same length and order, because getMixerImage indexes by
    // the enum.
    jassert (names.size() == mixerImageCount);
    return names;
}

// Any thread: the mixer loads them on the worker that draws its background,
// while another page may ask for them on the message thread.
void FeelAndLook::loadMixerImages()
{
    std::call_once (mixerImagesOnce, [this]
    {
        for (int i = 0; i < mixerImageCount; ++i)
            mixerImages[i] = getEmbeddedImage (getMixerImageNames()[i]);

        // Set only after all fourteen are assigned, so a true areMixerImagesLoaded means every
        // getMixerImage result is ready.
        mixerImagesLoaded = true;
    });
}

void FeelAndLook::drawFrame (juce::Graphics& g, int x, int y, int w, int h)
{
    if (! frameLoaded)
        loadFrameImages();

    g.setColour (juce::Colours::black);
    g.setOpacity (1.0f);

    // The corners start 6 px left of and above the rectangle and 4 px inside its right and bottom;
    // x = 10 and w = 100 put the right corners at 106.
    g.drawImageAt (cornerTopLeft, x - 6, y - 6);
    g.drawImageAt (cornerTopRight, x + w - 4, y - 6);
    g.drawImageAt (cornerBottomRight, x + w - 4, y + h - 4);
    g.drawImageAt (cornerBottomLeft, x - 6, y + h - 4);

    // The side edges stretch a 4 x 425 source strip over the h - 8 rows between the corners, 2 px
    // outside the rectangle.
    g.drawImage (edgeLeft, x - 6, y + 4, 4, h - 8, 0, 0, 4, 425);
    g.drawImage (edgeRight, x + w + 2, y + 4, 4, h - 8, 0, 0, 4, 425);

    // The top and bottom edges stretch a 267 x 4 strip over the w - 8 columns between the corners.
    g.drawImage (edgeTop, x + 4, y - 6, w - 8, 4, 0, 0, 267, 4);
    g.drawImage (edgeBottom, x + 4, y + h + 2, w - 8, 4, 0, 0, 267, 4);
}

void FeelAndLook::paintTitledPanel (juce::Graphics& g, int x, int y, int w, const juce::String& title)
{
    juce::Image panel;

    // A width below 1 draws no texture, but the title and side edges still paint.
    if (w >= 1)
        panel = tileOffscreen (panelTile, w, titledPanelHeight);

    g.setColour (juce::Colours::white);

    if (panel.isValid())
        g.drawImageAt (panel, x, y);

    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
    g.drawText (title, x, y, w, 18, juce::Justification::centred, true);

    // Two 2-pixel-wide rectangles with 1-pixel outlines come out as solid white strips down both
    // sides.
    g.drawRect (x, y, 2, titledPanelHeight, 1);
    g.drawRect (x + w - 2, y, 2, titledPanelHeight, 1);
}

void paintCentredBlackBox (juce::Graphics& g, int x, int y, int boxW, int boxH, int innerW, int innerH)
{
    g.setColour (juce::Colours::black);
    // Integer halving: a 110-wide box around a 100-wide inner area starts 5 px before x; an odd
    // difference leaves the extra pixel on the right or bottom.
    g.fillRect (x - (boxW - innerW) / 2, y - (boxH - innerH) / 2, boxW, boxH);
}

void paintCaption (juce::Graphics& g, int x, int y, int w, const juce::String& text)
{
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    g.drawText (text, x, y, w, 18, juce::Justification::centred, true);
}
