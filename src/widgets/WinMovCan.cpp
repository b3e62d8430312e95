/*
 * Draws and drives a window-tool strip. A press records the tool under it through areaAt, and the
 * release reports only when it lands on that same tool. mouseMove keeps three hover flags, and
 * paint uses them to lay lit slices of a second image over the plain strip. On the full strip, x
 * below 18 is close, 18 to 34 is minimise and anything past that is full screen; a reduced strip
 * treats every x as close.
 */
#include "widgets/WinMovCan.h"

#include "widgets/EmbeddedImages.h"

// Either flag alone is enough to give the full three-tool strip, since isFullStrip ORs them.
WinMovCan::WinMovCan (bool withFullSet, bool withFullSetToo, bool closeQuits)
    : closeQuitsApplication (closeQuits),
      strip (getEmbeddedImage ("wintool_strip.png")),
      stripLit (getEmbeddedImage ("wintool_strip_lit.png")),
      fullSet (withFullSet),
      fullSetToo (withFullSetToo)
{
    // The component is 70 x 22 whatever the strip kind, and resized does nothing with another
    // size.
    setSize (stripWidth, stripHeight);
}

WinMovCan::~WinMovCan() = default;

void WinMovCan::addListener (winToolListener* listener)
{
    listeners.add (listener);
}

// Example: x 10 gives close, x 18 and x 34 give minimise, and x 35 gives full screen; on a reduced
// strip every x gives close.
int WinMovCan::areaAt (int x) const
{
    if (! isFullStrip() || x < minimiseX)
        return closeCode;

    return x <= fullScreenX ? minimiseCode : fullScreenCode;
}

int WinMovCan::getHoveredArea() const
{
    if (overClose)
        return closeCode;

    if (overMinimise)
        return minimiseCode;

    return overFullScreen ? fullScreenCode : noArea;
}

void WinMovCan::setHover (bool close, bool minimise, bool fullScreen)
{
    // Moves that stay over the same tool change no flag, so they cause no repaint.
    if (close == overClose && minimise == overMinimise && fullScreen == overFullScreen)
        return;

    overClose = close;
    overMinimise = minimise;
    overFullScreen = fullScreen;
    repaint();
}

void WinMovCan::mouseMove (const juce::MouseEvent& event)
{
    const int area = areaAt (event.x);
    setHover (area == closeCode, area == minimiseCode, area == fullScreenCode);
}

void WinMovCan::mouseExit (const juce::MouseEvent&)
{
    overClose = overMinimise = overFullScreen = false;
    repaint();
}

void WinMovCan::mouseDown (const juce::MouseEvent& event)
{
    pressArea = areaAt (event.x);
}

void WinMovCan::mouseUp (const juce::MouseEvent& event)
{
    if (isFullStrip())
    {
        // A release outside the component cancels the click; an x equal to the width still counts
        // as inside.
        if (event.x < 0 || event.x > getWidth() || event.y < 0 || event.y > getHeight())
            return;

        releaseArea = areaAt (event.x);

        // Dragging from one tool to another and releasing reports nothing.
        if (releaseArea != pressArea)
            return;
    }
    else
    {
        // On a reduced strip, any release reports close, even outside the component and without
        // comparing it with the press.
        releaseArea = closeCode;
    }

    report (releaseArea);
}

void WinMovCan::report (int code)
{
    // On the main window close never reaches the listeners; with quitApplication left empty, the
    // close is simply dropped.
    if (code == closeCode && closeQuitsApplication)
    {
        if (quitApplication)
            quitApplication();

        return;
    }

    listeners.call ([code] (winToolListener& l) { l.windowToolClicked (code); });
}

void WinMovCan::drawLit (juce::Graphics& g, int x) const
{
    // Source and target rectangles share the same x, so the lit slice lines up with the tool it
    // covers.
    g.drawImage (stripLit, x, imageY, buttonWidth, imageHeight, x, 0, buttonWidth, imageHeight);
}

void WinMovCan::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    g.setOpacity (1.0f);

    if (! isFullStrip())
    {
        g.drawImage (strip, 0, imageY, buttonWidth, imageHeight, 0, 0, buttonWidth, imageHeight);

        if (overClose)
            drawLit (g, 0);

        return;
    }

    // Only the first 54 px of the strip image are drawn, which covers all three tools.
    g.drawImage (strip, 0, imageY, 54, imageHeight, 0, 0, 54, imageHeight);

    if (overClose)
        drawLit (g, 0);

    if (overMinimise)
        drawLit (g, minimiseX);

    if (overFullScreen)
        drawLit (g, fullScreenX);
}
