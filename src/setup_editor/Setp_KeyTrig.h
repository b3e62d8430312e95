#pragma once

#include "setup_editor/Multi_Key.h"
#include "setup_editor/SwitchRowPage.h"

// The KEYS page: twelve key triggers, controllers 18-29. Its bar counts
// half pixels: one step moves the list by two.
class Setp_KeyTrig : public SwitchRowPage<Multi_Key>
{
public:
    explicit Setp_KeyTrig (MidiCntrState* model);

    // Shows another zone: the setup locates its zones, every row loads it.
    void refresh (int zone);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_KeyTrig)
};
