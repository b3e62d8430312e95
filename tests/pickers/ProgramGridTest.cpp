// The touch-style program grid: its double click goes to its listeners, and
// its category icon comes from the right cell of the sheet or not at all.
#include "PickerTestSupport.h"

#include "pickers/OrbGrid_Prg.h"
#include "widgets/EmbeddedImages.h"

using namespace PickerTest;
using namespace WidgetTest;

namespace
{
    // Records every gridEvent call with the grid, kind and value it carried, so the tests can
    // check which listener was told and with what.
    struct GridEventLog : PrGridListener
    {
        void gridEvent (OrbGrid_Prg* grid, int kind, int value) override { calls.push_back ({ grid, kind, value }); }

        struct Call { OrbGrid_Prg* grid; int kind, value; };
        std::vector<Call> calls;
    };

    // Builds a program record in which only the main and sub category differ from the fixture
    // defaults.
    juce::MemoryBlock program (int category, int subCategory)
    {
        fixtures::ProgramShape shape;
        shape.category = category;
        shape.subCategory = subCategory;
        return fixtures::buildProgram (shape).bytes;
    }

    // A program grid configured as its window sets it up, over the records.
    struct ProgramGrid
    {
        // Loads the records into the holder's bank, applies the program list look, gives the grid
        // id 11 and a 330 x 348 area (six rows of 58), then sets content 4, 0 so the rows list the
        // loaded records.
        explicit ProgramGrid (const std::map<int, juce::MemoryBlock>& records)
        {
            loadFixtureBank (holder, 138, records);
            grid.applyProgramListLook();
            grid.gridId = 11;
            grid.setBounds (0, 0, 330, 58 * 6);
            grid.setContent (4, 0);
        }

        ObjProgramBankClass holder;
        // Declared after holder, so holder.bank already exists when the grid is built from its
        // address.
        OrbGrid_Prg grid { &holder.bank };
    };

    // The cell of the icon sheet scaled to the 50 x 25 a row shows.
    juce::Image scaledCell (juce::Rectangle<int> cell)
    {
        // drawImage with a source rectangle scales one cell of the sheet into a 50 x 25 image, the
        // size a row's icon is drawn at.
        const auto sheet = getEmbeddedImage ("category_icons.png");
        return paintWith (50, 25, [&] (juce::Graphics& g)
                          { g.drawImage (sheet, 0, 0, 50, 25, cell.getX(), cell.getY(), cell.getWidth(), cell.getHeight()); });
    }
}

TEST (ProgramGrid, DoubleClickCallsListenersLastFirstAndQueuesNothing)
{
    // Two records give two rows; selecting index 1 picks the record with id 2, and clearing the
    // queue leaves only what the double click adds.
    ProgramGrid programs ({ { 1, program (1, 0) }, { 2, program (2, 1) } });
    GridEventLog first, second;
    programs.grid.addListener (&first);
    programs.grid.addListener (&second);
    programs.grid.selectIndex (1);
    programs.grid.events.clear();

    // Point (20, 70) lies in the second row, since rows are 58 high and 70 is at least 58.
    programs.grid.mouseDoubleClick (mouseAt (programs.grid, 20, 70));

    // The report carries this grid, kind 15 and value 2, the id of the selected record, while the
    // grid's own event queue stays empty.
    ASSERT_EQ (second.calls.size(), 1u);
    EXPECT_EQ (second.calls[0].grid, &programs.grid);
    EXPECT_EQ (second.calls[0].kind, 15);
    EXPECT_EQ (second.calls[0].value, 2);
    EXPECT_EQ (first.calls.size(), 1u);
    EXPECT_TRUE (programs.grid.events.isEmpty());

    // After removeListener a second double click reaches only the first listener: its count goes
    // to 2 and the removed one stays at 1.
    programs.grid.removeListener (&second);
    programs.grid.mouseDoubleClick (mouseAt (programs.grid, 20, 70));
    EXPECT_EQ (second.calls.size(), 1u);
    EXPECT_EQ (first.calls.size(), 2u);
}

