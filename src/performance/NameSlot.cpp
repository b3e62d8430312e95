/*
 * Draws and handles one mixer slot. A program slot shows its number, a name wrapped over two lines
 * and a picture cut from a category sheet. A category slot shows a category name shrunk to fit 58
 * pixels. A press only draws a sunken edge; the release queues an open-program-list request for
 * the slot's channel and broadcasts a change. The page writes the texts and category fields and
 * repaints.
 */
#include "performance/NameSlot.h"

#include "widgets/EmbeddedImages.h"
#include "widgets/LCD_Comp.h"

namespace
{
    constexpr int mixerRequestType = 12;
    constexpr int cellWidth = 100, cellHeight = 50;
    constexpr int categoryWidth = 58;
    constexpr float categoryFontSize = 10.0f, smallestCategoryFontSize = 8.0f;

    void drawLeft (juce::Graphics& g, const juce::String& text, float size, int x, int y, int w, int h)
    {
        g.setFont (juce::Font ("Arial", size, juce::Font::plain));
        g.drawText (text, x, y, w, h, juce::Justification::centredLeft, true);
    }
}

NameSlot::NameSlot (int slotMode, int slotChannel)
    : channel (slotChannel),
      mode (slotMode),
      categoryFace (getEmbeddedImage ("slot_category.png")),
      programFace (getEmbeddedImage ("slot_program.png"))
{
    // Both faces are translucent: marked opaque, the slot would be drawn over
    // its own last picture at every repaint and darken with each click.
    setOpaque (false);
    setProgramName ("Standard Grand");
}

NameSlot::~NameSlot() = default;

int NameSlot::pictureCell (int category, int variant) noexcept
{
    const auto cell = LCD_Comp::getCategoryCell (category, variant);
    // Packs the cell as column x 128 + row; paintProgramSlot unpacks it with / 128 and % 128,
    // which holds while the row stays under 128.
    return cell.x * 128 + cell.y;
}

void NameSlot::setProgramName (const juce::String& name)
{
    const int firstSpace = name.indexOfChar (' ');

    if (name.length() <= 9 || firstSpace < 0)
    {
        nameLine1 = name;
        nameLine2 = {};
        return;
    }

    int split = firstSpace;

    // A first word shorter than 5 characters is kept with the next one. For "EP 1 Tine Soft" the
    // first space is at 2 and the next at 4, giving "EP 1" and "Tine Soft". With no further space
    // the first split stands.
    if (firstSpace < 5)
    {
        const int nextSpace = name.indexOfChar (firstSpace + 1, ' ');

        if (nextSpace >= 0)
            split = nextSpace;
    }

    nameLine1 = name.substring (0, split);
    nameLine2 = name.substring (split + 1);
}

void NameSlot::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

// Released anywhere, even outside the slot, the click still asks for the list.
void NameSlot::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
    // Type 12 with list number 11 and the slot's channel; the page reads it from requests after
    // the change message.
    requests.add (makeEventCode (mixerRequestType, 0, openProgramListNumber, channel, 0));
    sendChangeMessage();
}

void NameSlot::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);

    // A mode other than 0 or 1 paints nothing.
    if (mode == programSlot)
        paintProgramSlot (g);
    else if (mode == categorySlot)
        paintCategorySlot (g);
}

void NameSlot::paintProgramSlot (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    // The face is scaled into a fixed 58 x 70 box whatever the slot's own size.
    g.drawImage (programFace, 0, 0, 58, 70, 0, 0, programFace.getWidth(), programFace.getHeight());

    // Dark top and left edges with lighter bottom and right edges make the slot look sunken while
    // the button is down.
    if (pressed)
    {
        g.setColour (juce::Colours::black);
        g.drawHorizontalLine (0, 0.0f, (float) (w - 1));
        g.drawVerticalLine (0, 0.0f, (float) h);
        g.setColour (juce::Colour (0xff777777));
        g.drawHorizontalLine (h - 1, 0.0f, (float) w);
        g.drawVerticalLine (w - 1, 0.0f, (float) (h - 1));
    }

    g.setColour (juce::Colour (0xffffffff));
    drawLeft (g, programText, 10.0f, 6, 1, 60, 14);

    g.setColour (juce::Colour (0xffd3ecf0));
    drawLeft (g, nameLine1, 11.0f, 6, 16, 148, 13);
    drawLeft (g, nameLine2, 11.0f, 6, 27, 148, 13);

    // Taken at the first paint: 2 MB that the first screen, which shows no
    // slot, does without.
    if (! pictureSheet.isValid())
        pictureSheet = getEmbeddedImage ("category_pictures.png");

    const int cell = pictureCell (category, variant);
    g.setColour (juce::Colours::black);
    // The source cell is 100 x 50 pixels at column cell / 128 and row cell % 128. For example,
    // cell 258 (column 2, row 2) is read from (200, 100) and drawn shrunk to 50 x 25 at (5, 42).
    g.drawImage (pictureSheet, 5, 42, 50, 25, cell / 128 * cellWidth, cell % 128 * cellHeight, cellWidth, cellHeight);
}

void NameSlot::paintCategorySlot (juce::Graphics& g)
{
    g.drawImage (categoryFace, 0, 0, 58, 18, 0, 0, categoryFace.getWidth(), categoryFace.getHeight());
    g.setColour (juce::Colour (0xffd3ecf0));
    g.setFont (getCategoryFont());
    g.drawText (categoryText, 0, 1, categoryWidth, 16, juce::Justification::centred, true);
}

juce::Font NameSlot::getCategoryFont() const
{
    juce::Font font ("Arial", categoryFontSize, juce::Font::plain);

    // Steps down by half a point from 10 while the text is wider than 58 pixels, stopping at 8.
    // Text still too wide at 8 points is cut with an ellipsis by drawText.
    while (font.getStringWidthFloat (categoryText) > (float) categoryWidth && font.getHeight() > smallestCategoryFontSize)
        font.setHeight (font.getHeight() - 0.5f);

    return font;
}
