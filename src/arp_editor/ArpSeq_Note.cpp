/*
 * Sets up the note lane, -127 to 127 at four units per drag, and draws each value as a 10-pixel
 * block just below its height.
 */
#include "arp_editor/ArpSeq_Note.h"

ArpSeq_Note::ArpSeq_Note (MidiCntrState* modelToUse)
    : ArpSeqLane (modelToUse, { 34, -127, 127, 4, 32, 14.0f })
{
}

ArpSeq_Note::~ArpSeq_Note() = default;

void ArpSeq_Note::drawValueMark (juce::Graphics& g, int h, int v) const
{
    const juce::Rectangle<int> block (5, topOf (v, h) + 1, 46, 10);
    g.setColour (juce::Colour (0xff003e5b));
    g.fillRect (block);
    g.setColour (juce::Colour (0xff006a9d));
    g.drawRect (block, 1);
}
