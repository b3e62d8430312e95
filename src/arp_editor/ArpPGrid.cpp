/*
 * Lists the arpeggiator bank records that pass filter 4 and lets the user scroll and pick one,
 * reporting each action as a packed event plus a change message. loadRows must run before
 * painting, and resized must have made the canvas, or paint draws nothing. Scrolling state is
 * shared: scrollTarget and firstRow move through scrollToTarget, while paintScrollBar recomputes
 * thumbY and rowsPerPixel, which the next mouseDown and mouseDrag rely on. Each frame is drawn
 * into the canvas image and then blitted to the screen in one step.
 */
#include "arp_editor/ArpPGrid.h"

#include "model/MidiCntrState.h"
#include "widgets/EmbeddedImages.h"

namespace
{
    constexpr int listedFilter = 4;
    constexpr int kindByteMinimumLength = 24;
    constexpr int modeByte = 61;       // the object's mode, after the 20-byte name
    constexpr int stepCountByte = 71;  // the object's step count

    EventCode makeGridEvent (int type, int value)
    {
        // The type fills the top 16 bits and the id the low 16; type 2 with id 17 gives
        // 0x0002000000000011, and an id above 65535 keeps only its low bits.
        return ((EventCode) (juce::uint16) type << 48) | (EventCode) (juce::uint16) value;
    }
}

ArpPGrid::ArpPGrid (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    backgroundImage = getEmbeddedImage ("list_background.png");
    thumbImage = getEmbeddedImage ("igrid_thumb.png");
    setOpaque (true);
    setWantsKeyboardFocus (true);
}

ArpPGrid::~ArpPGrid()
{
    stopTimer();
}

void ArpPGrid::loadRows()
{
    ids = model->store.arpBank.bank.listRecordIds (listedFilter, 0);
    rowCount = ids.size();
    repaint();
}

juce::String ArpPGrid::getRowNumberText (int row) const
{
    // Pads to four digits, so id 7 shows as "0007".
    return juce::String (ids[row]).paddedLeft ('0', 4);
}

juce::String ArpPGrid::getKindText (int id) const
{
    const auto& bank = model->store.arpBank.bank;

    // Records shorter than 24 bytes show no kind text.
    if (bank.getRecordLength (id) < kindByteMinimumLength)
        return {};

    switch (bank.readRecordByte (id, modeByte, 0))
    {
        case 0:  return "CLASSIC";
        // The step count byte is read as signed, so 255 would show as -1.
        case 1:  return "STEP. SEQ: " + juce::String ((int) (juce::int8) bank.readRecordByte (id, stepCountByte, 0));
        default: return {};
    }
}

int ArpPGrid::listSpan() const noexcept
{
    // With the widths set by the container, 40 + 160 + 120 + 4 = 324 pixels.
    return columnWidths[0] + columnWidths[1] + columnWidths[2] + 4;
}

void ArpPGrid::resized()
{
    width = getWidth();
    height = getHeight();
    // Clamped to 1 × 1 so the canvas stays a valid image even at zero size.
    canvas = juce::Image (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true);
}

//==============================================================================
void ArpPGrid::scrollToTarget (int target)
{
    // Repeated targets are dropped; lastTarget keeps the unclamped value.
    if (target == lastTarget)
        return;

    lastTarget = target;
    firstRow = juce::jlimit (0, juce::jmax (0, getMaxFirst()), target);

    // When clamped, scrollTarget is pulled back to the clamped row so wheel and repeat steps do
    // not run on past the ends.
    if (firstRow != target)
        scrollTarget = firstRow;

    repaint();
}

void ArpPGrid::queueEvent (int type)
{
    events.add (makeGridEvent (type, selectedId));
    sendChangeMessage();
}

void ArpPGrid::selectRowAt (int y)
{
    if (rowCount == 0)
        return;

    // With firstRow 5, rowHeight 34 and y 80, the row is 5 + 80 / 34 = 7, clamped to the last row.
    const auto row = juce::jlimit (0, rowCount - 1, firstRow + (rowHeight > 0 ? y / rowHeight : 0));
    selectedRow = row;
    selectedId = ids[row];
    repaint();
    queueEvent (choiceEvent);
}

void ArpPGrid::startRepeat (int direction)
{
    repeatDirection = direction;
    // Direction 1 steps toward the top; any other value steps down. The first step is immediate,
    // then the timer repeats it until mouseUp.
    scrollTarget += direction == 1 ? -1 : 1;
    scrollToTarget (scrollTarget);
    startTimer (repeatMilliseconds);
}

void ArpPGrid::mouseDown (const juce::MouseEvent& event)
{
    listDragging = thumbDragging = false;

    if (isShowing())
        grabKeyboardFocus();

    const auto x = event.x, y = event.y;

    // A press at exactly listWidth - 30 falls in neither area and does nothing.
    if (x >= 1 && x < listWidth - 30)
    {
        listDragging = true;

        if (rowCount == 0)
            return;

        // A right-click also selects first, so it queues the choice event before the popup event.
        selectRowAt (y);

        if (event.mods.isPopupMenu())
        {
            // Inside the first columns the press names a column.
            auto columnsEnd = 0;
            for (int i = 0; i < columnCount; ++i)
                columnsEnd += columnWidths[i];

            queueEvent (x < columnsEnd ? popupInColumnsEvent : popupElsewhereEvent);
        }
    }
    else if (x > listWidth - 30)
    {
        // thumbY is the value the last paint computed.
        if (y > thumbY && y < thumbY + thumbHeight)
            thumbDragging = true;
        else if (y < thumbY)
            startRepeat (1);
        else if (y > thumbY + thumbHeight)
            startRepeat (0);
    }
}

