/*
 * Nine rows, Knob 1 to Knob 9, for entries 19-27.
 */
#include "setup_editor/Setp_Knobs.h"

#include "setup_editor/NumberedRows.h"

Setp_Knobs::Setp_Knobs (MidiCntrState* modelToUse)
    : SliderRowPage (modelToUse, numberedRowSpecs<RowSpec> ("Knob ", 9, 19), 228, 20)
{
}
