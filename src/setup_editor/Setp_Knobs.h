#pragma once

#include "setup_editor/SliderRowPage.h"

// The KNOB page: nine knobs, entries 19-27, scrolled 20 pixels per wheel notch.
class Setp_Knobs : public SliderRowPage
{
public:
    explicit Setp_Knobs (MidiCntrState* model);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Knobs)
};
