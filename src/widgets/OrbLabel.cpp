/*
 * Paints a text label over an optional picture, fill and frame chosen by its style. It sends a
 * change message to its listeners when pressed inside.
 */
#include "widgets/OrbLabel.h"

OrbLabel::OrbLabel() = default;
OrbLabel::~OrbLabel() = default;

void OrbLabel::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void OrbLabel::mouseDown (const juce::MouseEvent& event)
{
    // The outermost left column and top row do not count as a press.
    if (event.x >= 1 && event.x < getWidth() && event.y >= 1 && event.y < getHeight())
        sendChangeMessage();
}

void OrbLabel::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds();

    if (style == pictureStyle)
    {
        g.setOpacity (1.0f);
        g.drawImage (picture, bounds.toFloat());
    }

    if (style >= filledStyle)
    {
        g.setColour (fillColour);
        g.fillRect (bounds);
    }

    if (style >= framedStyle)
    {
        g.setColour (frameColour);
        g.drawRect (bounds, 1);
    }

    // The text goes last, over any fill, and is cut off without an ellipsis when too long.
    g.setColour (textColour);
    g.setFont (juce::Font (fontName, fontSize, fontStyle));
    g.drawText (text, bounds, juce::Justification (justification), false);
}
