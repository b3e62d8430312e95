/*
 * Lists the controls of one key-trigger row and passes the list, with group code 111, to
 * SwitchAssignmentRow to build. Each control's Shown value names the modes in which it appears.
 */
#include "setup_editor/Multi_Key.h"

namespace
{
    using Shown = SwitchAssignmentRow::Shown;

    std::vector<SwitchAssignmentRow::ControlSpec> keyTriggerControls()
    {
        // The ten controls take indices 0 to 9 in list order, matching the header's constants from
        // modeControl to velocityControl; reordering this list breaks those indices.
        std::vector<SwitchAssignmentRow::ControlSpec> items = {
            {"Mode", 7, 382, -1, 1, -1, 76, 26, 80, 17, Shown::always, false},
            {"Type", 6, 378, 0, 1, 0, 76, 74, 80, 6, Shown::always, false},
            {"Do", 9, 383, 0, 1, 0, 166, 26, 70, 18, Shown::inModesZeroAndOne, false},
            {"Key", 8, 363, -1, 127, -1, 166, 74, 70, 19, Shown::inModesZeroAndOne, false},
            {"Destination", 0, 337, -1, 181, -1, 266, 26, 180, 0, Shown::inModeZero, false},
            {"ON Value", 2, 783, -1, 127, -1, 491, 26, 50, 2, Shown::inModeZero, false},
            {"OFF Value", 3, 783, -1, 127, -1, 491, 74, 50, 3, Shown::inModeZero, false},
            {"Entry State", 4, 379, -1, 1, -1, 591, 26, 50, 4, Shown::inModeZero, false},
            {"Exit State", 5, 379, -1, 1, -1, 591, 74, 50, 5, Shown::inModeZero, false},
            {"Velocity", 18, 384, -1, 127, -1, 251, 26, 70, 20, Shown::inModeOne, false},
        };

        // The header expects these appended controls at indices 10 to 25, with keys from 10 and
        // velocities from 18.
        SwitchAssignmentRow::appendKeysAndVelocities (items, 338, 50, 40);
        return items;
    }
} // namespace

Multi_Key::Multi_Key (MidiCntrState* modelToUse, const juce::String& rowName, int number)
    : SwitchAssignmentRow (modelToUse, rowName, number, groupCode, keyTriggerControls())
{
}
