#pragma once

#include "link/RequestBuilders.h"
#include "model/MidiCntrState.h"
#include "setup_editor/SetupRowPage.h"
#include "setup_editor/SwitchAssignmentRow.h"

// The switch pages (SWITCH, SW PEDAL, pads) and the KEYS page: rows of
// controller records, 110 pixels each.
template <typename Row> class SwitchRowPage : public SetupRowPage<Row>
{
public:
    int zone = 0; // the zone the rows show; the controller data request asks for it

protected:
    using Base = SetupRowPage<Row>;

    SwitchRowPage (MidiCntrState* modelToUse, const std::vector<typename Base::RowSpec>& rowSpecs,
                   std::optional<typename Base::Scrolling> scrollingToUse)
        : Base (modelToUse, rowSpecs, SwitchAssignmentRow::rowHeight, scrollingToUse)
    {
    }

    // The user's Mode reshapes the row and asks for the zone; a Velocity of
    // "PER KEY" asks for the key velocities that the row then shows.
    void applyControlChange (Row& row, TesCont& control) override
    {
        if (control.displayKind == SwitchAssignmentRow::modeKind)
        {
            row.setMode (control.getValue(), true);
        }
        else if (control.displayKind == SwitchAssignmentRow::velocityKind)
        {
            row.applyKeyVelocity (control.getValue());
            if (control.getValue() == -1)
                this->model->sendSysEx (makeSetupZoneControlsRequest (this->zone));
        }
    }
};
