/*
 * Builds one sector's ribbon row: three controls read from the setup's common data and six from
 * the sector's controller entry of the first zone, all through SetupPageControls::addControl.
 * Paint draws a tinted texture, the row title and a label above each control, using the first
 * control's label colour and font size for every label.
 */
#include "setup_editor/Multi_Ribbon.h"

#include "model/MidiCntrState.h"
#include "setup_editor/SetupPageControls.h"

namespace
{
    constexpr int commonGroup = 3, entryGroup = 37;
    constexpr int commonAddress = 4, zoneAddress = 5;
    constexpr int firstSectorEntry = 11;
    constexpr int rowHeight = 24;
} // namespace

Multi_Ribbon::Multi_Ribbon (MidiCntrState* modelToUse, const juce::String& rowTitle, int sectorIndex)
    : model (modelToUse), title (rowTitle), sector (sectorIndex)
{
    setOpaque (true);

    // The first line lives in the common data, four bytes per sector; the
    // second in the sector's controller entry of the first zone.
    const auto s = sector;
    // Four bytes per sector start at byte 26, so sector 2 uses bytes 34, 35 and 36 for
    // configuration, spring and centre.
    const auto commonByte = 26 + 4 * s;
    // Controller entries are 10 bytes wide, and the sector entries begin at entry 11, so for
    // sector 2 the field starts at 130: destination at 130, scale at 132, add at 133, entry at
    // 134, exit at 135 and curve at 136.
    const auto entryField = 10 * (firstSectorEntry + s);
    const auto entryD = firstSectorEntry + s;

    // Items follow the Control enum order, so controls[configuration] and the other enum values
    // index the matching control; the first three sit on the line at y 32 and the other six on the
    // line at y 92.
    const SetupPageControls::ControlEntry items[controlTotal] = {
        {"Configuration", 0, left + 95, 32, 130, rowHeight, commonGroup, commonByte, commonAddress, 1, s, 0, 0, 1, 0,
         339, true},
        {"Spring", 0, left + 240, 32, 60, rowHeight, commonGroup, commonByte + 1, commonAddress, 1, s, 1, 0, 1, 0, 379,
         true},
        {"Center", 0, left + 315, 32, 60, rowHeight, commonGroup, commonByte + 2, commonAddress, 1, s, 2, 0, 127, 0, 783,
         true},
        {"Destination", 0, left + 95, 92, 130, rowHeight, entryGroup, entryField, zoneAddress, 2, entryD, 0, 0, 181, 0,
         337, true},
        {"Scale", 0, left + 250, 92, 50, rowHeight, entryGroup, entryField + 2, zoneAddress, 2, entryD, 1, -300, 300,
         -300, 782, true},
        {"Add", 0, left + 325, 92, 50, rowHeight, entryGroup, entryField + 3, zoneAddress, 2, entryD, 2, -1, 127, -1, 783,
         true},
        {"Curve", 0, left + 400, 92, 80, rowHeight, entryGroup, entryField + 6, zoneAddress, 2, entryD, 7, 1, 9, 1, 377,
         true},
        {"Entry", 0, left + 515, 92, 50, rowHeight, entryGroup, entryField + 4, zoneAddress, 2, entryD, 5, -1, 127, -1,
         783, true},
        {"Exit", 0, left + 600, 92, 50, rowHeight, entryGroup, entryField + 5, zoneAddress, 2, entryD, 6, -1, 127, -1,
         783, true},
    };

    for (const auto& item : items)
        SetupPageControls::addControl (*this, model, controls, item, nullptr);

    for (auto* control : controls)
        control->setVisible (true);
}

Multi_Ribbon::~Multi_Ribbon() = default;

void Multi_Ribbon::paint (juce::Graphics& g)
{
    // Fills the whole row, which setOpaque promises.
    model->feelAndLook.paintTexture (g, 0, 0, getWidth(), getHeight(), juce::Colour (0x44000000));

    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font ("Arial", 12.0f * scale, juce::Font::bold));
    g.drawText (title, left + 20, 34, 200, 12, juce::Justification::centredLeft, false);

    const auto& first = *controls[configuration];
    g.setColour (first.labelColour);
    g.setFont (juce::Font ("Arial", first.labelFontSize * scale, juce::Font::plain));
    // Each label goes 17 px above its control, drawn in the colour and font set from the
    // configuration control.
    for (auto* control : controls)
        SetupPageControls::drawLabelAbove (g, *control, 17);
}
