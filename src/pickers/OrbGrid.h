#pragma once

#include "pickers/OrbGridCore.h"

// The list grid of the pickers and dialogs: 34-pixel rows with the id as a
// four-digit number, the object's name and, for programs, its category,
// painted into an image of the grid's own size over a background picture.
class OrbGrid : public OrbGridCore
{
public:
    explicit OrbGrid (ObjBankData* bankToList);
    ~OrbGrid() override;

    // The look every list page and dialog gives its grid: columns 50 and 180
    // (columnCount 2), 34-pixel rows, fonts 14, 15, 11 and the list colours.
    // Clears the selection, as setColumnWidths does.
    void applyListLook();

    // "0001", "0042", "0123", "4096": at least four digits; ids up to 9,
    // negative ones too, get three zeros.
    static juce::String formatNumber (int id);
    // The number shown in a row; "0000" for a row outside the ids.
    juce::String numberTextAt (int row) const { return formatNumber (idAt (row)); }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void renderInto (juce::Graphics& g) const;
    void paintRow (juce::Graphics& g, int row, int y) const;

    juce::Image background, thumb; // the background at the grid's size
    juce::Image buffer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrbGrid)
};
