#pragma once

#include "setup_editor/Multi_Switch.h"
#include "setup_editor/SwitchRowPage.h"

// The SWITCH page: the panel switches, scrolled 40 pixels per wheel notch.
class Setp_Switches : public SwitchRowPage<Multi_Switch>
{
public:
    explicit Setp_Switches (MidiCntrState* model);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Switches)
};
