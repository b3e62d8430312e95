#pragma once

#include "pickers/OrbGrid.h"
#include "widgets/OrbBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

// The program list inside the program page: a list grid, bank and category
// filter keys and a number pad over a dark background, with EXIT. It has no
// logic of its own: the page listens to every key and to the grid.
class ProgPanel : public juce::Component
{
public:
    static constexpr int exitButtonId = 0, clearId = 99, enterId = 100, stepBackId = 200, stepForwardId = 201;
    static constexpr int allId = 200, firstCategoryId = 100;

    explicit ProgPanel (MidiCntrState* model);
    ~ProgPanel() override;

    // Shows the panel over the whole page with every key at its place.
    void showAt (int width, int height);

    OrbGrid& getGrid() const noexcept                               { return *grid; }
    OrbBut& getExitButton() const noexcept                          { return *exitButton; }
    const juce::OwnedArray<OrbBut>& getBankButtons() const noexcept     { return bankButtons; }
    const juce::OwnedArray<OrbBut>& getCategoryButtons() const noexcept { return categoryButtons; }
    const juce::OwnedArray<OrbBut>& getKeypadButtons() const noexcept   { return keypadButtons; }

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;

    bool shown = false;
    int litBankIndex = 0, litCategoryIndex = 0;
    int listMode = 11;

private:
    struct Place { OrbBut* button; juce::Rectangle<int> area; };

    OrbBut* addButton (juce::OwnedArray<OrbBut>& group, const juce::String& text, int id, juce::Rectangle<int> area,
                       float fontSize);
    void placeButtons();

    MidiCntrState* model;
    juce::OwnedArray<OrbBut> bankButtons, categoryButtons, keypadButtons;
    std::unique_ptr<OrbGrid> grid;
    std::unique_ptr<OrbBut> exitButton;
    std::vector<Place> places;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgPanel)
};
