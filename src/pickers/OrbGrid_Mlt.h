#pragma once

#include "pickers/OrbGridCore.h"

class MidiCntrState;

// The setup list: 58-pixel rows painted straight onto the component from row
// pictures, with the plain setup number, the name, a line of setup
// information and a setup icon. Its rows always come from the model's setup
// bank as it is at each setContent.
class OrbGrid_Mlt : public OrbGridCore
{
public:
    static constexpr int rowPictureWidth = 290, rowPictureHeight = 58;
    static constexpr int iconWidth = 49, iconHeight = 24;

    explicit OrbGrid_Mlt (MidiCntrState& model);
    ~OrbGrid_Mlt() override;

    // The setup picker's look: columns 40 and 160 (columnCount 2), rows 290
    // wide and 58 high, 128 rows until the first content, the list fonts and
    // colours. Clears the selection, as setColumnWidths does.
    void applySetupListLook();

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }

protected:
    juce::Array<int> listIds (int kind, int filter) const override;

private:
    const ObjBankData* setupBank() const noexcept;
    void paintRow (juce::Graphics& g, int row, int y) const;

    MidiCntrState& model;
    juce::Image selectedRowPicture, rowPicture, icon, thumb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrbGrid_Mlt)
};
