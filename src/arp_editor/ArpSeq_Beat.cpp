#include "arp_editor/ArpSeq_Beat.h"

#include "arp_editor/ArpSeqBars.h"

ArpSeq_Beat::ArpSeq_Beat (MidiCntrState* modelToUse)
    : ArpSeqLane (modelToUse, { 37, 1, 64, 2, 40, 12.0f })
{
}

ArpSeq_Beat::~ArpSeq_Beat() = default;

void ArpSeq_Beat::drawValueMark (juce::Graphics& g, int h, int v) const
{
    ArpSeqBars::drawBar (g, topOf (v, h), h);
}

// The mark narrows as the note value shortens: 54 pixels for the longest
// beats, one pixel for the shortest.
void ArpSeq_Beat::drawStandingMark (juce::Graphics& g, int h, int v) const
{
    const auto n = juce::jmax (v / 2, 1);
    const auto w = n <= columnWidth ? columnWidth / n : 1;
    const juce::Rectangle<int> mark ((columnWidth - w) / 2, h - 35, w, 6);

    g.setColour (juce::Colour (0xff00496c));
    g.fillRect (mark);
    g.setColour (juce::Colour (0xff0080c0));
    g.drawRect (mark, 1);
}

juce::String ArpSeq_Beat::numberText (int v) const
{
    return "1/" + juce::String (v);
}
