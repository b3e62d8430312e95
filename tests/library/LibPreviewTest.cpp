/*
 * Checks LibPreview's static table from category pairs to picture-sheet cells, how a cell's source
 * rectangle is clipped to the sheet, and what a painted 340x520 preview shows. The Panel fixture
 * sizes and titles the preview. paintWithCategory writes slot 0's categories, clears the blank
 * flag and renders through WidgetTest::paint. Pixel checks then compare against the two colours
 * below.
 */
#include "library/LibPreview.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
    // Every pixel of a blank preview has this colour, and it shows wherever nothing else is drawn.
    const juce::Colour background (0xff373535);
    // Expected colour of the frame lines around each row.
    const juce::Colour frame (0xff7b7f94);

    struct Panel
    {
        Panel()
        {
            preview.setSize (340, 520);
            preview.title = "Arrangement";
        }

        juce::Image paintWithCategory (int main, int sub)
        {
            // Only slot 0 is set, so only the first row's picture depends on the arguments.
            preview.mainCategories.set (0, (juce::uint8) main);
            preview.subCategories.set (0, (juce::uint8) sub);
            // While blank is set, paint draws nothing but the background, as
            // BlankPanelDrawsOnlyItsBackground shows.
            preview.blank = false;
            return WidgetTest::paint (preview);
        }

        LibPreview preview;
    };
}

TEST (LibPreviewTest, CategoryCellsFollowThePreviewsOwnTable)
{
    // A category pair and the sheet column and row it is expected to map to.
    struct Case { int main, sub, column, row; };
    const Case cases[] = {
        { 0, 5, 0, 0 },
        { 1, 1, 1, 0 }, { 1, 2, 1, 1 }, { 1, 4, 1, 3 }, { 1, 5, 1, 0 },
        { 2, 1, 2, 1 }, { 2, 3, 2, 3 }, { 2, 4, 2, 0 },
        { 3, 2, 3, 1 }, { 3, 1, 3, 0 },
        { 4, 3, 4, 2 }, { 4, 1, 4, 0 },
        { 5, 1, 9, 1 }, { 5, 2, 9, 0 },
        { 6, 3, 6, 0 },
        { 7, 2, 5, 0 }, { 7, 3, 8, 0 }, { 7, 0, 7, 0 },
        { 8, 1, 10, 0 }, { 9, 1, 12, 0 }, { 10, 1, 19, 0 },
        { 11, 1, 13, 1 }, { 11, 2, 14, 1 }, { 11, 3, 13, 0 },
        { 12, 2, 16, 0 }, { 12, 1, 15, 0 },
        { 13, 4, 20, 0 },
        { 14, 2, 14, 2 }, { 30, 1, 30, 1 }, { 255, 255, 255, 255 },
    };

    // The last three cases, such as 14/2 and 255/255, expect the pair back unchanged as column and
    // row.
    for (const auto& c : cases)
        EXPECT_EQ (LibPreview::getCategoryCell (c.main, c.sub), juce::Point<int> (c.column, c.row))
            << c.main << "/" << c.sub;
}

TEST (LibPreviewTest, CellSourceIsClippedToTheSheet)
{
    // The expected rectangles imply cells of 100x50. Cell (21, 0) starts at x 2100, so only 8 of
    // the sheet's 2108 pixels remain. Cell (22, 0) would start at 2200, past the edge, so it is
    // empty.
    const juce::Rectangle<int> sheet (0, 0, 2108, 252);
    EXPECT_EQ (LibPreview::getClippedCellSource ({ 14, 2 }, sheet), juce::Rectangle<int> (1400, 100, 100, 50));
    EXPECT_EQ (LibPreview::getClippedCellSource ({ 21, 0 }, sheet), juce::Rectangle<int> (2100, 0, 8, 50));
    EXPECT_EQ (LibPreview::getClippedCellSource ({ 14, 5 }, sheet), juce::Rectangle<int> (1400, 250, 100, 2));
    EXPECT_TRUE (LibPreview::getClippedCellSource ({ 22, 0 }, sheet).isEmpty());
    EXPECT_TRUE (LibPreview::getClippedCellSource ({ 14, 6 }, sheet).isEmpty());
    EXPECT_TRUE (LibPreview::getClippedCellSource ({ 255, 255 }, sheet).isEmpty());
}

TEST (LibPreviewTest, BlankPanelDrawsOnlyItsBackground)
{
    Panel panel;
    panel.preview.programNames.set (0, "Grand");
    const auto image = WidgetTest::paint (panel.preview);
    EXPECT_TRUE (WidgetTest::allPixelsAre (image, image.getBounds(), background));
}

TEST (LibPreviewTest, RowsAreFramedAndPicturedFromY30)
{
    Panel panel;
    const auto image = panel.paintWithCategory (1, 0);

    // Row 0's frame lies at y 32 and 57. Row 15 sits at 482, which is 32 + 15 * 30, so rows repeat
    // every 30 pixels.
    EXPECT_EQ (image.getPixelAt (200, 32), frame);
    EXPECT_EQ (image.getPixelAt (200, 57), frame);
    EXPECT_EQ (image.getPixelAt (200, 31), background);
    EXPECT_EQ (image.getPixelAt (200, 482), frame) << "row 15";
    EXPECT_EQ (image.getPixelAt (200, 507), frame);
    EXPECT_EQ (image.getPixelAt (200, 515), background);
    // The picture is drawn at (36, 33, 50, 25), half the size of a sheet cell.
    EXPECT_NE (image.getPixelAt (60, 45), background) << "the picture at (36, 33, 50, 25)";
}

TEST (LibPreviewTest, PictureOutsideTheSheetDrawsNothing)
{
    Panel panel;
    // Cells outside the sheet, such as row 6 at y 300 in a 252-pixel sheet, leave the picture area
    // as background.
    EXPECT_EQ (panel.paintWithCategory (30, 0).getPixelAt (60, 45), background);
    EXPECT_EQ (panel.paintWithCategory (14, 6).getPixelAt (60, 45), background);

    const auto partial = panel.paintWithCategory (21, 0);
    // At half scale, the 8 remaining sheet columns of cell 21 cover 4 screen pixels, from x 36 to
    // 39. So x 37 is coloured and x 45 is not.
    EXPECT_NE (partial.getPixelAt (37, 45), background) << "eight sheet pixels, four on screen";
    EXPECT_EQ (partial.getPixelAt (45, 45), background);
}
