/*
 * Lays out the bottom band, whose middle holds an owned KeyPlayClass child for the
 * computer-keyboard player. Status text is drawn at the left, and only its strip is repainted when
 * the text changes. Press, drag and release become a code in mouseCode, followed by a change
 * message.
 */
#include "app/AppFoot.h"

#include "performance/KeyPlayClass.h"
#include "widgets/DragCursor.h"

AppFoot::AppFoot (MidiCntrState* owningModel)
    : model (owningModel)
{
    keyPlayer = std::make_unique<KeyPlayClass> (model);
    addAndMakeVisible (keyPlayer.get());
    keyPlayer->setWantsKeyboardFocus (true);
    keyPlayer->backgroundColour = juce::Colour (0x000a0a0a);
    keyPlayer->textColour = juce::Colour (0xffffffff);
    keyPlayer->setBounds (400, 0, 200, 20);
}

AppFoot::~AppFoot() = default;

void AppFoot::setStatusText (const juce::String& text)
{
    statusText = text;

    // The repaint is clipped to the component: with textX 10 and a width of 600, it covers x 10 to
    // 600 rather than up to 810.
    const int left = juce::jmax (textX, 0);
    const int right = juce::jmin (getWidth(), textX + textAreaWidth);

    // Too small or zero-sized: the text is kept but not repainted.
    if (right > left && getHeight() > 10)
        repaint (left, 0, right - left, getHeight() - 10);
}

void AppFoot::mouseMove (const juce::MouseEvent&)
{
    setMouseCursor (getDragCursor());
}

void AppFoot::mouseDown (const juce::MouseEvent&)
{
    report (pressCode);
}

void AppFoot::mouseDrag (const juce::MouseEvent& event)
{
    dragPosition = event.getPosition();
    report (dragCode);
}

void AppFoot::mouseUp (const juce::MouseEvent&)
{
    report (releaseCode);
}

void AppFoot::paint (juce::Graphics& g)
{
    if (statusText.isEmpty())
        return;

    g.setColour (juce::Colour (0xffffffff));
    g.setFont (juce::Font ("Arial", (float) (fontSize + 1), juce::Font::plain));
    g.drawText (statusText, textX, textY - 2, 500, fontSize + 4, juce::Justification::left, false);
}

void AppFoot::report (int code)
{
    // Coalesced messages keep only the latest code, so a quick press and release may arrive as
    // release alone.
    mouseCode = code;
    sendChangeMessage();
}
