/*
 * Hands the shared switch-row page sixteen numbered pad rows and its scroll settings.
 */
#include "setup_editor/Setp_Pads.h"

#include "setup_editor/NumberedRows.h"

Setp_Pads::Setp_Pads (MidiCntrState* modelToUse)
    : SwitchRowPage<Multi_Switch> (modelToUse, numberedRowSpecs<RowSpec> ("Pad ", 16, 30), Scrolling{1400, 60, 1})
{
}
