/*
 * Fills its whole area with black at alpha 0x99 and sends a change message on every press.
 */
#include "widgets/courtain.h"

courtain::courtain() = default;
courtain::~courtain() = default;

void courtain::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void courtain::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x99000000));
}
