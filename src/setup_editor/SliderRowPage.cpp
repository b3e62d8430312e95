/*
 * Builds the controller row pages on SetupRowPage with slider-height rows and optional wheel
 * scrolling, and passes a changed Mode control on to its row.
 */
#include "setup_editor/SliderRowPage.h"

namespace
{
    constexpr int modeKind = 382;
}

SliderRowPage::SliderRowPage (MidiCntrState* modelToUse, const std::vector<RowSpec>& rowSpecs,
                              std::optional<int> scrollMaximum, int wheelStep)
    : SetupRowPage (modelToUse, rowSpecs, Multi_Slider::rowHeight,
                    scrollMaximum.has_value() ? std::optional<Scrolling> (Scrolling{*scrollMaximum, wheelStep, 1})
                                              : std::nullopt)
{
}

void SliderRowPage::applyControlChange (Multi_Slider& row, TesCont& control)
{
    // Only a control of display kind 382 reaches the row. Any other edit changes nothing here.
    if (control.displayKind == modeKind)
        row.setMode (control.getValue());
}