TEST (ProgramGrid, IconCellFollowsTheCategoriesAndStaysInsideTheSheet)
{
    // Each case gives main category m, sub category s, whether a cell exists and its column and
    // row on the sheet; for example {5, 1} expects column 9, row 1, so the cell (900, 50, 100,
    // 50).
    struct Case { int m, s; bool drawn; int column, row; };
    const Case cases[] {
        { 0, 0, true, 0, 0 },   { 1, 3, true, 1, 2 },  { 5, 1, true, 9, 1 },   { 7, 3, true, 8, 0 },
        { 11, 2, true, 14, 1 }, { 14, 4, true, 14, 4 }, { 20, 0, true, 20, 0 },
        { 21, 0, false, 0, 0 }, { 14, 5, false, 0, 0 }, { 200, 0, false, 0, 0 },
    };

    std::map<int, juce::MemoryBlock> records;
    // Ids start at 1 in case order, and the loop below reads row i as the record of case i.
    int id = 1;
    for (const auto& c : cases)
        records[id++] = program (c.m, c.s);

    ProgramGrid programs (records);

    for (int row = 0; row < (int) std::size (cases); ++row)
    {
        const auto& c = cases[row];
        const auto cell = programs.grid.iconCellAt (row);
        ASSERT_EQ (cell.has_value(), c.drawn) << c.m << "/" << c.s;

        if (c.drawn)
        {
            // Cells are 100 x 50, so {11, 2} in column 14, row 1 gives (1400, 50, 100, 50).
            EXPECT_EQ (*cell, juce::Rectangle<int> (100 * c.column, 50 * c.row, 100, 50)) << c.m << "/" << c.s;
        }
    }
}

TEST (ProgramGrid, PaintsTheIconCellAndTheRowPictureWhereNoCellFits)
{
    // Record 1 (11/2) has the cell (1400, 50, 100, 50) compared below; record 2 (21/0) has no
    // cell, so its row shows the row picture in its place.
    ProgramGrid programs ({ { 1, program (11, 2) }, { 2, program (21, 0) } });
    programs.grid.selectIndex (0);
    const auto image = paint (programs.grid);

    // The icon's top 20 rows: the information line may reach its bottom.
    const juce::Rectangle<int> iconOfRow0 { 50, 5, 50, 20 };
    // Compares only the top 20 rows of the scaled cell with the painted row 0 at (50, 5), allowing
    // a difference of 3 per channel.
    EXPECT_TRUE (sameArea (scaledCell ({ 1400, 50, 100, 50 }), { 0, 0, 50, 20 }, image, iconOfRow0.getPosition(), 3));

    // A pixel counts as amber when it is strongly red, fairly green and low in blue; the next
    // check wants at least one such pixel where row 0's number is drawn.
    const auto amber = [] (juce::Colour c) { return c.getRed() > 200 && c.getGreen() > 140 && c.getBlue() < 80; };
    EXPECT_FALSE (everyPixel (image, { 5, 2, 40, 18 }, [&] (juce::Colour c) { return ! amber (c); })); // the number

    const auto rowPicture = getEmbeddedImage ("list_row.png");
    // Row 1 begins at y 58, so its icon spot at (50, 63) must match the row picture's area at (50,
    // 5).
    EXPECT_TRUE (sameArea (rowPicture, { 50, 5, 50, 20 }, image, { 50, 58 + 5 }, 3));
}

TEST (ProgramGrid, DrawsItsThumbOnlyWhenTheRowsOverflow)
{
    // The thumb area lies near the right of the 330-wide grid; three records fit in the six
    // visible rows, while twelve do not.
    const juce::Rectangle<int> thumbArea { 295, 4, 20, 36 };
    ProgramGrid few (namedRecordsUpTo (3));
    ProgramGrid many (namedRecordsUpTo (12));

    const auto withoutThumb = paint (few.grid);
    const auto withThumb = paint (many.grid);

    // The two paints must differ in the thumb area, and with the list at its start the thumb's top
    // is 0.
    EXPECT_FALSE (sameArea (withoutThumb, thumbArea, withThumb, thumbArea.getPosition()));
    EXPECT_EQ (*many.grid.getThumbTop(), 0);
}
