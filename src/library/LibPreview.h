#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What one arrangement holds: its name and, for each of the 16 MIDI channels,
// the program's number, name and category picture. The owner writes the
// fields and clears `blank`; while blank only the background is drawn.
class LibPreview : public juce::Component
{
public:
    LibPreview();
    ~LibPreview() override;

    static constexpr int numRows = 16;
    static constexpr int cellWidth = 100;
    static constexpr int cellHeight = 50;

    // The sheet cell (column, row) of a main and sub category.
    static juce::Point<int> getCategoryCell (int mainCategory, int subCategory) noexcept;

    // The part of a cell that lies on a sheet of the given size, in sheet
    // pixels; empty when the cell lies wholly outside.
    static juce::Rectangle<int> getClippedCellSource (juce::Point<int> cell, juce::Rectangle<int> sheet) noexcept;

    void paint (juce::Graphics& g) override;
    void resized() override {}

    juce::String title;
    juce::StringArray rowLabels;
    juce::StringArray programNumbers;
    juce::StringArray programNames;
    juce::Array<juce::uint8> mainCategories;
    juce::Array<juce::uint8> subCategories;
    juce::Image categoryPictures;
    bool blank = true;

private:
    void drawCategoryPicture (juce::Graphics& g, int row, int y) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibPreview)
};
