/*
 * Builds the switch page from four named rows followed by nine numbered switches, with scroll
 * settings.
 */
#include "setup_editor/Setp_Switches.h"

namespace
{
    std::vector<Setp_Switches::RowSpec> switchRows()
    {
        std::vector<Setp_Switches::RowSpec> rows{
            {"CC Sequencer", 1}, {"Variation Sw.", 4}, {"Arp Sw.", 3}, {"Arp Latch", 2}};
        // Switch n takes entry 7 + n, so switches 1 to 9 use entries 8 to 16.
        for (int n = 1; n <= 9; ++n)
            rows.push_back ({"Switch " + juce::String (n), 7 + n});
        return rows;
    }
} // namespace

Setp_Switches::Setp_Switches (MidiCntrState* modelToUse)
    : SwitchRowPage<Multi_Switch> (modelToUse, switchRows(), Scrolling{1000, 40, 1})
{
}
