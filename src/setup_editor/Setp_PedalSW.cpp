/*
 * Gives the shared switch-row page four fixed pedal rows and no scroll settings.
 */
#include "setup_editor/Setp_PedalSW.h"

Setp_PedalSW::Setp_PedalSW (MidiCntrState* modelToUse)
    : SwitchRowPage<Multi_Switch> (
          modelToUse, {{"Pedal SW 1a", 5}, {"Pedal SW 1b", 17}, {"Pedal SW 2a", 6}, {"Pedal SW 2b", 7}}, std::nullopt)
{
}
