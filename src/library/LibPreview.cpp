/*
 * Draws one arrangement's preview: the title, then sixteen framed rows, each with a category
 * picture cut from a sheet of 100 x 50 cells and drawn at half size, a row label, a program number
 * and a program name. The constructor gives each row the label "1." to "16.", empty texts and
 * category 0. While blank is set, paint draws only the background.
 */
#include "library/LibPreview.h"

#include "widgets/EmbeddedImages.h"

namespace
{
    const juce::Colour backgroundColour (0xff373535);
    const juce::Colour frameColour (0xff7b7f94);
    const juce::Colour labelColour (0xffeeeeee);
    const juce::Colour numberColour (0xddeeeeee);

    constexpr int firstRowY = 30;
    constexpr int rowStep = 30;

    // Sub categories 2, 3 and 4 (or 1, 2 and 3) pick rows 1 to 3 of a column.
    int variantRow (int sub, int firstVariant) noexcept
    {
        // Example: with firstVariant 2, sub 2 gives row 1 and sub 4 gives row 3; sub 1 or 5 gives
        // row 0.
        return sub >= firstVariant && sub <= firstVariant + 2 ? sub - firstVariant + 1 : 0;
    }
}

LibPreview::LibPreview()
    : categoryPictures (getEmbeddedImage ("category_pictures.png"))
{
    for (int i = 0; i < numRows; ++i)
    {
        rowLabels.add (juce::String (i + 1) + ".");
        programNumbers.add ({});
        programNames.add ({});
        mainCategories.add (0);
        subCategories.add (0);
    }
}

LibPreview::~LibPreview() = default;

// The preview's own choice of cells; the LCD display picks its pictures by
// another table on purpose.
juce::Point<int> LibPreview::getCategoryCell (int m, int s) noexcept
{
    // Example: main 1, sub 3 gives column 1, row 2; main 7, sub 3 gives column 8, row 0; a main
    // above 13 is used as the cell unchanged.
    switch (m)
    {
        case 0:  return { 0, 0 };
        case 1:  return { 1, variantRow (s, 2) };
        case 2:  return { 2, variantRow (s, 1) };
        case 3:  return { 3, s == 2 ? 1 : 0 };
        case 4:  return { 4, variantRow (s, 2) };
        case 5:  return { 9, s == 1 ? 1 : 0 };
        case 6:  return { 6, 0 };
        case 7:  return { s == 2 ? 5 : (s == 3 ? 8 : 7), 0 };
        case 8:  return { 10, 0 };
        case 9:  return { 12, 0 };
        case 10: return { 19, 0 };
        case 11: return s == 1 ? juce::Point<int> { 13, 1 } : (s == 2 ? juce::Point<int> { 14, 1 } : juce::Point<int> { 13, 0 });
        case 12: return { s == 2 ? 16 : 15, 0 };
        case 13: return { 20, 0 };
        default: return { m, s };
    }
}

juce::Rectangle<int> LibPreview::getClippedCellSource (juce::Point<int> cell, juce::Rectangle<int> sheet) noexcept
{
    // Widened to 64 bits so that column * cellWidth cannot overflow for any int.
    const auto column = (juce::int64) cell.x, row = (juce::int64) cell.y;

    // Example: on a 1000 x 150 sheet, cell (3, 3) starts at y 150, the bottom edge, so the result
    // is empty; cell (9, 2) gives 900, 100, 100 x 50.
    if (column < 0 || row < 0 || column * cellWidth >= sheet.getRight() || row * cellHeight >= sheet.getBottom())
        return {};

    return juce::Rectangle<int> ((int) column * cellWidth, (int) row * cellHeight, cellWidth, cellHeight)
               .getIntersection (sheet);
}

void LibPreview::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    if (blank)
        return;

    const auto w = getWidth();
    g.setFont (juce::Font ("Arial", 16.0f, juce::Font::plain));
    g.setColour (juce::Colours::white);
    g.drawText (title, 12, 2, w, 30, juce::Justification::centredLeft, true);

    // Frames and pictures for all rows are drawn before any text, so no picture covers a label or
    // a name. Row i starts at y 30 + 30 * i.
    for (int i = 0; i < numRows; ++i)
    {
        const auto y = firstRowY + rowStep * i;
        g.setColour (frameColour);
        g.drawRect (0, y + 2, w, 26, 1);
        drawCategoryPicture (g, i, y);
    }

    for (int i = 0; i < numRows; ++i)
    {
        const auto y = firstRowY + rowStep * i;
        g.setColour (labelColour);
        g.drawText (rowLabels[i], 6, y, 20, 30, juce::Justification::centredRight, true);
        g.setColour (numberColour);
        g.drawText (programNumbers[i], 96, y, 240, 30, juce::Justification::centredLeft, true);
        g.setColour (labelColour);
        g.drawText (programNames[i], 138, y, 300, 30, juce::Justification::centredLeft, true);
    }
}

void LibPreview::drawCategoryPicture (juce::Graphics& g, int row, int y) const
{
    const auto cell = getCategoryCell (mainCategories[row], subCategories[row]);
    const auto source = getClippedCellSource (cell, categoryPictures.getBounds());

    if (source.isEmpty())
        return;

    // The drawn part keeps the scale of the whole cell: 100 x 50 to 50 x 25.
    const auto cellOrigin = juce::Point<int> (cell.x * cellWidth, cell.y * cellHeight);
    // The source's offset from its cell's corner is halved like the picture, so a clipped part
    // lands where it would in the whole cell, at x 36 just inside the frame.
    const auto dx = 36.0f + (float) (source.getX() - cellOrigin.x) / 2.0f;
    const auto dy = (float) (y + 3) + (float) (source.getY() - cellOrigin.y) / 2.0f;
    const auto clipped = categoryPictures.getClippedImage (source);

    g.setOpacity (1.0f);
    g.drawImageTransformed (clipped, juce::AffineTransform::scale (0.5f).translated (dx, dy));
}
