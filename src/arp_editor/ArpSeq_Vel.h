#pragma once

#include "arp_editor/ArpSeqLane.h"

// The velocity lane: a signed velocity per step, drawn as a bar from the middle line.
class ArpSeq_Vel : public ArpSeqLane
{
public:
    explicit ArpSeq_Vel (MidiCntrState* model);
    ~ArpSeq_Vel() override;

protected:
    void drawValueMark (juce::Graphics& g, int h, int v) const override;
};
