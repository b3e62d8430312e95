/*
 * Runs a scrolling list of numbered, named rows, plus a decorative picture strip. topRow and
 * selected index into the parallel ids and names, and scrollTo keeps topRow between 0 and
 * getMaxTop. Presses, drags, the repeat timer and the wheel all move through scrollTo. Selections
 * go through report, which appends an event code that the owner drains when the coalesced change
 * message arrives. paint draws only the visible rows, so topRow plus any row drawn stays below
 * count.
 */
#include "widgets/i_Grid.h"

#include "widgets/ControlPainting.h"
#include "widgets/EmbeddedImages.h"

i_Grid::i_Grid (MidiCntrState* modelToUse)
    : model (modelToUse),
      background (getEmbeddedImage ("igrid_background.png")),
      thumb (getEmbeddedImage ("igrid_thumb.png"))
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
}

i_Grid::~i_Grid()
{
    stopTimer();
}

int i_Grid::getVisibleRows() const noexcept
{
    // Example: a height of 300 with rows of 30 gives 10 visible rows; a rowHeight of zero or less
    // gives 0 rather than a division by zero.
    return rowHeight > 0 ? getHeight() / rowHeight : 0;
}

int i_Grid::getMaxTop() const noexcept
{
    const auto visible = getVisibleRows();
    return count > visible ? count - visible : 0;
}

// In whole pixels per row, as the thumb drag moves it; above the grid when
// there is nothing to scroll.
int i_Grid::getThumbY() const noexcept
{
    const auto maxTop = getMaxTop();
    // Example: height 300, count 25 and 10 visible rows give maxTop 15 and 257 / 15 = 17 px per
    // row, so topRow 15 puts the thumb at 255. Integer division leaves a few pixels unused at the
    // bottom.
    return maxTop > 0 ? (getHeight() - thumbHeight) / maxTop * topRow : -thumbHeight;
}

void i_Grid::scrollTo (int row)
{
    topRow = juce::jlimit (0, getMaxTop(), row);
    repaint();
}

// The change message is asynchronous, so several reports can arrive in one callback; that is why
// they queue in events.
void i_Grid::report (int type, int id)
{
    selectedId = id;
    events.add (ControlPainting::makeEventCode (type, 0, 0, id));
    sendChangeMessage();
}

void i_Grid::selectIndex (int index, bool notify)
{
    if (! juce::isPositiveAndBelow (index, count))
        return;

    selected = index;
    const auto maxTop = getMaxTop();
    // A row on the first page leaves the list at the top; otherwise the row scrolls to the top,
    // limited by maxTop. Example, with 10 visible and 25 items: index 12 gives top 12, and index
    // 20 gives top 15.
    topRow = (maxTop == 0 || index < getVisibleRows()) ? 0 : juce::jmin (index, maxTop);
    repaint();

    if (notify)
        report (selectedEvent, ids[index]);
}

void i_Grid::setItems (juce::Array<int> values, juce::StringArray texts)
{
    selected = -1;
    topRow = 0;
    ids = std::move (values);
    names = std::move (texts);
    count = ids.size();
    repaint();
}

//==============================================================================
void i_Grid::mouseDown (const juce::MouseEvent& event)
{
    rowDrag = thumbDrag = false;

    if (isShowing())
        grabKeyboardFocus();

    pressPoint = event.getPosition();
    const auto x = pressPoint.x;
    const auto y = pressPoint.y;
    const auto thumbY = getThumbY();

    // The row area starts at x 1. A press at x 0 or at exactly listWidth falls through to the
    // return below and does nothing.
    if (x >= 1 && x < listWidth)
    {
        rowDrag = true;

        if (count < 1)
            return;

        // Example: topRow 5 and a press at y 95 select 5 + 3 = 8; a press below the last item
        // clamps to count - 1.
        selected = juce::jlimit (0, count - 1, topRow + y / rowHeight);
        repaint();
        report (selectedEvent, ids[selected]);
        return;
    }

    if (x <= listWidth)
        return;

    // The thumb's edge pixels count as neither thumb nor track. With nothing to scroll the thumb
    // sits at -43, so any press below y 0 counts as below it; scrollTo then holds at 0, but the
    // timer still runs until release.
    if (y > thumbY && y < thumbY + thumbHeight)
    {
        dragStartTop = topRow;
        thumbDrag = true;
    }
    else if (y < thumbY)
    {
        scrollUp = true;
        scrollTo (topRow - 1);
        startTimer (repeatMilliseconds);
    }
    else if (y > thumbY + thumbHeight)
    {
        scrollUp = false;
        scrollTo (topRow + 1);
        startTimer (repeatMilliseconds);
    }
}

void i_Grid::mouseDrag (const juce::MouseEvent& event)
{
    const auto y = event.getPosition().y;

    if (thumbDrag)
    {
        const auto maxTop = getMaxTop();
        // Uses the same integer step as getThumbY, so the thumb follows the pointer. Example: at
        // 17 px per row, a drag of 40 px moves 2 rows.
        const auto pixelsPerRow = maxTop > 0 ? (getHeight() - thumbHeight) / maxTop : 0;

        if (pixelsPerRow != 0)
            scrollTo (dragStartTop + (y - pressPoint.y) / pixelsPerRow);
    }
    else if (rowDrag)
    {
        // Holding a row drag past the top or bottom edge scrolls one row per drag event, not per
        // unit of distance.
        if (y > getHeight())
            scrollTo (topRow + 1);
        else if (y < 0)
            scrollTo (topRow - 1);
    }
}

