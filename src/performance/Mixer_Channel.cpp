/*
 * Paints a strip's face image and the "Level" caption over its level fader. Each event from a
 * control it listens to becomes a queued request and a change message for the strip's listeners.
 */
#include "performance/Mixer_Channel.h"

#include "performance/NameSlot.h"
#include "performance/Vu_Meter.h"
#include "widgets/OrbCont.h"

Mixer_Channel::Mixer_Channel (ZephynAudioProcessor* owner)
    : processor (owner)
{
}

Mixer_Channel::~Mixer_Channel()
{
    while (! controls.isEmpty())
        controls.removeLast();

    deleteAllChildren();
}

void Mixer_Channel::paint (juce::Graphics& g)
{
    if (face.isValid() && ! g.getClipBounds().isEmpty())
        g.drawImageAt (face, 0, 0);

    // OwnedArray's index gives null while the strip holds fewer than 11 controls, so no caption is
    // drawn then. Otherwise the caption fills the 14 pixels above the fader.
    if (auto* fader = controls[levelFader])
    {
        g.setColour (juce::Colour (0xffdddddd));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        g.drawText ("Level", 0, fader->getY() - 14, getWidth(), 14, juce::Justification::centred, false);
    }
}

void Mixer_Channel::controlChanged (OrbCont*, EventCode event)
{
    // Requests pile up until a listener takes them from the array.
    requests.add (event);
    sendChangeMessage();
}
