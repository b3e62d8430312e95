/*
 * Builds the slider page from nine rows whose entry numbers jump from 7 to 14, passing 420 as the
 * optional setting.
 */
#include "setup_editor/Setp_Sliders.h"

namespace
{
    std::vector<SliderRowPage::RowSpec> sliderRows()
    {
        return {{"Slider 1", 4},  {"Slider 2", 5},  {"Slider 3", 6},  {"Slider 4", 7}, {"Slider 5", 14},
                {"Slider 6", 15}, {"Slider 7", 16}, {"Slider 8", 17}, {"Slider 9", 18}};
    }
} // namespace

Setp_Sliders::Setp_Sliders (MidiCntrState* modelToUse)
    : SliderRowPage (modelToUse, sliderRows(), 420)
{
}
