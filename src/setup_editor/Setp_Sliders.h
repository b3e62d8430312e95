#pragma once

#include "setup_editor/SliderRowPage.h"

// The SLIDER page: nine sliders, whose entries are not numbered in a run
// (sliders 5-9 came later), under a bar of one pixel per step.
class Setp_Sliders : public SliderRowPage
{
public:
    explicit Setp_Sliders (MidiCntrState* model);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Sliders)
};
