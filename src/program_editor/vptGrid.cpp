/*
 * Draws one channel program's virtual parameter list as a table and turns presses into selections
 * and value-entry requests. Every cell's text is worked out at paint time from the model's program
 * edit for the channel, so the grid holds no copy of the entries. rowCount and entriesWithRow
 * limit every read to the entries present, capped at rowCapacity. firstRow is the top row shown;
 * drags past an edge and the wheel both move it through setFirstRow. A qualifying press sets
 * selectedRow and selectedColumn, appends entryRequestWord to events and sends a change message.
 */
#include "program_editor/vptGrid.h"

#include "model/MidiCntrState.h"
#include "model/RecordNames.h"
#include "model/ProgramEntryTable.h"
#include "widgets/EmbeddedImages.h"

namespace
{
    // Seven widths for columnCount columns, with a zero-width last one, so columnX comes out as 0,
    // 45, 385, 485, 645, 705, 765.
    constexpr int widths[] = {45, 340, 100, 160, 60, 60, 0};
    constexpr int centred = 36, left = 1;
    constexpr int textInset = 7;
    constexpr int lastSubSystem = 12;
    // Controller numbers from here up show the entry's control id in place of the controller.
    constexpr int idInsteadFrom = 127;

    enum Column
    {
        idColumn,
        nameColumn,
        subSystemColumn,
        controlNameColumn,
        controlNumberColumn,
        valueColumn
    };

    juce::String subSystemName (int index)
    {
        // Indices 0 to 4 have fixed names; 5 to 12 become Layer Insert 1 to 8, so 7 gives "Layer
        // Insert 3". Anything else gives empty text, and that cell is skipped when painting.
        if (index < 0 || index > lastSubSystem)
            return {};

        static const char* const names[] = {"Global", "Synth", "Aux 1", "Aux 2", "Prg Insert"};

        if (index < 5)
            return names[index];

        return "Layer Insert " + juce::String (index - 4);
    }

    // The instrument's physical controls by the controller number they send.
    juce::String controlName (int n)
    {
        struct NamedControl
        {
            int number;
            const char* name;
        };

        static const NamedControl names[] = {
            {1, "MOD WHEEL"},    {2, "BREATH"},        {3, "KNOB 8"},    {4, "CC PEDAL 2"}, {9, "KNOB 9"},
            {11, "CC PEDAL 1"},  {12, "SLIDER 1"},     {13, "SLIDER 2"}, {14, "KNOB 5"},    {17, "KNOB 6"},
            {18, "KNOB 7"},      {22, "SLIDER 3"},     {23, "SLIDER 4"}, {24, "SLIDER 5"},  {25, "SLIDER 6"},
            {26, "SLIDER 7"},    {27, "SLIDER 8"},     {28, "SLIDER 9"}, {29, "VARIATION"}, {64, "SW.PEDAL 1a"},
            {66, "SW.PEDAL 2a"}, {67, "SW.PEDAL 2b"},  {69, "SWITCH 4"}, {71, "KNOB 1"},    {72, "KNOB 3"},
            {73, "KNOB 2"},      {79, "KNOB 4"},       {80, "SWITCH 1"}, {81, "SWITCH 2"},  {82, "SWITCH 3"},
            {83, "SWITCH 4"},    {85, "SWITCH 5"},     {86, "SWITCH 6"}, {87, "SWITCH 7"},  {89, "SWITCH 8"},
            {90, "SWITCH 9"},    {128, "Description"},
        };

        // A number missing from the table gives "CONTROLLER #5" for 5 and "CC# 200" for 200; with
        // duplicates, the first match in table order wins.
        if (n < 0)
            return "NONE";

        for (const auto& named : names)
            if (named.number == n)
                return named.name;

        if (n > 128)
            return "CC# " + juce::String (n);

        return "CONTROLLER #" + juce::String (n);
    }

    int entryOr (const juce::Array<int>& column, int row, int fallback)
    {
        // Gives the fallback for any row the column does not reach, so short columns never index
        // out of range.
        return juce::isPositiveAndBelow (row, column.size()) ? column.getUnchecked (row) : fallback;
    }
} // namespace

