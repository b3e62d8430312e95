#pragma once

#include "setup_editor/SliderRowPage.h"

// The WHEEL page: the pitch and modulation wheels.
class Setp_Wheel : public SliderRowPage
{
public:
    explicit Setp_Wheel (MidiCntrState* model);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Wheel)
};
