// The category sheets (display backgrounds, preview pictures, list icons) and
// the plate of the small display.  All three sheets share one grid of 21 x 5
// cells, read at (cell width x column, cell height x row).
#include "ImageRecipe.h"
#include "Painting.h"
#include "Pictograms.h"

namespace
{
    using namespace painting;
    using juce::Colour;

    using CellFunction = void (*) (juce::Graphics&, juce::Rectangle<float> cell, int column, int row);

    void drawSheet (juce::Graphics& g, int cellWidth, int cellHeight, CellFunction drawCell)
    {
        g.fillAll (juce::Colours::black);
        for (int row = 0; row < pictograms::rows; ++row)
        {
            for (int column = 0; column < pictograms::columns; ++column)
            {
                const juce::Rectangle<int> cell (cellWidth * column, cellHeight * row, cellWidth, cellHeight);
                juce::Graphics::ScopedSaveState state (g);
                g.reduceClipRegion (cell);
                drawCell (g, cell.toFloat(), column, row);
            }
        }
    }

    // Preview pictures: a tinted tile per category with a light pictogram;
    // column 0 is the plain blue "none" cell, unused cells stay black.
    void pictureCell (juce::Graphics& g, juce::Rectangle<float> cell, int column, int row)
    {
        const auto tint = pictograms::columnColour (column);
        if (column == 0 && row == 0)
        {
            g.setColour (tint);
            g.fillRect (cell);
            return;
        }
        if (! pictograms::hasPicture (column, row))
            return;
        fillVertical (g, cell, tint.brighter (0.35f), tint.darker (0.5f));
        g.setColour (juce::Colours::black.withAlpha (0.5f));
        g.drawRect (cell, 1.0f);
        pictograms::draw (g, cell.reduced (cell.getWidth() * 0.06f, cell.getHeight() * 0.08f), column, row,
                          Colour (0xfff4f4f4), tint.darker (0.6f));
    }

    // List icons: flat light pictograms on black, small enough for a row.
    void iconCell (juce::Graphics& g, juce::Rectangle<float> cell, int column, int row)
    {
        if (column == 0 && row == 0)
        {
            g.setColour (pictograms::columnColour (0));
            g.fillRect (cell.reduced (2.0f));
            return;
        }
        pictograms::draw (g, cell.reduced (4.0f), column, row, Colour (0xffd8d8d8), Colour (0xff000000));
    }

    // Display backgrounds: a dark LCD glass faintly tinted per category with
    // the pictogram glowing at its right; the name band is drawn over the
    // middle by the display itself.
    void displayCell (juce::Graphics& g, juce::Rectangle<float> cell, int column, int row)
    {
        const auto tint = pictograms::columnColour (column);
        fillVertical (g, cell, Colour (0xff0d1b2c).interpolatedWith (tint, 0.25f), Colour (0xff020509));
        g.setColour (Colour (0x0cffffff));
        for (auto y = cell.getY(); y < cell.getBottom(); y += 4.0f)
            g.fillRect (cell.getX(), y, cell.getWidth(), 1.0f);
        // Below the name band (which covers the middle) and right of the number.
        const auto picture = cell.withTrimmedLeft (cell.getWidth() * 0.45f).withTrimmedRight (cell.getWidth() * 0.03f)
                                 .withTop (cell.getY() + cell.getHeight() * 0.49f).withTrimmedBottom (cell.getHeight() * 0.02f);
        pictograms::draw (g, picture, column, row, Colour (0xff6cc4ff).withAlpha (0.7f), Colour (0xff06101c));
        g.setColour (Colour (0xff2a3a4e));
        g.drawRect (cell, 2.0f);
    }

    void categoryPictures (juce::Graphics& g, int, int) { drawSheet (g, 100, 50, pictureCell); }
    void categoryIcons (juce::Graphics& g, int, int) { drawSheet (g, 100, 50, iconCell); }
    void displaySheet (juce::Graphics& g, int, int) { drawSheet (g, 424, 208, displayCell); }

    void smallDisplayPlate (juce::Graphics& g, int w, int h)
    {
        g.fillAll (Colour (0xff3a3f48));
        fillRoundedVertical (g, whole (w, h).reduced (1.0f), 3.0f, Colour (0xff1e2733), Colour (0xff07090c));
        g.setColour (Colour (0x0affffff));
        for (int y = 3; y < h - 2; y += 3)
            g.fillRect (2, y, w - 4, 1);
    }
}

void addCategoryImages (std::vector<ImageRecipe>& all)
{
    all.insert (all.end(), {
        { "category_pictures.png", 2108, 252, false, "category pictures, 100 x 50 cells in 21 columns x 5 rows: tinted tiles with pictograms (piano, organ, strings, brass, guitar, drums...), column 0 plain blue", "library preview rows, mixer program slots", categoryPictures },
        { "category_icons.png", 2108, 252, false, "category icons, the same 21 x 5 grid of 100 x 50 cells: flat light pictograms on black", "touch-style program list rows", categoryIcons },
        { "lcd_category_sheet.png", 8906, 1040, false, "display backgrounds, 21 x 5 cells of 424 x 208: dark LCD glass with the category pictogram glowing at the lower right", "large displays of the pickers, editors and dialogs", displaySheet },
        { "lcd_small.png", 216, 48, false, "dark LCD plate with a grey rim", "small displays; name plates of the layer rows", smallDisplayPlate },
    });
}
