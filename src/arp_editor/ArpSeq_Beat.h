#pragma once

#include "arp_editor/ArpSeqLane.h"

// The beat lane: a note value per step (shown as "1/" and the value), drawn
// as a bar and, also collapsed, as a beat mark that narrows as the value grows.
class ArpSeq_Beat : public ArpSeqLane
{
public:
    explicit ArpSeq_Beat (MidiCntrState* model);
    ~ArpSeq_Beat() override;

protected:
    void drawValueMark (juce::Graphics& g, int h, int v) const override;
    void drawStandingMark (juce::Graphics& g, int h, int v) const override;
    juce::String numberText (int v) const override;
};
