/*
 * Holds one object's number and text and paints that text on a filled background, redrawing
 * whenever show() stores new values.
 */
#include "pickers/PlainInfoLine.h"

PlainInfoLine::PlainInfoLine() = default;
PlainInfoLine::~PlainInfoLine() = default;

void PlainInfoLine::show (int newObjectNumber, const juce::String& newText)
{
    objectNumber = newObjectNumber;
    text = newText;
    repaint();
}

void PlainInfoLine::paint (juce::Graphics& g)
{
    g.fillAll (background);
    g.setColour (juce::Colour (0xffcccccc));
    g.setFont (13.0f);
    // The text sits 6 pixels in from each side, and text too wide for the line is cut short with
    // an ellipsis.
    g.drawText (text, getLocalBounds().reduced (6, 0), juce::Justification::centredLeft, true);
}
