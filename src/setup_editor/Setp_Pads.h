#pragma once

#include "setup_editor/Multi_Switch.h"
#include "setup_editor/SwitchRowPage.h"

// The pads page: sixteen pads, controllers 30-45, scrolled 60 pixels per
// wheel notch. No tab leads here; the editor builds it when asked for it.
class Setp_Pads : public SwitchRowPage<Multi_Switch>
{
public:
    explicit Setp_Pads (MidiCntrState* model);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Pads)
};
