#pragma once

#include "setup_editor/SliderRowPage.h"

// The CC PEDAL page: the two continuous pedals.
class Setp_CCPedal : public SliderRowPage
{
public:
    explicit Setp_CCPedal (MidiCntrState* model);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_CCPedal)
};
