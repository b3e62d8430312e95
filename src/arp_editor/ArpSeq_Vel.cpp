/*
 * Sets up the velocity lane, -128 to 127, and draws each value as a bar between its height and the
 * middle line.
 */
#include "arp_editor/ArpSeq_Vel.h"

ArpSeq_Vel::ArpSeq_Vel (MidiCntrState* modelToUse)
    : ArpSeqLane (modelToUse, { 35, -128, 127, 2, 20, 12.0f })
{
}

ArpSeq_Vel::~ArpSeq_Vel() = default;

void ArpSeq_Vel::drawValueMark (juce::Graphics& g, int h, int v) const
{
    const auto top = topOf (v, h);
    // Middle of the value area: negative values hang below it, and zero and positive ones rise
    // above it.
    const auto mid = (int) ((float) valueArea (h) * 0.5f);
    const auto bar = v >= 0 ? juce::Rectangle<int> (5, top, 44, mid - top) : juce::Rectangle<int> (5, mid, 44, top - mid);

    g.setColour (juce::Colour (0xff003e5b));
    g.fillRect (bar);
    g.setColour (juce::Colour (0xff006a9d));
    g.drawRect (bar, 1);
    g.drawLine (3.0f, (float) mid, 50.0f, (float) mid, 1.0f);
}
