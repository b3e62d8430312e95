#pragma once

#include "pickers/OrbGrid.h"
#include "pickers/PickerKind.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

// The full-page picker of one bank shared by the song, algorithm, key-map,
// intonation-table, shift-pattern and velocity-pattern lists: a list grid, a
// display with a number pad, a jog knob, two step keys, category buttons and
// "OK". Every word of the grid is passed on unchanged in `events`; "OK" adds
// the bare close word 13 << 48. Nothing here reaches the instrument.
//
// The owner gives it a grid and shows it (preparePickerForShow does both);
// showAt lays the children out in a 950-pixel layout centred in the width.
class TemplateSelClass : public juce::Component,
                         public juce::ChangeListener,
                         public orbbutListener,
                         public juce::ChangeBroadcaster
{
public:
    static constexpr int layoutWidth = 950, layoutHeight = 572;
    static constexpr int allButtonId = 200, stepBackId = 200, stepForwardId = 201;
    static constexpr int clearId = 99, enterId = 100, openerCategoryId = 25;
    static constexpr EventCode closeRequest = (EventCode) 13 << 48;

    TemplateSelClass (MidiCntrState* model, const PickerKind& kind);
    ~TemplateSelClass() override;

    const PickerKind& getKind() const noexcept  { return kind; }
    MidiCntrState& getModel() const noexcept    { return *model; }

    // Deletes the grid shown so far, adds this one as a hidden child and
    // listens to it.
    OrbGrid& replaceGrid (std::unique_ptr<OrbGrid> newGrid);
    OrbGrid* getGrid() const noexcept           { return grid.get(); }

    // Appends a hidden category button that this picker listens to; the
    // category list owns it and walks it from now on.
    OrbBut& addCategoryButton (std::unique_ptr<OrbBut> button);
    OrbBut* getCategoryButton (int index) const { return categoryButtons[index]; }
    int getCategoryCount() const noexcept       { return categoryCount; }
    int getLitCategory() const noexcept         { return litCategory; }

    OrbBut* getKeypadButton (int index) const   { return keypadButtons[index]; }
    int getKeypadCount() const noexcept         { return keypadCount; }
    OrbBut& getOkButton() const noexcept        { return *okButton; }
    OrbBut& getEditButton() const noexcept      { return *editButton; }
    OrbBut& getLibraryButton() const noexcept   { return *libraryButton; }
    LCD_Comp& getDisplay() const noexcept       { return *display; }
    BigKnob& getKnob() const noexcept           { return *knob; }
    int getOriginX() const noexcept             { return originX; }
    juce::Rectangle<int> getFrameArea() const noexcept  { return frameArea; }
    juce::Rectangle<int> getDisplayBox() const noexcept { return displayBox; }

    // Shows the picker in front of its siblings, records its screen id and
    // lays everything out from the buttons' base areas.
    void showAt (int x, int y, int width, int height);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int id) override;

    // Written by the owner.
    int typeCode = 0;
    bool shown = false;
    juce::Rectangle<int> savedBounds;
    int contentKind = 0, contentFilter = 0;
    juce::Point<int> displayOffset;        // the display's place beside its kind's position
    OrbBut* openerCategoryButton = nullptr; // the id-25 button the owner added
    OrbBut* openerAllButton = nullptr;      // the "ALL" button the owner added

    // Drained by the owner after each change message.
    juce::Array<EventCode> events;

private:
    OrbBut* makeButton (juce::OwnedArray<OrbBut>& list, const juce::String& text, int id, float fontSize);
    void placeButton (OrbBut& button, juce::Rectangle<int> area);
    void buildActionButtons();
    void buildKeypad();
    void buildCategoryButtons();
    void chooseCategory (int index, int id);
    void pressKeypad (int id);
    void applyContent (int kind, int filter);
    int categoryKindForTypeCode() const noexcept;
    template <typename Function> void forEachCountedButton (Function&& function) const;

    MidiCntrState* const model;
    const PickerKind& kind;
    std::unique_ptr<BigKnob> knob;
    OrbBut* okButton = nullptr;
    OrbBut* editButton = nullptr;
    OrbBut* libraryButton = nullptr;
    int litCategory = 0;
    std::unique_ptr<OrbGrid> grid;
    juce::Rectangle<int> frameArea, displayBox;
    juce::OwnedArray<OrbBut> categoryButtons;
    int categoryCount = 0;
    juce::OwnedArray<OrbBut> keypadButtons;
    int keypadCount = 0;
    juce::OwnedArray<OrbBut> otherButtons;
    std::unique_ptr<LCD_Comp> display;
    OrbBut* stepBackKey = nullptr;
    OrbBut* stepForwardKey = nullptr;
    int originX = 0, originY = 0;
    const juce::Rectangle<int> knobArea { 620, 30, 120, 120 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemplateSelClass)
};
