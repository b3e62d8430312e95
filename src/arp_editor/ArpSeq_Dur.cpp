/*
 * Sets up the duration lane (0 to 100, two units per drag) and draws its bar and a length ellipse
 * whose width follows the value.
 */
#include "arp_editor/ArpSeq_Dur.h"

#include "arp_editor/ArpSeqBars.h"

ArpSeq_Dur::ArpSeq_Dur (MidiCntrState* modelToUse)
    : ArpSeqLane (modelToUse, { 36, 0, 100, 2, 41, 12.0f })
{
}

ArpSeq_Dur::~ArpSeq_Dur() = default;

void ArpSeq_Dur::drawValueMark (juce::Graphics& g, int h, int v) const
{
    ArpSeqBars::drawBar (g, topOf (v, h), h);
}

void ArpSeq_Dur::drawStandingMark (juce::Graphics& g, int h, int v) const
{
    const auto maxValue = (float) getKind().maxValue;
    // Width is 54 - 40 x (100 - v) / 100, clamped to 2..50: v = 0 gives 14, v = 50 gives 34 and v
    // = 100 gives 50.
    const auto w = juce::jlimit (2.0f, 50.0f, 54.0f - 40.0f * (maxValue - (float) v) / maxValue);
    const juce::Rectangle<float> mark (2.0f, (float) (h - 37), w, 9.0f);

    g.setColour (juce::Colour (0xff003e5b));
    g.fillEllipse (mark);
    g.setColour (juce::Colour (0xff006a9d));
    g.drawEllipse (mark, 1.0f);
}
