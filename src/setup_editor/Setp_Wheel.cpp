/*
 * Builds the wheel page as a slider-row page of three rows, entries 0 to 2.
 */
#include "setup_editor/Setp_Wheel.h"

Setp_Wheel::Setp_Wheel (MidiCntrState* modelToUse)
    : SliderRowPage (modelToUse, {{"Pitch Up", 0}, {"Pitch Down", 1}, {"Mod Wheel", 2}}, std::nullopt)
{
}
