// The skin's painters, painted off-screen: the tint goes under the texture,
// the textures tile where the panels need them, the frame's pieces land round
// the rectangle, the bezel is centred, and every menu gets the one black look.
#include "widgets/EmbeddedImages.h"
#include "widgets/FeelAndLook.h"
#include "widgets/OrbResor.h"
#include "widgets/PopupMenuLook.h"

#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace WidgetTest;

namespace
{
    // One texture tile (200 x 200 drawn into 100 x 100) over an optional tint.
    juce::Image referenceTile (const juce::String& name, juce::Colour under = {})
    {
        // Draws the 200 x 200 embedded image at half size, matching one tile as the painters lay
        // it. under defaults to transparent, which gives the bare texture.
        return paintWith (100, 100, [&] (juce::Graphics& g)
        {
            g.fillAll (under);
            g.drawImage (getEmbeddedImage (name), 0, 0, 100, 100, 0, 0, 200, 200);
        });
    }
}

TEST (FeelAndLook, PaintTextureFillsTheClipWithTheTintBeforeTheTexture)
{
    FeelAndLook skin;
    const juce::Colour tint (0xff161616);
    const auto image = paintWith (300, 200, [&] (juce::Graphics& g)
    {
        // The clip stops at x 280, inside the 300-px image, so the test can tell whether the
        // painter fills the clip or only the rectangle.
        g.reduceClipRegion (0, 0, 280, 200);
        skin.paintTexture (g, 50, 40, 150, 120, tint);
    });

    // The tint covers the clip outside the rectangle too, above it and to its right, but nothing
    // beyond the clip at 280.
    EXPECT_TRUE (allPixelsAre (image, { 0, 0, 280, 40 }, tint));
    EXPECT_TRUE (allPixelsAre (image, { 200, 40, 80, 120 }, tint));
    EXPECT_TRUE (isBlank (image, { 280, 0, 20, 200 }));

    // The texture (with alpha) lies over the tint: tiles start at the corner
    // and repeat every 100 px; the last one is cut at the rectangle's edge.
    const auto tile = referenceTile ("skin_texture.png", tint);
    // Each area is compared with the reference from the reference's own origin, so a cut tile must
    // match the top-left part of a whole tile.
    EXPECT_TRUE (sameArea (image, { 50, 40, 100, 100 }, tile, {}));
    EXPECT_TRUE (sameArea (image, { 150, 40, 50, 100 }, tile, {}));
    EXPECT_TRUE (sameArea (image, { 50, 140, 100, 20 }, tile, {}));
    // A texture that failed to draw would leave only the tint, which this check would catch.
    EXPECT_FALSE (allPixelsAre (image, { 50, 40, 150, 120 }, tint));
}

TEST (FeelAndLook, PaintTextureWithoutTintOrWithoutSize)
{
    FeelAndLook skin;
    const juce::Colour tint (0x44000000);

    // A transparent colour paints nothing outside the rectangle, leaving the texture over an empty
    // background.
    const auto untinted = paintWith (200, 150, [&] (juce::Graphics& g) { skin.paintTexture (g, 20, 30, 100, 100, juce::Colour()); });
    EXPECT_TRUE (isBlank (untinted, { 0, 0, 200, 30 }));
    EXPECT_TRUE (sameArea (untinted, { 20, 30, 100, 100 }, referenceTile ("skin_texture.png"), {}));

    // A zero width, a zero height or both draws no texture, yet the tint alone still fills the
    // whole clip.
    for (auto size : { juce::Point<int> (0, 80), juce::Point<int> (80, 0), juce::Point<int> (0, 0) })
    {
        SCOPED_TRACE (size.toString());
        const auto image = paintWith (120, 120, [&] (juce::Graphics& g) { skin.paintTexture (g, 10, 10, size.x, size.y, tint); });
        EXPECT_TRUE (allPixelsAre (image, image.getBounds(), tint));
    }
}

TEST (FeelAndLook, PanelBackgroundsTileTheirWholeArea)
{
    FeelAndLook skin;
    const auto page = referenceTile ("skin_texture.png", juce::Colours::black);
    const auto panel = referenceTile ("skin_panel_texture.png");

    // The 950 panel at (10, 12) lays the page texture over black. Black fills the image outside
    // the tiles, including the top 12 rows and the strip right of 960 (10 + 950).
    const auto wide = paintWith (980, 380, [&] (juce::Graphics& g) { skin.paintPanelBackground950 (g, 10, 12); });
    EXPECT_TRUE (allPixelsAre (wide, { 0, 0, 980, 12 }, juce::Colours::black));
    EXPECT_TRUE (allPixelsAre (wide, { 960, 0, 20, 380 }, juce::Colours::black));
    EXPECT_TRUE (sameArea (wide, { 10, 12, 100, 100 }, page, {}));
    // The last column (x + 850) and row (y + 258) overlap their neighbours;
    // their far corner is theirs alone.
    EXPECT_TRUE (sameArea (wide, { 910, 312, 50, 58 }, page, { 50, 42 }));
    EXPECT_TRUE (isCovered (wide, wide.getBounds()));

    // The 256 panel uses the bare panel texture with nothing under it. Its tiles cover 256 x 266
    // from (20, 15), the last starting 156 and 166 in so that it ends flush, and nothing is
    // painted past 276 or 281.
    const auto small = paintWith (300, 300, [&] (juce::Graphics& g) { skin.paintPanelBackground256 (g, 20, 15); });
    EXPECT_TRUE (sameArea (small, { 20, 15, 100, 100 }, panel, {}));
    EXPECT_TRUE (sameArea (small, { 176, 181, 100, 100 }, panel, {}));   // x + 156, y + 166
    EXPECT_TRUE (isCovered (small, { 20, 15, 256, 266 }));
    EXPECT_TRUE (isBlank (small, { 276, 0, 24, 300 }));
    EXPECT_TRUE (isBlank (small, { 0, 281, 300, 19 }));
}

