/*
 * Draws a bank's records as a list: each visible row shows a zero-padded number, the record's name
 * and a right-aligned category text, with the selected row in bold and in its own colours. Rows,
 * fill and scroll bar are rendered into an offscreen image that resized remakes at each size, and
 * paint copies that image to the screen.
 */
#include "pickers/OrbGrid.h"

#include "widgets/EmbeddedImages.h"

namespace
{
    juce::Font arial (int height, bool bold)
    {
        return juce::Font ("Arial", (float) height, bold ? juce::Font::bold : juce::Font::plain);
    }
}

OrbGrid::OrbGrid (ObjBankData* bankToList)
    : OrbGridCore (bankToList),
      thumb (getEmbeddedImage ("igrid_thumb.png"))
{
}

OrbGrid::~OrbGrid() = default;

void OrbGrid::applyListLook()
{
    // Only two columns show: numbers in 50 px and names from x 56 in 180 px.
    setColumnWidths ({ 50, 180, 0, 0 });
    columnCount = 2;
    rowHeight = 34;
    applyListFontsAndColours();
}

juce::String OrbGrid::formatNumber (int id)
{
    // Pads to four digits: 7 gives "0007", 42 gives "0042", and 1234 and above are unchanged.
    if (id < 10)
        return "000" + juce::String (id);

    if (id < 100)
        return "00" + juce::String (id);

    if (id < 1000)
        return "0" + juce::String (id);

    return juce::String (id);
}

//==============================================================================
void OrbGrid::resized()
{
    OrbGridCore::resized();
    // At least 1 x 1, so a zero-sized grid still has an image to draw into.
    const int w = juce::jmax (1, getWidth()), h = juce::jmax (1, getHeight());
    buffer = juce::Image (juce::Image::ARGB, w, h, true);
    // Stretched once per size, not twice per paint.
    background = getEmbeddedImageAtSize ("list_background.png", w, h);
}

void OrbGrid::paint (juce::Graphics& g)
{
    // Before the first resize the buffer is invalid, and nothing is drawn.
    if (g.getClipBounds().isEmpty() || ! buffer.isValid())
        return;

    {
        juce::Graphics bufferGraphics (buffer);
        renderInto (bufferGraphics);
    }

    g.drawImageAt (buffer, 0, 0);
}

void OrbGrid::renderInto (juce::Graphics& g) const
{
    g.fillAll (juce::Colours::black);
    // Image drawing takes the colour's alpha as its opacity: the background goes under the rows at
    // 0xe6 and again over them at 0x33 as a faint veil.
    g.setColour (juce::Colour (0xe6000000));
    g.drawImageAt (background, 0, 0);

    // Row getFirstRow() + k is drawn at y = rowHeight * k, for example at 68 for k = 2 with 34 px
    // rows.
    for (int k = 0; k < getPaintedRowCount(); ++k)
        paintRow (g, getFirstRow() + k, rowHeight * k);

    paintScrollBar (g, thumb);

    g.setColour (juce::Colour (0x33000000));
    g.drawImageAt (background, 0, 0);
}

void OrbGrid::paintRow (juce::Graphics& g, int row, int y) const
{
    const auto& widths = getColumnWidths();
    const int baseline = y + numberFont + 3;
    const int nameX = widths[0] + 6;
    const int total = getRowsWidth();
    const bool selected = row == getSelectedIndex();

    g.setColour (juce::Colour (0xff555555));
    g.fillRect (0, y, total, 1);

    const auto fill = selected ? selectedFill : rowFill;

    // A fill whose ARGB is zero leaves the row see-through; a selected fill reaches 3 px past the
    // row height, while an unselected one stops 1 px short.
    if (fill.getARGB() != 0)
    {
        g.setColour (fill);
        g.fillRect (0, y, total, selected ? rowHeight + 3 : rowHeight - 1);
    }

    g.setColour (selected ? selNumberColour : numberColour);
    g.setFont (arial (numberFont, selected));
    g.drawSingleLineText (numberTextAt (row), 7, baseline);

    g.setColour (selected ? selNameColour : nameColour);
    g.setFont (arial (nameFont, selected));
    // Without a bank, the name column stays empty.
    g.drawSingleLineText (bank != nullptr ? bank->getRecordName (idAt (row)) : juce::String(), nameX, baseline);

    g.setColour (selected ? selCategoryColour : categoryColour);
    g.setFont (arial (categoryFont, selected));
    g.drawText (categoryTextAt (row), 0, numberFont + y - 3, contentWidth - 8, 20,
                juce::Justification::bottomRight, true);
}
