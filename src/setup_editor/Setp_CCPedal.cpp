/*
 * Two slider rows, CC Pedal 1 and 2, for entries 8 and 9.
 */
#include "setup_editor/Setp_CCPedal.h"

Setp_CCPedal::Setp_CCPedal (MidiCntrState* modelToUse)
    : SliderRowPage (modelToUse, {{"CC Pedal 1", 8}, {"CC Pedal 2", 9}}, std::nullopt)
{
}
