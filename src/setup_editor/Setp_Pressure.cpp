/*
 * Builds the pressure page as a slider-row page with one row, entry 3.
 */
#include "setup_editor/Setp_Pressure.h"

Setp_Pressure::Setp_Pressure (MidiCntrState* modelToUse)
    : SliderRowPage (modelToUse, {{"Pressure", 3}}, std::nullopt)
{
}
