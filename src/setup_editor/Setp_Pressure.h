#pragma once

#include "setup_editor/SliderRowPage.h"

// The PRESSURE page: the keyboard's pressure.
class Setp_Pressure : public SliderRowPage
{
public:
    explicit Setp_Pressure (MidiCntrState* model);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Pressure)
};
