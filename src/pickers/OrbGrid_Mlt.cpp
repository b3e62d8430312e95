/*
 * Paints the setup list and takes its ids from the model's setup bank instead of a bank given to
 * the grid. The base grid is built with no bank, so listIds and the row painter both fetch the
 * setup bank through setupBank at each call, and with no setup bank they give an empty list or
 * empty names. paint fills black, draws each visible row from the row pictures, then draws the
 * shared scroll bar.
 */
#include "pickers/OrbGrid_Mlt.h"

#include "model/MidiCntrState.h"
#include "widgets/EmbeddedImages.h"

namespace
{
    constexpr juce::uint32 plainNumberColour = 0xffecb613;
    constexpr juce::uint32 separatorColour = 0xff555555;
    constexpr juce::uint32 infoColour = 0xffdddddd;
    // A placeholder row count that holds until setContent sets rowCount from the listed ids.
    constexpr int rowsBeforeContent = 128;

    juce::Font arial (int height, bool bold)
    {
        return juce::Font ("Arial", (float) height, bold ? juce::Font::bold : juce::Font::plain);
    }
}

OrbGrid_Mlt::OrbGrid_Mlt (MidiCntrState& modelToUse)
    : OrbGridCore (nullptr),
      model (modelToUse),
      selectedRowPicture (getEmbeddedImage ("list_row_selected.png")),
      rowPicture (getEmbeddedImage ("list_row.png")),
      icon (getEmbeddedImage ("setup_icon.png")),
      thumb (getEmbeddedImage ("igrid_thumb.png"))
{
}

OrbGrid_Mlt::~OrbGrid_Mlt() = default;

void OrbGrid_Mlt::applySetupListLook()
{
    // The widths come first because setColumnWidths sets columnCount to 4, and the later
    // assignment makes it 2.
    setColumnWidths ({ 40, 160, 0, 0 });
    contentWidth = rowPictureWidth;
    rowHeight = rowPictureHeight;
    rowCount = rowsBeforeContent;
    columnCount = 2;
    applyListFontsAndColours();
}

const ObjBankData* OrbGrid_Mlt::setupBank() const noexcept
{
    // Null whenever the model holds no setup bank.
    return model.store.setupBank != nullptr ? &model.store.setupBank->bank : nullptr;
}

juce::Array<int> OrbGrid_Mlt::listIds (int kind, int filter) const
{
    const auto* setups = setupBank();
    return setups != nullptr ? setups->listRecordIds (kind, filter) : juce::Array<int>();
}

void OrbGrid_Mlt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);

    for (int k = 0; k < getPaintedRowCount(); ++k)
        paintRow (g, getFirstRow() + k, rowHeight * k);

    paintScrollBar (g, thumb);
}

// Setups have no category text: only program rows carry one.
void OrbGrid_Mlt::paintRow (juce::Graphics& g, int row, int y) const
{
    const int firstWidth = getColumnWidths()[0];
    // The baseline follows the number font: with font 14 it lies 17 pixels below the row's top.
    const int baseline = y + numberFont + 3;
    const bool selected = row == getSelectedIndex();
    const int id = idAt (row);
    const auto* setups = setupBank();

    g.setColour (juce::Colour (separatorColour));
    // A one-pixel separator at the row's top, as wide as the columns: 40 + 4 + 160 + 0 = 204
    // pixels.
    g.fillRect (0, y, getRowsWidth(), 1);

    g.setOpacity (1.0f);
    g.drawImageAt (selected ? selectedRowPicture : rowPicture, 0, y);

    g.setColour (juce::Colour (plainNumberColour));
    g.setFont (arial (numberFont, selected));
    // The plain id, not the four-digit form, in a colour that stays the same when the row is
    // selected.
    g.drawSingleLineText (juce::String (id), 7, baseline);

    g.setColour (selected ? selNameColour : nameColour);
    g.setFont (arial (nameFont, selected));
    g.drawSingleLineText (setups != nullptr ? setups->getRecordName (id) : juce::String(), firstWidth + 66, baseline);

    g.setColour (juce::Colour (infoColour));
    g.setFont (arial (10, false));
    // The setup information is clipped to a 280 by 26 box just under the baseline.
    g.drawText (model.store.setupInfoBank.getEntryName (id), 6, baseline + 10, 280, 26, juce::Justification::left,
                true);

    g.setOpacity (1.0f);
    g.drawImage (icon, firstWidth + 10, baseline - 12, iconWidth, iconHeight, 0, 0, icon.getWidth(), icon.getHeight());
}