TEST (FeelAndLook, DrawFramePlacesItsPiecesRoundTheRectangle)
{
    FeelAndLook skin;
    // Frame images load on the first drawFrame, not at construction.
    EXPECT_FALSE (skin.areFrameImagesLoaded());

    // Rectangle (20, 20, 100, 60).
    const auto image = paintWith (140, 100, [&] (juce::Graphics& g) { skin.drawFrame (g, 20, 20, 100, 60); });
    EXPECT_TRUE (skin.areFrameImagesLoaded());

    struct Corner { const char* name; juce::Point<int> at; };

    // The 10-px corners start 6 px outside the top-left (14 = 20 - 6) and 4 px inside the far
    // sides (116 = 120 - 4, 76 = 80 - 4).
    for (const auto& corner : { Corner { "frame_corner_tl.png", { 14, 14 } }, Corner { "frame_corner_tr.png", { 116, 14 } },
                                Corner { "frame_corner_br.png", { 116, 76 } }, Corner { "frame_corner_bl.png", { 14, 76 } } })
    {
        SCOPED_TRACE (corner.name);
        EXPECT_TRUE (sameArea (image, { corner.at.x, corner.at.y, 10, 10 }, getEmbeddedImage (corner.name), {}));
    }

    // Edges are 4-px bands filling between the corners: 14 to 18 and 122 to 126 across, 14 to 18
    // and 82 to 86 down.
    EXPECT_TRUE (isCovered (image, { 14, 24, 4, 52 }));    // left edge
    EXPECT_TRUE (isCovered (image, { 122, 24, 4, 52 }));   // right edge
    EXPECT_TRUE (isCovered (image, { 24, 14, 92, 4 }));    // top edge
    EXPECT_TRUE (isCovered (image, { 24, 82, 92, 4 }));    // bottom edge

    EXPECT_TRUE (isBlank (image, { 24, 24, 92, 52 }));     // inside, beyond the corners' reach
    EXPECT_TRUE (isBlank (image, { 18, 24, 2, 52 }));      // the 2-px gap between edge and rectangle
    EXPECT_TRUE (isBlank (image, { 120, 24, 2, 52 }));
    EXPECT_TRUE (isBlank (image, { 0, 0, 140, 14 }));
    EXPECT_TRUE (isBlank (image, { 0, 86, 140, 14 }));
}

TEST (FeelAndLook, TitledPanelHasLightSideEdgesAndEndsAt210)
{
    FeelAndLook skin;
    // A panel at (10, 5), 240 wide, given no height; it comes out 210 high.
    const auto image = paintWith (260, 240, [&] (juce::Graphics& g) { skin.paintTitledPanel (g, 10, 5, 240, "PIANO"); });

    // Two white columns on each side: x 10 and 11, and 248 and 249, which are the last two columns
    // of the 240 width.
    for (int x : { 10, 11, 248, 249 })
        EXPECT_TRUE (allPixelsAre (image, { x, 5, 1, 210 }, juce::Colours::white)) << x;

    // The panel texture starts 100 px below the top at (10, 105) and is checked from x 12, inside
    // the white columns, hence the tile offset (2, 0).
    EXPECT_TRUE (sameArea (image, { 12, 105, 98, 100 }, referenceTile ("skin_panel_texture.png"), { 2, 0 }));
    EXPECT_TRUE (isBlank (image, { 0, 215, 260, 25 }));
    EXPECT_TRUE (isBlank (image, { 250, 0, 10, 240 }));
}

