#pragma once

#include "setup_editor/SwitchAssignmentRow.h"

// One row of the KEYS page: what one key trigger does in the zone shown,
// with the triggering key and whether it still plays ("Do") besides what a
// switch row edits.
class Multi_Key : public SwitchAssignmentRow
{
public:
    // Indices of the controls the pages and the editor name.
    static constexpr int modeControl = 0;
    static constexpr int typeControl = 1;
    static constexpr int doControl = 2;
    static constexpr int keyControl = 3;
    static constexpr int destinationControl = 4;
    static constexpr int velocityControl = 9;
    static constexpr int firstKeyControl = 10;
    static constexpr int firstVelocityControl = 18;
    static constexpr int controlCount = 26;
    static constexpr int groupCode = 111;

    Multi_Key (MidiCntrState* model, const juce::String& name, int controllerNumber);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Key)
};
