#pragma once

#include "arp_editor/ArpSeqLane.h"

// The note lane: a note offset per step, drawn as a block at its height.
class ArpSeq_Note : public ArpSeqLane
{
public:
    explicit ArpSeq_Note (MidiCntrState* model);
    ~ArpSeq_Note() override;

protected:
    void drawValueMark (juce::Graphics& g, int h, int v) const override;
};