TEST (SkinPainters, CentredBlackBoxCorner)
{
    struct Case { int x, y, boxW, boxH, innerW, innerH; juce::Rectangle<int> box; };

    // The box position matches x - (boxW - innerW) / 2 in integer division. 120 wide over 100
    // gives 50 - 10 = 40, and 105 gives 50 - 2 = 48. For 95, -5 / 2 truncates to -2, so the box
    // lands at 50 + 2 = 52, and likewise for y.
    const Case cases[] {
        { 50, 40, 120, 60, 100, 40, { 40, 30, 120, 60 } },
        { 50, 40, 100, 40, 100, 40, { 50, 40, 100, 40 } },   // same size: exactly the inner rectangle
        { 50, 40, 105, 45, 100, 40, { 48, 38, 105, 45 } },   // odd differences truncate
        { 50, 40, 95, 35, 100, 40,  { 52, 42, 95, 35 } },    // a box smaller than the inner rectangle
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.box.toString());
        const auto image = paintWith (220, 140, [&] (juce::Graphics& g) { paintCentredBlackBox (g, c.x, c.y, c.boxW, c.boxH, c.innerW, c.innerH); });
        // The box is solid black, and the four bands around it stay empty.
        EXPECT_TRUE (allPixelsAre (image, c.box, juce::Colours::black));
        EXPECT_TRUE (isBlank (image, { 0, 0, 220, c.box.getY() }));
        EXPECT_TRUE (isBlank (image, { 0, 0, c.box.getX(), 140 }));
        EXPECT_TRUE (isBlank (image, { c.box.getRight(), 0, 220 - c.box.getRight(), 140 }));
        EXPECT_TRUE (isBlank (image, { 0, c.box.getBottom(), 220, 140 - c.box.getBottom() }));
    }
}

TEST (SkinPainters, CaptionStaysInsideItsBand)
{
    const auto image = paintWith (200, 60, [] (juce::Graphics& g)
    {
        // Text far wider than 120 px must stay inside the 120 x 18 band at (20, 20); the four
        // blank checks surround that band.
        paintCaption (g, 20, 20, 120, "A CAPTION FAR TOO LONG FOR ITS BAND OF 120 PIXELS");
    });

    EXPECT_FALSE (isBlank (image, { 20, 20, 120, 18 }));
    EXPECT_TRUE (isBlank (image, { 0, 0, 200, 20 }));
    EXPECT_TRUE (isBlank (image, { 0, 38, 200, 22 }));
    EXPECT_TRUE (isBlank (image, { 140, 0, 60, 60 }));
    EXPECT_TRUE (isBlank (image, { 0, 0, 20, 60 }));
}

TEST (PopupMenuLook, OneSharedBlackLookForEveryMenu)
{
    // Each call returns the same instance, so every menu shares one look.
    auto* look = createPopupMenuLookAndFeel();
    ASSERT_NE (look, nullptr);
    EXPECT_EQ (createPopupMenuLookAndFeel(), look);

    EXPECT_EQ (look->findColour (juce::PopupMenu::backgroundColourId), juce::Colour (0xff000000));
    EXPECT_EQ (look->findColour (juce::PopupMenu::textColourId), juce::Colour (0xffffffff));
    EXPECT_EQ (look->findColour (juce::PopupMenu::headerTextColourId), juce::Colour (0xffffffff));
    EXPECT_EQ (look->findColour (juce::PopupMenu::highlightedBackgroundColourId), juce::Colour (0xff808080));
    EXPECT_EQ (look->findColour (juce::PopupMenu::highlightedTextColourId), juce::Colour (0xffffffff));
}

// A page deleted while its menu is open (the menu runs a message loop) hears
// of no choice, so its handler stops before touching it.
TEST (PopupMenuLook, AChoiceOnAPageDeletedMeanwhileIsNotTold)
{
    for (const bool deleted : { false, true })
    {
        SCOPED_TRACE (deleted);
        auto page = std::make_unique<juce::Component>();
        // Swaps in a shower that picks item 3 and, in the deleted case, destroys the page first,
        // as the open menu's loop could. The previous shower comes back at the end of each pass so
        // later code sees the usual one.
        const auto previous = setPopupMenuShower ([&] (juce::PopupMenu&)
        {
            if (deleted)
                page.reset();

            return 3;
        });

        juce::PopupMenu menu;
        menu.addItem (3, "Three");
        // A page deleted while the menu ran gives 0, as if nothing were chosen; otherwise the
        // chosen id 3 comes back.
        EXPECT_EQ (showPopupMenu (menu, *page), deleted ? 0 : 3);
        setPopupMenuShower (previous);
    }
}

TEST (OrbResor, HoldsItsFourteenImagesUnderTheirRoles)
{
    OrbResor images;
    // Expected sizes in the order getAllImages returns them. The bottom-right of bounds at the
    // origin equals width and height.
    const juce::Point<int> sizes[] {
        { 1440, 78 }, { 25, 152 }, { 25, 152 }, { 16, 100 }, { 16, 100 }, { 200, 22 }, { 14, 22 },
        { 113, 17 }, { 7133, 108 }, { 48, 48 }, { 1651, 25 }, { 8, 4 }, { 240, 79 }, { 300, 128 },
    };

    const auto all = images.getAllImages();
    ASSERT_EQ (all.size(), 14);

    for (int i = 0; i < all.size(); ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (all[i]->getBounds().getBottomRight(), sizes[i]);
    }

    // slotA has a visible pixel at (12, 76), and its whole area differs from slotB at zero
    // tolerance, so the two slots hold different images.
    EXPECT_NE (images.slotA.get().getPixelAt (12, 76), juce::Colour()) ;
    EXPECT_FALSE (sameArea (images.slotA, images.slotA.get().getBounds(), images.slotB, {}, 0));
}
