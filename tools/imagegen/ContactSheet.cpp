/*
 * Lays out every recipe on a grid ten cells wide and returns it as one RGB image.
 * renderContactSheet works out the number of rows, clears the sheet to a dark grey, and hands each
 * recipe, in table order, to drawCell with its cell rectangle. drawCell renders the recipe afresh
 * through renderRecipe, scales it into the box above a caption band, frames it and writes its name
 * and pixel size underneath.
 */
#include "ContactSheet.h"

namespace
{
    // With 10 columns of 230 pixels the sheet is always 2300 pixels wide.
    constexpr int columns = 10;
    constexpr int cellWidth = 230;
    constexpr int cellHeight = 170;
    // Room at the foot of each cell for the two caption lines (name, then size).
    constexpr int captionHeight = 30;
    constexpr int margin = 6;

    // Pictures with alpha sit on a checkerboard so their transparency shows.
    void fillCheckerboard (juce::Graphics& g, juce::Rectangle<int> area)
    {
        g.setColour (juce::Colour (0xff808080));
        g.fillRect (area);
        g.setColour (juce::Colour (0xffb0b0b0));
        // Squares are 8 pixels: each 8-pixel row band is shifted by 8 when its index is odd, and x
        // steps by 16, so light and grey squares alternate; the intersection trims squares that
        // run past the area.
        for (int y = area.getY(); y < area.getBottom(); y += 8)
            for (int x = area.getX() + ((y - area.getY()) / 8 % 2) * 8; x < area.getRight(); x += 16)
                g.fillRect (juce::Rectangle<int> (x, y, 8, 8).getIntersection (area));
    }

    void drawCell (juce::Graphics& g, const ImageRecipe& recipe, juce::Rectangle<int> cell)
    {
        const auto picture = renderRecipe (recipe);
        // For a 230 x 170 cell this box is 218 x 128 pixels.
        const auto box = cell.reduced (margin).withTrimmedBottom (captionHeight);
        // Small pictures are enlarged (up to 8 times, pixel for pixel) so their
        // detail can be judged; large ones are shrunk to fit.
        const auto scale = juce::jmin (8.0f, (float) box.getWidth() / (float) recipe.width,
                                       (float) box.getHeight() / (float) recipe.height);
        // Example: the 19 x 12 LED gets scale min(8, 11.5, 10.7) = 8 and shows at 152 x 96; the
        // 8906 x 1040 display sheet gets min(8, 0.0245, 0.123) = 0.0245 and shows at 218 x 25. The
        // jmax keeps a sliver at least one pixel.
        const auto shown = juce::Rectangle<int> (juce::jmax (1, juce::roundToInt ((float) recipe.width * scale)),
                                                 juce::jmax (1, juce::roundToInt ((float) recipe.height * scale)))
                               .withCentre (box.getCentre());
        if (recipe.hasAlpha)
            fillCheckerboard (g, shown);
        // Low quality is nearest-neighbour in JUCE, so enlarged pictures keep hard pixel edges;
        // shrunk ones are smoothed.
        g.setImageResamplingQuality (scale > 1.0f ? juce::Graphics::lowResamplingQuality
                                                  : juce::Graphics::highResamplingQuality);
        g.drawImage (picture, shown.toFloat());
        g.setColour (juce::Colour (0xffff3366));
        // The frame sits one pixel outside the picture, so its true bounds show even where its own
        // edges are black.
        g.drawRect (shown.expanded (1), 1);

        g.setColour (juce::Colours::white);
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        // This band runs from the box's bottom edge down to the cell's margin, 30 pixels high.
        const auto caption = cell.reduced (margin, 0).removeFromBottom (captionHeight + margin).withTrimmedBottom (margin);
        g.drawFittedText (juce::String (recipe.name) + "\n" + juce::String (recipe.width) + " x "
                              + juce::String (recipe.height),
                          caption, juce::Justification::centredTop, 2, 0.8f);
    }
}

juce::Image renderContactSheet (const std::vector<ImageRecipe>& recipes)
{
    // Rounds up: 23 recipes give (23 + 9) / 10 = 3 rows.
    const auto rows = ((int) recipes.size() + columns - 1) / columns;
    // With no recipes the jmax still gives one row of height, so the image is never zero pixels
    // high.
    juce::Image sheet (juce::Image::RGB, columns * cellWidth, juce::jmax (1, rows) * cellHeight, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff303038));

    for (size_t i = 0; i < recipes.size(); ++i)
    {
        // Cells fill left to right, then down.
        const auto column = (int) i % columns;
        const auto row = (int) i / columns;
        drawCell (g, recipes[i], { column * cellWidth, row * cellHeight, cellWidth, cellHeight });
    }
    return sheet;
}
