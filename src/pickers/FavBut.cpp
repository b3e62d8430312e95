/*
 * Turns presses into change messages for the owner. A press, from the mouse or from a whole-button
 * touch on the inner display, sets `code` to 501, broadcasts at once and starts a timer. If no
 * release stops that timer first, it sets `code` to 504 and broadcasts again. The display is the
 * only child. `shown` caches the last content passed to showObject so that repeated calls skip the
 * display update, and paint draws only the black ground and a border whose colour follows `lit`.
 */
#include "pickers/FavBut.h"

// All six fields must match, so a change in the fourth line alone still counts as new content.
bool FavBut::Shown::operator== (const Shown& other) const
{
    return number == other.number && mainCategory == other.mainCategory && displayKind == other.displayKind
        && firstLine == other.firstLine && secondLine == other.secondLine && fourthLine == other.fourthLine;
}

FavBut::FavBut()
{
    // The display is two pixels smaller each way and sits at (1, 1), leaving the one-pixel rim
    // that paint draws the border on.
    display = std::make_unique<LCD_Comp> (0, buttonWidth - 2, buttonHeight - 2);
    display->wholeButton = true;
    display->scale = 1.0f;
    display->setBounds (1, 1, display->getWidth(), display->getHeight());
    addAndMakeVisible (*display);
    // Touches on the display reach this button only through this subscription.
    display->addChangeListener (this);
    setSize (buttonWidth, buttonHeight);
}

FavBut::~FavBut()
{
    // Stopping first keeps a pending hold from firing on a button being destroyed.
    stopTimer();
    display->removeChangeListener (this);
}

void FavBut::showObject (int number, int mainCategory, const juce::String& firstLine,
                         const juce::String& secondLine, int displayKind, const juce::String& fourthLine)
{
    const Shown next { number, mainCategory, displayKind, firstLine, secondLine, fourthLine };

    // The panel relabels every slot on each paint; repainting an unchanged
    // slot would keep an idle panel painting for ever.
    if (next == shown)
        return;

    shown = next;
    // A number below 1 hides the display, leaving only the black ground and the border.
    display->setVisible (number >= 1);
    display->setKind (displayKind);
    display->setContent (number, mainCategory, 0, firstLine, secondLine, {}, fourthLine);
}

void FavBut::press()
{
    // Pressed at 0 ms and released at 600 ms, the release stops the timer and only 501 is sent;
    // still held at 1000 ms, 504 follows.
    startTimer (holdMilliseconds);
    code = pressedCode;
    sendChangeMessage();
}

void FavBut::release()
{
    stopTimer();
    repaint();
}

void FavBut::mouseDown (const juce::MouseEvent&) { press(); }
void FavBut::mouseUp (const juce::MouseEvent&)   { release(); }

// Only this button's own display counts. A whole-button touch acts as mouseDown, a release acts as
// mouseUp, and any other touch code is ignored.
void FavBut::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != display.get())
        return;

    if (display->touchCode == LCD_Comp::wholeButtonTouched)
        press();
    else if (display->touchCode == LCD_Comp::released)
        release();
}

void FavBut::timerCallback()
{
    // The timer stops itself, so a long hold reports 504 once.
    stopTimer();
    code = heldCode;
    sendChangeMessage();
}

void FavBut::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
    g.setColour (juce::Colour (lit ? 0xcc00ffffu : 0xcc000000u));
    // With scale 0.5 the border is drawn 107 x 52.
    g.drawRect (0, 0, (int) ((float) buttonWidth * scale), (int) ((float) buttonHeight * scale), 1);
}
