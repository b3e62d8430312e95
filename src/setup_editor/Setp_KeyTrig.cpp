/*
 * Twelve Multi_Key rows, Key 1 to Key 12, for controllers 18-29; refresh reloads them for a zone,
 * then repaints.
 */
#include "setup_editor/Setp_KeyTrig.h"

#include "setup_editor/NumberedRows.h"
#include "setup_editor/SetupPageRows.h"

Setp_KeyTrig::Setp_KeyTrig (MidiCntrState* modelToUse)
    : SwitchRowPage<Multi_Key> (modelToUse, numberedRowSpecs<RowSpec> ("Key ", 12, 18), Scrolling{440, 1, 2})
{
}

void Setp_KeyTrig::refresh (int newZone)
{
    SetupPageRows::refreshSwitchRows (*model, this, newZone);
    repaint();
}
