/*
 * Holds a key range and the press point. In strip modes 1 and 2, a drag shifts the range by the
 * pointer's travel, counted in keys of stripWidth/128 pixels each, and paint lights the keys from
 * low through high.
 */
#include "arp_editor/ZoneKeyStandIn.h"

ZoneKeyStandIn::ZoneKeyStandIn (int width, int stripMode)
    : stripWidth (width), mode (stripMode)
{
}

ZoneKeyStandIn::~ZoneKeyStandIn() = default;

void ZoneKeyStandIn::setKeyRange (int low, int high)
{
    keyLow = low;
    keyHigh = high;
}

void ZoneKeyStandIn::mouseDown (const juce::MouseEvent& event)
{
    pressX = event.x;
    lowAtPress = keyLow;
}

void ZoneKeyStandIn::mouseDrag (const juce::MouseEvent& event)
{
    if (mode != 1 && mode != 2)
        return;

    const auto width = juce::jmax (0, keyHigh - keyLow);
    // With a 512-pixel strip (4 pixels per key) and keys 60 to 64, a 40-pixel drag gives low 70
    // and high 74; low stops at 123.
    const auto low = juce::jlimit (0, 127 - width, lowAtPress + (int) ((float) (event.x - pressX) / pixelsPerKey()));

    if (low == keyLow)
        return;

    keyLow = low;
    keyHigh = low + width;
    repaint();
    sendChangeMessage();
}

void ZoneKeyStandIn::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff202020));
    const auto x1 = (float) keyLow * pixelsPerKey();
    const auto x2 = (float) (keyHigh + 1) * pixelsPerKey();
    g.setColour (juce::Colour (0xffd0d0d0));
    g.fillRect (x1, 0.0f, juce::jmax (1.0f, x2 - x1), (float) getHeight());
}