void i_Grid::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void i_Grid::timerCallback()
{
    scrollTo (scrollUp ? topRow - 1 : topRow + 1);
}

void i_Grid::mouseDoubleClick (const juce::MouseEvent&)
{
    if (juce::isPositiveAndBelow (selected, count))
        report (doubleClickedEvent, ids[selected]);
}

void i_Grid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Each wheel event moves one row whatever its size; a negative deltaY scrolls down.
    if (wheel.deltaY < 0.0f)
        scrollTo (topRow + 1);
    else if (wheel.deltaY > 0.0f)
        scrollTo (topRow - 1);
}

void i_Grid::resized()
{
    width = getWidth();
}

//==============================================================================
void i_Grid::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    // The component is marked opaque, so every pixel is filled before the translucent picture is
    // drawn over it.
    g.fillAll (juce::Colour (0xff000000));
    g.setOpacity ((float) 0xe6 / 255.0f);
    g.drawImage (background, area);

    const auto rows = juce::jmin (getVisibleRows(), count);

    for (int i = 0; i < rows; ++i)
        paintRow (g, i);

    if (! rowFill.isTransparent())
    {
        g.setColour (rowFill);
        g.fillRect (listWidth, 0, scrollAreaWidth - 2, getHeight());
    }

    if (count > getVisibleRows())
    {
        const auto x0 = (float) (scrollAreaWidth / 18 + listWidth);
        const juce::Rectangle<float> bar (x0 + 9.0f, 0.0f, (float) (scrollAreaWidth - 12), (float) getHeight());
        g.setColour (juce::Colour (0x50323030));
        g.fillRoundedRectangle (bar, 3.0f);
        g.setColour (juce::Colour (0x5a4b4f57));
        g.drawRoundedRectangle (bar, 3.0f, 2.1f);
        g.setOpacity (1.0f);
        g.drawImageAt (thumb, (int) x0 + 8, getThumbY());
    }

    // A second, faint pass of the picture over rows and scroll bar.
    g.setOpacity ((float) 0x40 / 255.0f);
    g.drawImage (background, area);
}

void i_Grid::paintRow (juce::Graphics& g, int i)
{
    const auto y = rowHeight * i;
    const auto item = topRow + i;
    const auto isSelected = item == selected;

    g.setColour (juce::Colour (0xff555555));
    g.drawRect (0, y, listWidth, 1, 1);

    const auto fill = isSelected ? selectedFill : rowFill;

    if (fill.getARGB() != 0)
    {
        g.setColour (fill);
        // The selected fill runs 3 px below its row; the next row, painted afterwards, draws its
        // separator over that overlap.
        g.fillRect (0, y, listWidth, isSelected ? rowHeight + 3 : rowHeight - 1);
    }

    const auto style = isSelected ? juce::Font::bold : juce::Font::plain;
    g.setColour (isSelected ? selectedNumberColour : numberColour);
    g.setFont (juce::Font ("Arial", numberFontSize, style));
    g.drawSingleLineText (juce::String (ids[item]), 7, y + (int) numberFontSize);

    g.setColour (isSelected ? selectedNameColour : nameColour);
    g.setFont (juce::Font ("Arial", nameFontSize, style));
    g.drawSingleLineText (names[item], 38, y + (int) numberFontSize + 10);
}

//==============================================================================
i_Image::i_Image (int kindToUse)
    : kind (kindToUse)
{
    // Any kind other than 1 loads the bar pictures.
    picture = getEmbeddedImage (kind == 1 ? "iimage_strip.png" : "iimage_bar.png");
    unusedPicture = getEmbeddedImage (kind == 1 ? "iimage_strip_piece.png" : "iimage_bar_piece.png");
}

i_Image::~i_Image() = default;

void i_Image::addItem (int a, int b)
{
    Item item;
    item.a = a;
    item.b = b;
    items.add (item);
}

void i_Image::paint (juce::Graphics& g)
{
    const auto w = getWidth();

    if (kind == 1)
    {
        g.setOpacity (1.0f);

        // Kind 1 stretches the picture into 600 x 51 tiles, then draws it again at native size
        // every 400 px; kinds other than 1 and 2 paint nothing.
        for (int i = 0; i <= w / 600; ++i)
            g.drawImage (picture, juce::Rectangle<float> ((float) (600 * i), 0.0f, 600.0f, 51.0f));

        for (int i = 0; i <= w / 400; ++i)
            g.drawImageAt (picture, 400 * i, 0);
    }
    else if (kind == 2)
    {
        g.fillAll (juce::Colour (0xff17191c));
        g.setOpacity ((float) 0xc7 / 255.0f);
        // Squeezes the top 78 rows of the picture, at its full width, into 40 px.
        g.drawImage (picture, 0, 0, w, 40, 0, 0, w, 78);
    }
}
