#pragma once

#include "widgets/LazyImage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <mutex>

// The skin: the textures and painters of the application's dark, textured
// look. One instance lives in the model and is never shown; pages call its
// painters from their own paint. Textures are stored at twice the drawn size:
// a "tile" is a whole 200 x 200 texture drawn into a 100 x 100 square.
class FeelAndLook : public juce::Component
{
public:
    FeelAndLook();
    ~FeelAndLook() override;

    // The page background: fills the whole clip area with the tint (unless it
    // is 0), then draws the texture tiled over (x, y, w, h).
    void paintTexture (juce::Graphics& g, int x, int y, int w, int h, juce::Colour tint);

    // Backgrounds of a 950 x 358 and of a 256 x 266 panel at (x, y).
    void paintPanelBackground950 (juce::Graphics& g, int x, int y);
    void paintPanelBackground256 (juce::Graphics& g, int x, int y);

    // The soft shadow frame around (x, y, w, h); its corners reach 4 px into
    // the rectangle, everything else lies outside it.
    void drawFrame (juce::Graphics& g, int x, int y, int w, int h);

    // A w x 210 textured panel with a title band and light side edges.
    void paintTitledPanel (juce::Graphics& g, int x, int y, int w, const juce::String& title);

    // Decoded at the first call, from any thread.
    const juce::Image& getStripImage() const    { return stripImage; }
    const juce::Image& getTextureTile() const   { return textureTile; }
    const juce::Image& getPanelTile() const     { return panelTile; }
    bool areFrameImagesLoaded() const noexcept          { return frameLoaded; }

    // The mixer page's fourteen images; only that page reads them. Decoded on
    // the first call, from any thread (a call meanwhile waits for it), the
    // same images afterwards.
    enum MixerImage
    {
        mixerTexture, mixerEdgeBottom, mixerEdgeLeft, mixerEdgeRight, mixerEdgeTop,
        mixerPieceA, mixerPieceB, mixerPieceC, mixerPieceD,
        mixerCornerBottomLeft, mixerCornerBottomRight, mixerCornerTopLeft, mixerCornerTopRight,
        mixerShading, mixerImageCount
    };

    void loadMixerImages();
    static const juce::StringArray& getMixerImageNames();
    bool areMixerImagesLoaded() const noexcept                  { return mixerImagesLoaded.load(); }
    const juce::Image& getMixerImage (MixerImage which) const   { return mixerImages[which]; }

private:
    void loadFrameImages();
    juce::Image tileOffscreen (const juce::Image& tile, int w, int h) const;

    LazyImage textureTile { "skin_texture.png" };
    LazyImage panelTile { "skin_panel_texture.png" };
    LazyImage stripImage { "skin_strip.png" };
    bool frameLoaded = false;
    juce::Image cornerTopLeft, cornerTopRight, cornerBottomRight, cornerBottomLeft;
    juce::Image edgeTop, edgeBottom, edgeLeft, edgeRight;
    juce::Image mixerImages[mixerImageCount];
    std::once_flag mixerImagesOnce;
    std::atomic<bool> mixerImagesLoaded { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FeelAndLook)
};

// An opaque black boxW x boxH rectangle centred on (x, y, innerW, innerH):
// the bezel behind a display.
void paintCentredBlackBox (juce::Graphics& g, int x, int y, int boxW, int boxH, int innerW, int innerH);

// A white caption, "Arial" bold 12, centred with ellipsis in (x, y, w, 18).
void paintCaption (juce::Graphics& g, int x, int y, int w, const juce::String& text);
