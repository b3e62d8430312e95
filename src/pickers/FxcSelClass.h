#pragma once

#include "pickers/OrbGrid.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

// The full-page picker of the FX chain for one FX slot (insert, AUX 1 or
// AUX 2) of one channel: the FX-chain bank as a list, a display naming the
// chain and the slot, a knob, a number pad with step keys, 18 category
// buttons that list the chains holding an FX of that category, "ALL",
// "SELECT NONE" and "EXIT".
//
// Every word of the grid is passed on unchanged in `events`; "SELECT NONE"
// is the grid's chosen word with value 0 and "EXIT" the bare word 13 << 48.
// The owner stores and sends what is chosen; nothing here reaches the
// instrument. The owner prepares the picker with prepareList, then showAt.
class FxcSelClass : public juce::Component,
                    public juce::ChangeListener,
                    public orbbutListener,
                    public juce::ChangeBroadcaster
{
public:
    static constexpr int insertSlot = 0, aux1Slot = 3, aux2Slot = 6;
    static constexpr int screenId = 117;
    static constexpr int layoutWidth = 1010, layoutHeight = 660;
    static constexpr int allButtonId = 200, firstCategoryId = 100, categoryButtonCount = 18;
    static constexpr int stepBackId = 200, stepForwardId = 201;
    static constexpr EventCode closeRequest = (EventCode) 13 << 48;

    explicit FxcSelClass (MidiCntrState* model);
    ~FxcSelClass() override;

    // A fresh list for one show: the slot kind, a new grid over the FX-chain
    // bank with the list look at (0, 0, 274, 544), the channel and the slot
    // kind in its words, every chain listed and the rows of chainId selected.
    void prepareList (int slotKind, int channel, int chainId);

    // Lays the picker out for the area, records its screen id, names the
    // chain and slot in the display and shows it in front of its siblings.
    void showAt (int channel, int slotKind, int x, int y, int width, int height, int chainId);

    // Stores the chain; when channel and slot are the picker's own, the
    // display shows that chain with the channel-and-slot line.
    void updateSlotLabel (int channel, int slotKind, int chainId);

    // Kind 2 in an FX slot lists the chains of category button `filter`;
    // anything else is the grid's own content.
    void setListContent (int kind, int filter);

    // "Ch. 1   Insert", "Ch. 3   AUX 1" ...; empty for another slot kind.
    static juce::String slotLine (int channel, int slotKind);

    OrbGrid* getGrid() const noexcept           { return grid.get(); }
    LCD_Comp& getDisplay() const noexcept       { return *display; }
    BigKnob& getKnob() const noexcept           { return *knob; }
    OrbBut& getExitButton() const noexcept      { return *functionButtons[exitIndex]; }
    OrbBut& getSelectNoneButton() const noexcept { return *functionButtons[selectNoneIndex]; }
    OrbBut& getCategoryButton (int index) const { return *categoryButtons[index]; }
    OrbBut& getAllButton() const noexcept       { return *categoryButtons[allIndex]; }
    OrbBut& getKeypadButton (int index) const   { return *keypadButtons[index]; }
    int getLitCategory() const noexcept         { return litCategory; }
    int getChannel() const noexcept             { return channel; }
    int getSlotKind() const noexcept            { return slotKind; }
    int getCurrentChain() const noexcept        { return currentChain; }
    int getOriginX() const noexcept             { return originX; }
    juce::Rectangle<int> getFrameArea() const noexcept { return frameArea; }

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int id) override;

    // Cleared by the owner when it closes the picker.
    bool shown = false;
    int contentKind = 0, contentFilter = 0;

    // Drained by the owner after each change message.
    juce::Array<EventCode> events;

private:
    OrbBut& addButton (juce::OwnedArray<OrbBut>& list, const juce::String& text, int id, int style, float fontSize);
    void buildDisplay();
    void buildKeypad();
    void buildKnob();
    void buildFunctionButtons();
    void buildCategoryButtons();
    void chooseCategory (int index, int id);
    void pressKeypad (int id);
    void pressFunction (int index);
    void applyContent (int kind, int filter);
    template <typename Function> void forEachButton (Function&& function) const;

    MidiCntrState* const model;
    static constexpr int exitIndex = 0, selectNoneIndex = 1, allIndex = 18;
    int channel = 0, slotKind = 0, currentChain = 0;
    int litCategory = 0;
    std::unique_ptr<OrbGrid> grid;
    juce::Rectangle<int> frameArea;
    juce::Point<int> displayPosition;
    std::unique_ptr<LCD_Comp> display;
    juce::OwnedArray<OrbBut> keypadButtons, functionButtons, categoryButtons;
    int originX = 0, originY = 0;
    std::unique_ptr<BigKnob> knob;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxcSelClass)
};
