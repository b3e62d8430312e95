/*
 * Keeps a display's content (number, category, four text lines) and an optional typed entry, and
 * paints it in one of two layouts: the small kind over a fixed plate, or the large kinds over a
 * picture from the shared LcdSheet, centred in the component. Every setter repaints; setContent
 * and setNumber end entry mode, while setEntryValue begins it. Touches are sorted into codes by
 * where they land and delivered synchronously to listeners, once on press and once on release.
 */
#include "widgets/LCD_Comp.h"

#include "model/ProgramCategoryNames.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/LcdSheet.h"

namespace
{
    // Numbers below 1 show as an empty field, so 0 means no number; typed entries do not pass
    // through here.
    juce::String numberTextOf (int number)
    {
        return number < 1 ? juce::String() : juce::String (number);
    }
}

LCD_Comp::LCD_Comp (int kindToUse, int w, int h)
    : kind (kindToUse)
{
    // The small kind ignores the requested size and keeps its display at (0, 0); the large kinds
    // centre the 212 x 104 display, so 300 x 200 gives displayX 44 and displayY 48.
    if (kind == smallKind)
    {
        image = getEmbeddedImage ("lcd_small.png");
        width = smallWidth;
        height = smallHeight;
    }
    else
    {
        width = w;
        height = h;
        displayX = (width - displayWidth) / 2;
        displayY = (height - displayHeight) / 2;
    }

    // Keeps the current position and only sets the size.
    setBounds (getX(), getY(), width, height);
}

LCD_Comp::~LCD_Comp() = default;

void LCD_Comp::setKind (int newKind)
{
    // There is no switch into or out of the small kind, whose size and plate are fixed; the same
    // kind returns without a repaint.
    if (kind == smallKind || newKind == smallKind || newKind == kind)
        return;

    kind = newKind;
    repaint();
}

//==============================================================================
void LCD_Comp::setContent (int newNumber, int newMainCategory, int newSubCategory, const juce::String& newLine1,
                           const juce::String& newLine2, const juce::String& newLine3, const juce::String& newLine4)
{
    // New content ends any typed entry; entryText is left as it was but is no longer shown.
    entryMode = false;
    entryValue = 0;
    number = newNumber;
    mainCategory = newMainCategory;
    subCategory = newSubCategory;
    line1 = newLine1;
    line2 = newLine2;
    line3 = newLine3;
    line4 = newLine4;
    numberText = numberTextOf (number);
    repaint();
}

void LCD_Comp::setNumber (int newNumber)
{
    entryMode = false;
    entryValue = 0;
    number = newNumber;
    numberText = numberTextOf (number);
    repaint();
}

void LCD_Comp::setEntryValue (int value)
{
    entryMode = true;
    entryValue = value;
    // Unlike numberTextOf, every value shows here, 0 included.
    entryText = juce::String (value);
    repaint();
}

void LCD_Comp::clearEntry()
{
    entryMode = false;
    entryValue = 0;
    repaint();
}

//==============================================================================
// The catalogue's names, so that the display says what the lists say ("FM"
// included); any other number as itself.
juce::String LCD_Comp::getCategoryName (int m)
{
    return getProgramCategoryName (m);
}

juce::String LCD_Comp::getSubCategoryName (int m, int s)
{
    auto pick = [s] (std::initializer_list<const char*> names)
    {
        // Sub-categories count from 1: s = 3 under m = 2 picks "Wurly", while s = 0 or a number
        // past the list gives an empty name.
        return juce::isPositiveAndBelow (s - 1, (int) names.size()) ? juce::String (names.begin()[s - 1]) : juce::String();
    };

    switch (m)
    {
        case 1:  return pick ({ "German", "Japanese", "Triple" });
        case 2:  return pick ({ "77 Rhodes", "73 Rhodes", "Wurly" });
        case 3:  return pick ({ "Clavier", "Harpsichord", "Celeste" });
        case 4:  return pick ({ "B3", "Farsifa", "Vox", "Pipe" });
        case 13: case 14: return pick ({ "Acoustic", "Electric" });
        default: return {};
    }
}

