#pragma once

#include "setup_editor/SwitchAssignmentRow.h"

// One row of the SWITCH, SW PEDAL and pads pages: what one switch, pedal
// switch or pad does in the zone shown. Its controller number picks the
// zone's controller record and addresses every edit.
class Multi_Switch : public SwitchAssignmentRow
{
public:
    // Indices of the controls the pages and the editor name.
    static constexpr int modeControl = 0;
    static constexpr int typeControl = 1;
    static constexpr int destinationControl = 2;
    static constexpr int velocityControl = 7;
    static constexpr int firstKeyControl = 8;
    static constexpr int firstVelocityControl = 16;
    static constexpr int controlCount = 24;
    static constexpr int groupCode = 39;

    Multi_Switch (MidiCntrState* model, const juce::String& name, int controllerNumber);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Switch)
};