void ArpPGrid::mouseDrag (const juce::MouseEvent& event)
{
    if (thumbDragging)
    {
        const auto visibleRows = getVisibleRows();
        // Pixel travel of the thumb over the visible rows; with 16 rows of 34 and a 64-pixel
        // thumb, 544 - 64 = 480.
        const auto travel = visibleRows * rowHeight - thumbHeight;

        if (travel <= 0)
            return;

        rowsPerPixel = (float) (rowCount - visibleRows) / (float) travel;
        auto p = juce::jmax (event.y - thumbHeight + 20, 0);

        if (p > travel)
            p = travel + 1;

        // With 40 rows, 16 visible and 480 pixels of travel, rowsPerPixel is 0.05, so p = 240
        // targets row 12.
        scrollTarget = (int) (rowsPerPixel * (float) p);
        scrollToTarget (scrollTarget);
    }
    else if (listDragging)
    {
        // Dragging past the bottom or top scrolls one row per drag event, without touching
        // scrollTarget.
        if (event.y > height)
            firstRow = juce::jmin (firstRow + 1, juce::jmax (0, getMaxFirst()));
        else if (event.y < 0 && firstRow >= 1)
            --firstRow;

        repaint();
    }
}

void ArpPGrid::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void ArpPGrid::timerCallback()
{
    scrollTarget += repeatDirection == 1 ? -1 : 1;
    scrollToTarget (scrollTarget);
}

void ArpPGrid::mouseDoubleClick (const juce::MouseEvent&)
{
    queueEvent (doneEvent);
}

void ArpPGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Wheel down, a negative deltaY, moves toward later rows.
    if (wheel.deltaY < 0.0f)
        ++scrollTarget;
    else if (wheel.deltaY > 0.0f)
        --scrollTarget;

    scrollToTarget (scrollTarget);
}

//==============================================================================
void ArpPGrid::paint (juce::Graphics& screen)
{
    if (! canvas.isValid())
        return;

    {
        juce::Graphics g (canvas);
        g.fillAll (juce::Colour (0xff000000));
        // 0xe6 / 255 is about 0.9 opacity; the second pass at 0x33 / 255, about 0.2, lays the
        // background faintly over the rows and scroll bar.
        g.setOpacity (0xe6 / 255.0f);
        g.drawImage (backgroundImage, juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height));

        // Only as many rows as both fit and exist are painted, starting at firstRow.
        const auto shownRows = juce::jmin (getVisibleRows(), rowCount);

        for (int r = 0; r < shownRows; ++r)
            paintRow (g, r);

        paintScrollBar (g);

        g.setOpacity (0x33 / 255.0f);
        g.drawImage (backgroundImage, juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height));
    }

    screen.drawImageAt (canvas, 0, 0);
}

void ArpPGrid::paintRow (juce::Graphics& g, int r)
{
    const auto i = firstRow + r;
    const auto id = ids[i];
    const auto y0 = rowHeight * r;
    const auto selected = i == selectedRow;
    const auto name = model->store.arpBank.bank.getRecordName (id);

    g.setColour (juce::Colour (0xff555555));
    g.drawRect (0, y0, listSpan(), 1, 1);

    if (selected)
    {
        g.setColour (selectedRowColour);
        // The selected row's fill is taller than the others, rowHeight + 3 against rowHeight - 1.
        g.fillRect (0, y0, listSpan(), rowHeight + 3);
    }
    else if (rowColour.getARGB() != 0)
    {
        g.setColour (rowColour);
        g.fillRect (0, y0, listSpan(), rowHeight - 1);
    }

    const auto style = selected ? juce::Font::bold : juce::Font::plain;
    const auto baseline = y0 + idFontSize + 3;

    g.setColour (selected ? selectedIdColour : idColour);
    g.setFont (juce::Font ("Arial", (float) idFontSize, style));
    g.drawSingleLineText (getRowNumberText (i), 7, baseline);

    g.setColour (selected ? selectedNameColour : nameColour);
    g.setFont (juce::Font ("Arial", (float) nameFontSize, style));
    g.drawSingleLineText (name, columnWidths[0] + 6, baseline);

    g.setColour (selected ? selectedKindColour : kindColour);
    g.setFont (juce::Font ("Arial", (float) kindFontSize, style));
    g.drawText (getKindText (id), 0, y0 + idFontSize - 3, listWidth - 8, 20, juce::Justification (18), true);
}

void ArpPGrid::paintScrollBar (juce::Graphics& g)
{
    const auto x = listWidth + scrollBarWidth / 18;
    const juce::Rectangle<float> track ((float) (x + 1), 0.0f, (float) (scrollBarWidth - 12), (float) height);

    g.setOpacity (1.0f);
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (track, 3.0f);
    g.setColour (juce::Colour (0x5a4b4f57));
    g.drawRoundedRectangle (track, 3.0f, 2.1f);

    const auto visibleRows = getVisibleRows();
    // Uses the full height here, unlike the visible-rows span in mouseDrag; with height 544 and a
    // 64-pixel thumb, travel is 480.
    const auto travel = height - thumbHeight;
    rowsPerPixel = travel != 0 ? (float) (rowCount - visibleRows) / (float) travel : 0.0f;

    // The thumb is drawn only when more rows exist than fit; otherwise thumbY keeps its previous
    // value for the hit tests in mouseDown.
    if (rowCount > visibleRows && rowsPerPixel > 0.0f)
    {
        // With scrollTarget 12 and rowsPerPixel 0.05, the thumb top is at 240.
        thumbY = (int) ((float) scrollTarget / rowsPerPixel);
        g.drawImageAt (thumbImage, x, thumbY);
    }
}