juce::Point<int> LCD_Comp::getCategoryCell (int m, int s)
{
    // Maps a category pair to a sheet cell, with the column chosen by the main category and the
    // row by the sub-category where the sheet has one; other pairs fall to row 0. For example, m =
    // 1, s = 3 gives (1, 2), and m = 7, s = 3 gives column 8. Main categories past 13 pass through
    // unchanged.
    switch (m)
    {
        case 0:  return { 0, 0 };
        case 1:  return { 1, (s >= 1 && s <= 4) ? s - 1 : 0 };
        case 2:  return { 2, (s >= 1 && s <= 3) ? s : 0 };
        case 3:  return { 3, s == 2 ? 1 : 0 };
        case 4:  return { 4, (s >= 2 && s <= 4) ? s - 1 : 0 };
        case 5:  return { 9, s == 1 ? 1 : 0 };
        case 6:  return { 6, 0 };
        case 7:  return { s == 2 ? 5 : (s == 3 ? 8 : 7), 0 };
        case 8:  return { 10, 0 };
        case 9:  return { 12, 0 };
        case 10: return { 19, 0 };
        case 11: return { s == 2 ? 14 : 13, (s == 1 || s == 2) ? 1 : 0 };
        case 12: return { s == 2 ? 16 : 15, 0 };
        case 13: return { 20, 0 };
        default: return { m, s };
    }
}

juce::String LCD_Comp::getCategoryText() const
{
    const auto sub = getSubCategoryName (mainCategory, subCategory);
    // The colon and the sub-category appear only when the sub-category has a name.
    return getCategoryName (mainCategory) + (sub.isNotEmpty() ? ": " + sub : juce::String());
}

//==============================================================================
void LCD_Comp::mouseDown (const juce::MouseEvent& event)
{
    // Whole-button mode reports a single code and skips the pressed look.
    if (wholeButton)
        touchCode = wholeButtonTouched;
    else
    {
        pressed = true;
        repaint();

        const auto at = event.position;

        // The zones are in unscaled units: at scale 1.5, a press below y 48 is the lower part,
        // otherwise one right of x 93 is the upper right, and anything else is the number.
        if (at.y > 32.0f * scale)
            touchCode = lowerPartTouched;
        else if (at.x > 62.0f * scale)
            touchCode = upperRightTouched;
        else
            touchCode = numberTouched;
    }

    // Each touch is heard before the next replaces its code: a quick tap
    // would otherwise reach the owner as a release alone.
    sendSynchronousChangeMessage();
}

void LCD_Comp::mouseUp (const juce::MouseEvent&)
{
    if (! wholeButton)
        pressed = false;

    // Every release reports the same code, whichever zone was pressed.
    touchCode = released;
    sendSynchronousChangeMessage();
}

//==============================================================================
juce::Rectangle<int> LCD_Comp::scaled (int x, int y, int w, int h) const
{
    // Each value is truncated separately; at scale 1.5, x 3 becomes 4 and w 130 becomes 195.
    return { (int) ((float) x * scale), (int) ((float) y * scale), (int) ((float) w * scale), (int) ((float) h * scale) };
}

void LCD_Comp::drawLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box, float size, bool bold,
                         juce::Justification justification)
{
    // The font size scales with the component, and text too long for its box ends in an ellipsis.
    g.setFont (juce::Font ("Arial", size * scale, bold ? juce::Font::bold : juce::Font::plain));
    g.drawText (text, box, justification, true);
}

void LCD_Comp::paint (juce::Graphics& g)
{
    if (kind == smallKind)
        paintSmall (g);
    else
        paintLarge (g);
}

