/*
 * Builds a Multi_Switch from eight fixed control specs plus the key and velocity controls that
 * appendKeysAndVelocities adds, and hands them all to SwitchAssignmentRow under group 39. Mode and
 * Type always show. The Shown value of each other control ties it to Mode 0 or Mode 1.
 */
#include "setup_editor/Multi_Switch.h"

namespace
{
    using Shown = SwitchAssignmentRow::Shown;

    std::vector<SwitchAssignmentRow::ControlSpec> switchControls()
    {
        std::vector<SwitchAssignmentRow::ControlSpec> items = {
            {"Mode", 7, 382, -1, 1, -1, 126, 26, 80, 17, Shown::always, false},
            {"Type", 6, 378, 0, 1, 0, 126, 74, 80, 6, Shown::always, false},
            // The instrument takes some destinations as a pair of parameters,
            // so each edit goes out a second time.
            {"Destination", 0, 337, -1, 181, -1, 246, 26, 180, 0, Shown::inModeZero, true},
            {"ON Value", 2, 783, -1, 127, -1, 486, 26, 50, 2, Shown::inModeZero, false},
            {"OFF Value", 3, 783, -1, 127, -1, 486, 74, 50, 3, Shown::inModeZero, false},
            {"Entry State", 4, 379, -1, 1, -1, 606, 26, 50, 4, Shown::inModeZero, false},
            {"Exit State", 5, 379, -1, 1, -1, 606, 74, 50, 5, Shown::inModeZero, false},
            {"Velocity", 18, 384, -1, 127, -1, 226, 26, 64, 20, Shown::inModeOne, false},
        };

        // The header's indices expect the appended controls to start at index 8, with keys first
        // and velocities from index 16.
        SwitchAssignmentRow::appendKeysAndVelocities (items, 308, 52, 44);
        return items;
    }
} // namespace

Multi_Switch::Multi_Switch (MidiCntrState* modelToUse, const juce::String& rowName, int number)
    : SwitchAssignmentRow (modelToUse, rowName, number, groupCode, switchControls())
{
}