vptGrid::vptGrid (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    // columnX keeps running sums of the widths, so each column starts where the one before it
    // ends.
    int x = 0;

    for (auto w : widths)
    {
        columnWidths.add (w);
        columnX.add (x);
        x += w;
    }

    for (int c = 0; c < columnCount; ++c)
        justification.add (c == nameColumn || c == controlNameColumn || c == columnCount - 1 ? left : centred);

    thumb = getEmbeddedImage ("igrid_thumb.png");
    scrollTrack = getEmbeddedImage ("list_scroll_track.png");
    divider = getEmbeddedImage ("list_divider.png");
}

vptGrid::~vptGrid()
{
    stopTimer();
}

//==============================================================================
int vptGrid::rowCount() const
{
    // An out-of-range channel reads as empty rather than indexing programEdits.
    if (!juce::isPositiveAndBelow (channel, NV3Class::channelCount))
        return 0;

    return juce::jmin (rowCapacity, model->store.programEdits[channel]->getInfoEntryCount());
}

const ProgramVptData* vptGrid::entriesWithRow (int channelToRead, int row) const
{
    if (!juce::isPositiveAndBelow (channelToRead, NV3Class::channelCount))
        return nullptr;

    const auto& edit = *model->store.programEdits[channelToRead];

    // Allows the same rows as rowCount, so a row past the entries or past rowCapacity yields
    // nullptr and every cell there is empty or 0.
    if (!juce::isPositiveAndBelow (row, juce::jmin (rowCapacity, edit.getInfoEntryCount())))
        return nullptr;

    return edit.vptData.get();
}

int vptGrid::cellNumber (int channelToRead, int row, int column) const
{
    const auto* vpt = entriesWithRow (channelToRead, row);

    if (vpt == nullptr)
        return 0;

    if (column == valueColumn)
        return entryOr (vpt->entryValues, row, 0);

    const auto control = entryOr (vpt->entryControllers, row, 0);
    // Any column other than the value column gets the control number: a controller of 127 or more
    // is replaced by the entry's control id, so controller 130 with control id 9 gives 9.
    return control >= idInsteadFrom ? entryOr (vpt->entryControlIds, row, 0) : control;
}

juce::String vptGrid::cellText (int channelToRead, int row, int column) const
{
    const auto* vpt = entriesWithRow (channelToRead, row);

    if (vpt == nullptr || column < 0 || column > valueColumn)
        return {};

    // Worked out once, because both the control-name and the control-number columns use it.
    const auto control = cellNumber (channelToRead, row, controlNumberColumn);

    switch (column)
    {
        case idColumn:
            return juce::String (entryOr (vpt->entryControlIds, row, 0));
        case nameColumn:
            return fxEntryName (*vpt, row);
        case subSystemColumn:
            return subSystemName (entryOr (vpt->entryLocations, row, 0));
        case controlNameColumn:
            return controlName (control);
        case controlNumberColumn:
            return "# " + juce::String (control);
        default:
        {
            const auto value = cellNumber (channelToRead, row, valueColumn);
            // A negative entry value is shown as "---".
            return value < 0 ? juce::String ("---") : juce::String (value);
        }
    }
}

//==============================================================================
void vptGrid::resized()
{
    // Rescales the background picture to the new size; the jmax keeps the requested size at least
    // 1 x 1 when the grid has no area yet.
    background =
        getEmbeddedImageAtSize ("list_background.png", juce::jmax (1, getWidth()), juce::jmax (1, getHeight()));
}

void vptGrid::paint (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();
    // The last columnX, 765, is where the horizontal row lines stop.
    const auto right = columnX.getLast();

    if (!backgroundDrawnByOwner)
        paintBackground (g);

    g.setColour (juce::Colours::white);

    for (auto x : columnX)
        g.drawVerticalLine (x, 0.0f, (float) h);

    // All 39 row lines are drawn at their unscrolled places, however many rows are visible.
    for (int k = 0; k < rowCapacity; ++k)
        g.drawHorizontalLine (rowHeight * k, 0.0f, (float) right);

    g.setFont (textFont);

    // Paints height/36 rows, at most 39, starting at firstRow; rows without content give empty
    // text and draw nothing.
    for (int k = 0, shown = juce::jmin (visibleRows(), rowCapacity); k < shown; ++k)
        paintRow (g, k);

    g.setColour (juce::Colour (0x40000000));
    // Lays the background picture again at 0x40 opacity over the lines and text.
    g.drawImage (background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());
}