void LCD_Comp::paintSmall (juce::Graphics& g)
{
    // The plate is stretched to the scaled small size over a white fill.
    g.fillAll (juce::Colour (0xffffffff));
    g.drawImage (image, scaled (0, 0, smallWidth, smallHeight).toFloat());

    g.setColour (juce::Colour (0xffe0e0e0));
    // The number is bold only while an entry is being typed.
    drawLine (g, getShownNumber(), scaled (10, 3, 130, 14), 14.0f, entryMode);
    drawLine (g, line2, scaled (62, 3, 108, 13), 12.0f, false);
    drawLine (g, line3, scaled (line3X, 2, 130, 14), 12.0f, false);
    drawLine (g, line4, scaled (0, 30, 200, 14), 12.0f, false, juce::Justification::centredRight);

    g.setColour (juce::Colour (0xffeeeeee));
    drawLine (g, line1, scaled (10, 32, 200, 12), 17.0f, true);

    g.setColour (juce::Colour (0xff1d1d1d));
    // The dark lines along the bottom and right edges use the unscaled width and height.
    g.drawLine (0.0f, (float) height, (float) width, (float) height);
    g.drawLine ((float) width, 0.0f, (float) width, (float) height);
}

void LCD_Comp::paintLarge (juce::Graphics& g)
{
    const auto display = onDisplay (0, 0, displayWidth, displayHeight);

    // Kind 2 leaves the background unpainted behind its picture.
    if (kind != 2)
        g.fillAll (juce::Colour (0xff000000));

    // Plain glass until the sheet has been decoded; the display is repainted then.
    const auto sheet = LcdSheet::getInstance()->getPicturesFor (*this);

    if (kind == 0)
    {
        // Kind 0 cuts one cell out of the sheet: cell (2, 1) reads the source at (2 * cellWidth,
        // cellHeight). An undecoded sheet has empty bounds, so nothing is drawn.
        const auto cell = getCategoryCell (mainCategory, subCategory);
        const juce::Rectangle<int> source (LcdSheet::cellWidth * cell.x, LcdSheet::cellHeight * cell.y,
                                           LcdSheet::cellWidth, LcdSheet::cellHeight);

        // A cell lying partly off the sheet is skipped rather than drawn in part.
        if (cell.x >= 0 && cell.y >= 0 && sheet.cells.getBounds().contains (source))
            g.drawImage (sheet.cells, display.getX(), display.getY(), display.getWidth(), display.getHeight(),
                         source.getX(), source.getY(), source.getWidth(), source.getHeight());
    }
    else if (sheet.fixedPicture.isValid())
    {
        // Kinds 1 and 2 both show the same fixed picture.
        g.drawImage (sheet.fixedPicture, display.toFloat());
    }

    if (kind == 0)
    {
        g.setColour (juce::Colour (0xffd0a304));
        // The category text and line4 go just below the display, with line4 right-aligned across
        // its width; line3 sits 14 px above it.
        drawLine (g, getCategoryText(), onDisplay (4, displayHeight, 108, 13), 12.0f, false);
        drawLine (g, line3, onDisplay (4, -14, 130, 14), 12.0f, false);
        drawLine (g, line4, onDisplay (0, displayHeight, 204, 14), 12.0f, false, juce::Justification::centredRight);
    }

    // Kind 2 places the name at (displayX + 10) * scale + 40 * scale, so displayX 44 at scale 1
    // gives 94.
    paintBandAndName (g, kind == 2 ? (int) ((float) (displayX + 10) * scale + 40.0f * scale) : -1);
}

// The red band with the name on it and the number field at its left. nameX
// below 0 places the name at its usual place.
void LCD_Comp::paintBandAndName (juce::Graphics& g, int nameX)
{
    g.setColour (juce::Colour (0xe51f1c26));
    // A translucent band from y 27 to 51 on the display, then a fainter 1-pixel outline from 26 to
    // 52 around it.
    g.fillRect (onDisplay (0, 32 - 5, displayWidth, 24));
    g.setColour (juce::Colour (0x991f1c26));
    g.drawRect (onDisplay (0, 26, displayWidth, 26), 1);

    auto nameBox = onDisplay (50, 32, 200, 12);

    // Only kind 2 passes a non-negative x.
    if (nameX >= 0)
        nameBox.setX (nameX);

    g.setColour (juce::Colour (0xffeeeeee));
    drawLine (g, line1, nameBox, 17.0f, true);

    g.setColour (juce::Colour (0xffe0e0e0));
    // The number field shares the band's row with the name, both bold at size 17, and shows the
    // typed entry while in entry mode.
    drawLine (g, getShownNumber(), onDisplay (4, 32, 130, 12), 17.0f, true);
}
