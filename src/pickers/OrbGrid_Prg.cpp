/*
 * Paints the touch-style program list from the grid's program bank and sends double clicks to
 * listeners instead of the event queue. Each painted row layers the row picture, the number, the
 * name, the category text and an information line. When the record's categories name a cell of the
 * icon sheet, that icon is added at half size. iconCellAt turns the main and sub category bytes
 * into a sheet cell through LCD_Comp::getCategoryCell and rejects cells outside the 21 by 5 sheet.
 */
#include "pickers/OrbGrid_Prg.h"

#include "widgets/EmbeddedImages.h"
#include "widgets/LCD_Comp.h"

namespace
{
    constexpr int categoryMinimumSpan = 50;
    constexpr juce::uint32 programNumberColour = 0xffecb613;
    constexpr juce::uint32 plainCategoryColour = 0xff8bb5e2;
    constexpr juce::uint32 infoColour = 0xffdddddd;

    juce::Font arial (int height, bool bold)
    {
        return juce::Font ("Arial", (float) height, bold ? juce::Font::bold : juce::Font::plain);
    }
}

OrbGrid_Prg::OrbGrid_Prg (ObjBankData* programBank)
    : OrbGridCore (programBank),
      rowPicture (getEmbeddedImage ("list_row.png")),
      selectedRowPicture (getEmbeddedImage ("list_row_selected.png")),
      iconSheet (getEmbeddedImage ("category_icons.png")),
      thumb (getEmbeddedImage ("igrid_thumb.png"))
{
}

OrbGrid_Prg::~OrbGrid_Prg() = default;

void OrbGrid_Prg::applyProgramListLook()
{
    // setColumnWidths sets columnCount to 4, so the explicit 2 must follow it.
    setColumnWidths ({ 40, 232, 0, 0 });
    columnCount = 2;
    rowHeight = rowPictureHeight;
    contentWidth = rowPictureWidth;
    applyListFontsAndColours();
}

void OrbGrid_Prg::reportDoubleClick()
{
    // The lambda captures the grid and the id by value; the id is the selectedId at the moment of
    // the double click.
    auto* self = this;
    const int id = getSelectedId();
    listeners.call ([self, id] (PrGridListener& l) { l.gridEvent (self, doubleClickKind, id); });
}

std::optional<juce::Rectangle<int>> OrbGrid_Prg::iconCellAt (int row) const
{
    const int id = idAt (row);
    // Without a bank, both category bytes are 0.
    const int mainCategory = bank != nullptr ? bank->readRecordByte (id, bank->categoryOffset, categoryMinimumSpan) : 0;
    const int subCategory = bank != nullptr ? bank->readRecordByte (id, bank->subCategoryOffset, categoryMinimumSpan) : 0;
    const auto cell = LCD_Comp::getCategoryCell (mainCategory, subCategory);

    // Rejects a negative cell and any cell past column 20 or row 4.
    if (! juce::isPositiveAndBelow (cell.x, iconSheetColumns) || ! juce::isPositiveAndBelow (cell.y, iconSheetRows))
        return std::nullopt;

    // For example, cell (3, 2) covers x 300, y 100, 100 by 50 pixels on the sheet.
    return juce::Rectangle<int> (cell.x * iconCellWidth, cell.y * iconCellHeight, iconCellWidth, iconCellHeight);
}

void OrbGrid_Prg::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);

    for (int k = 0; k < getPaintedRowCount(); ++k)
        paintRow (g, getFirstRow() + k, rowHeight * k);

    paintScrollBar (g, thumb);
}

void OrbGrid_Prg::paintRow (juce::Graphics& g, int row, int y) const
{
    const int firstWidth = getColumnWidths()[0];
    const int baseline = y + numberFont + 3;
    const bool selected = row == getSelectedIndex();
    const int id = idAt (row);

    g.setOpacity (1.0f);
    g.drawImageAt (selected ? selectedRowPicture : rowPicture, 0, y);

    g.setColour (juce::Colour (programNumberColour));
    g.setFont (arial (numberFont, selected));
    g.drawSingleLineText (juce::String (id), 7, baseline);

    g.setColour (selected ? selNameColour : nameColour);
    g.setFont (arial (nameFont, selected));
    g.drawSingleLineText (bank != nullptr ? bank->getRecordName (id) : juce::String(), firstWidth + 66, baseline);

    g.setColour (selected ? selCategoryColour : juce::Colour (plainCategoryColour));
    g.setFont (arial (categoryFont, selected));
    // Right-aligned in a box that runs from the row's left edge to 8 pixels short of contentWidth;
    // it is empty for any bank other than programs.
    g.drawText (categoryTextAt (row), 0, y + numberFont - 3, contentWidth - 8, 20, juce::Justification::bottomRight, true);

    g.setColour (juce::Colour (infoColour));
    g.setFont (arial (10, false));
    g.drawText (bank != nullptr ? bank->getProgramInfoText (id) : juce::String(), 6, baseline + 10, 280, 26,
                juce::Justification::left, true);

    if (const auto cell = iconCellAt (row))
    {
        g.setOpacity (1.0f);
        // Drawn at 50 by 25, half the size of the full 100 by 50 cell.
        g.drawImage (iconSheet, firstWidth + 10, baseline - 12, iconCellWidth / 2, iconCellHeight / 2,
                     cell->getX(), cell->getY(), cell->getWidth(), cell->getHeight());
    }
}