void vptGrid::paintBackground (juce::Graphics& g) const
{
    g.setColour (juce::Colour (0xe6000000));
    g.drawImage (background, 0, 0, getWidth(), getHeight(), 0, 0, background.getWidth(), background.getHeight());
}

void vptGrid::paintRow (juce::Graphics& g, int k)
{
    const auto row = firstRow + k;
    const auto y = rowHeight * k;
    const auto selected = row == selectedRow;

    if (selected)
    {
        g.setColour (juce::Colour (0x22606060));
        // The highlight is 2 px taller than a row, so it also covers the line below.
        g.fillRect (0, y, contentWidth, rowHeight + 2);
    }

    g.setColour (juce::Colour (selected ? 0xffffffff : 0xffaaaaaa));

    for (int c = 0; c <= valueColumn; ++c)
    {
        const auto text = cellText (channel, row, c);

        if (text.isEmpty())
            continue;

        // Centred text fills the column; left-aligned text starts 7 px in but keeps the full
        // column width.
        if (justification[c] == centred)
            g.drawText (text, columnX[c], y, columnWidths[c], rowHeight, juce::Justification::centred, false);
        else
            g.drawText (text, columnX[c] + textInset, y, columnWidths[c], rowHeight, juce::Justification::centredLeft,
                        false);
    }
}

//==============================================================================
int vptGrid::columnAt (int x) const
{
    for (int c = 0; c < columnCount; ++c)
        if (x > columnX[c] && x < columnX[c] + columnWidths[c])
            return c;

    return 0;
}

void vptGrid::mouseDown (const juce::MouseEvent& event)
{
    const auto x = event.getPosition().x, y = event.getPosition().y;
    pressed = false;
    selectedColumn = columnAt (x);
    pressX = x;
    pressY = y;

    // A press outside 1 to 774 records the position and column but leaves pressed false, so later
    // drags are ignored and the selected row stays as it was.
    if (x < 1 || x >= contentWidth)
        return;

    pressed = true;
    // Row index under the pointer, clamped to 0 to 38: with firstRow 3 and y 80 it is 3 + 80/36 =
    // 5.
    selectedRow = juce::jlimit (0, rowCapacity - 1, firstRow + y / rowHeight);

    if (selectedRow < rowCount())
    {
        const auto& program = model->store.programEdits[channel]->data;
        // The control-number and value columns ask on every row with content; the name column asks
        // only below ProgramEntryTable::namedRecordCount for this program.
        const auto asks = selectedColumn == controlNumberColumn || selectedColumn == valueColumn ||
                          (selectedColumn == nameColumn && selectedRow < ProgramEntryTable::namedRecordCount (program));

        if (asks)
        {
            events.add (entryRequestWord);
            sendChangeMessage();
        }
    }

    repaint();
}

void vptGrid::setFirstRow (int row)
{
    const auto limited = juce::jlimit (0, lastFirstRow(), row);

    // Repaints only when the clamped row differs from the current one.
    if (limited != firstRow)
    {
        firstRow = limited;
        repaint();
    }
}

void vptGrid::mouseDrag (const juce::MouseEvent& event)
{
    if (!pressed)
        return;

    const auto y = event.getPosition().y;

    // Each drag event beyond the top or bottom edge moves one row, so holding the pointer still
    // outside does not keep scrolling.
    if (y > getHeight())
        setFirstRow (firstRow + 1);
    else if (y < 0)
        setFirstRow (firstRow - 1);
}

void vptGrid::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void vptGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;

    // Wheel up (positive delta) moves one row up and wheel down one row down, clamped like
    // setFirstRow, whatever the size of the delta.
    const auto moved = juce::jlimit (0, lastFirstRow(), scrollPos + (wheel.deltaY > 0.0f ? -1 : 1));

    if (moved != scrollPos)
    {
        scrollPos = moved;
        setFirstRow (scrollPos);
    }
}
