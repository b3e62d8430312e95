#pragma once

#include "setup_editor/Multi_Switch.h"
#include "setup_editor/SwitchRowPage.h"

// The SW PEDAL page: the two switch pedals, each with two functions; it
// never scrolls.
class Setp_PedalSW : public SwitchRowPage<Multi_Switch>
{
public:
    explicit Setp_PedalSW (MidiCntrState* model);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_PedalSW)
};
