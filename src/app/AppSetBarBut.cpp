/*
 * Draws a 36-pixel square as three grey bars; each mouse-up stores the library-manager command and
 * broadcasts a change.
 */
#include "app/AppSetBarBut.h"

AppSetBarBut::AppSetBarBut()
{
    setSize (36, 36);
}

AppSetBarBut::~AppSetBarBut() = default;

void AppSetBarBut::mouseUp (const juce::MouseEvent&)
{
    command = libraryManagerCommand;
    sendChangeMessage();
}

void AppSetBarBut::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xffbbbbbb));

    for (int y : { 8, 14, 20 })
        g.fillRect (8, y, 20, 3);
}
