/*
 * Builds the FX chain edit page: a small display with no content and one EXIT button. An EXIT
 * press becomes a close event that the owner reads from events after the change message.
 */
#include "program_editor/FxEditClass.h"

#include "widgets/LCD_Comp.h"
#include "widgets/OrbBut.h"

FxEditClass::FxEditClass (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);

    display = new LCD_Comp (LCD_Comp::smallKind, LCD_Comp::displayWidth, LCD_Comp::displayHeight);
    addChildComponent (display);
    display->setContent (0, 0, 0, {}, {}, {}, {});
    display->setBounds (0, 0, LCD_Comp::smallWidth, LCD_Comp::smallHeight);
    display->scale = 1.0f;
    display->line3X = 140;
    display->repaint();
    display->setVisible (true);

    exitButton = new OrbBut ("EXIT", 0, OrbBut::flatAliasStyle, false, 20, 12.0f);
    addChildComponent (exitButton);
    buttons.add (exitButton);

    // Every button in buttons gets the same listener, white text and an unlit LED; resized later
    // gives EXIT its real area.
    for (auto* b : buttons)
    {
        b->addListener (this);
        b->setArea (0, 0, 60, 20);
        b->textColour = juce::Colour (0xffffffff);
        b->setLed (false);
        b->setVisible (true);
    }
}

FxEditClass::~FxEditClass()
{
    buttons.clear();
    deleteAllChildren();
}

void FxEditClass::paint (juce::Graphics& g)
{
    if (shown)
        g.fillAll (juce::Colour (0xff191919));
}

void FxEditClass::resized()
{
    // buttons holds only EXIT, so exitPosition has to stay 0 for this lookup and the one in
    // buttonClicked.
    buttons[exitPosition]->setArea (getWidth() - 70, getHeight() - 50, 60, 36);
}

void FxEditClass::buttonClicked (OrbBut* button, int)
{
    if (button != buttons[exitPosition])
        return;

    // The close word goes in bits 48 and up of the event code, as 13 << 48.
    events.add ((EventCode) closeWord << 48);
    sendChangeMessage();
}
