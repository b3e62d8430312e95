#pragma once

#include "setup_editor/Multi_Slider.h"
#include "setup_editor/SetupRowPage.h"

// The continuous-controller pages (WHEEL, SLIDER, CC PEDAL, PRESSURE, KNOB):
// rows of controller entries, 76 pixels each, scrolled one pixel per step.
class SliderRowPage : public SetupRowPage<Multi_Slider>
{
protected:
    SliderRowPage (MidiCntrState* model, const std::vector<RowSpec>& rows, std::optional<int> scrollMaximum,
                   int wheelStep = 1);

    // The user's Mode shows or hides the row's other controls and asks for the zone.
    void applyControlChange (Multi_Slider& row, TesCont& control) override;
};
