#include "program_editor/stand_ins/Arp_Cont.h"

#include "widgets/OrbBut.h"

Arp_Cont::Arp_Cont (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    exitButton = new OrbBut ("EXIT", 1111, OrbBut::flatAliasStyle, true, 20, 12.0f);
    addAndMakeVisible (exitButton);
    exitButton->setArea (906, 603, 60, 36);
}

Arp_Cont::~Arp_Cont()
{
    deleteAllChildren();
}

void Arp_Cont::loadArpData (const juce::MemoryBlock&) {}

void Arp_Cont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
}

void Arp_Cont::resized()
{
    // Keeps the button 80 px in from the right and 46 px up from the bottom; at 986 x 649 this
    // gives the constructor's 906, 603.
    exitButton->setArea (getWidth() - 80, getHeight() - 46, 60, 36);
}
