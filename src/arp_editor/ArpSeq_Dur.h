#pragma once

#include "arp_editor/ArpSeqLane.h"

// The duration lane: a length in percent per step, drawn as a bar and, also
// collapsed, as a length mark above the number.
class ArpSeq_Dur : public ArpSeqLane
{
public:
    explicit ArpSeq_Dur (MidiCntrState* model);
    ~ArpSeq_Dur() override;

protected:
    void drawValueMark (juce::Graphics& g, int h, int v) const override;
    void drawStandingMark (juce::Graphics& g, int h, int v) const override;
};
