#pragma once

#include "app/ContainerClass.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/LscrollClass.h"
#include "widgets/OrbBut.h"
#include "widgets/TesCont.h"
#include "widgets/i_Grid.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

// The value-entry panel: it dims the page behind it and shows, in a
// 280-pixel column at the right edge, one control's name and value text, the
// list of every value's text (or a slider in its place), a number pad and
// "DEC", "INC", "ENTER" and "SLIDER". Every choice goes to the control at
// once through TesCont::setValueAndNotify, which stores, reports and sends
// it. A double tap on a row or a press left of the column hides the panel.
//
// The owner makes it once and, for each control, calls fillFor.
class i_Control : public juce::Component,
                  public juce::ChangeListener,
                  public orbbutListener,
                  public juce::ChangeBroadcaster
{
public:
    static constexpr int minimumWidth = 1024, columnWidth = 280;
    static constexpr int signKeyId = -1, clearKeyId = 99, enterKeyId = 100, decKeyId = 200, incKeyId = 201;

    explicit i_Control (MidiCntrState* model);
    ~i_Control() override;

    // Shows the panel over area for the control: every value of its range
    // whose text is not empty, the current one selected, the slider on the
    // same row, its name and value text. The mode and a typed number stay.
    void fillFor (TesCont* control, juce::Rectangle<int> area);

    void handleKey (int buttonId);
    void toggleSliderMode();
    // Bounds (-500, -500, 50, 50), not shown, invisible.
    void hidePanel();

    i_Grid& getList() const noexcept                { return *list; }
    iScrollClass& getSlider() const noexcept        { return *slider; }
    juce::Label& getNameLabel() const noexcept      { return *nameLabel; }
    juce::Label& getValueLabel() const noexcept     { return *valueLabel; }
    juce::Label& getEntryLabel() const noexcept     { return *entryLabel; }
    OrbBut& getSliderButton() const noexcept        { return *sliderButton; }
    OrbBut& getKeypadButton (int index) const       { return *keypadButtons[index]; }
    int getKeypadCount() const noexcept             { return keypadButtons.size(); }
    ContainerClass& getBackground() const noexcept  { return *background; }
    TesCont* getControl() const noexcept            { return control; }
    bool isSliderMode() const noexcept              { return sliderMode; }
    // W: the panel's width, but at least 1024; the column starts at W - 280.
    int getLayoutWidth() const noexcept             { return juce::jmax (getWidth(), minimumWidth); }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    // Set by the opener (fillFor), cleared when the panel hides itself.
    bool shown = false;

private:
    void buildLabels();
    void buildList();
    void buildKeypad();
    OrbBut& addKey (const juce::String& text, int id, float fontSize);
    void layOut();
    void applyListWords();
    void applySliderValue();
    void applyValue (int value);
    juce::String valueText (int displayKind, int value) const;
    void bringSliderInLine();
    void typeDigit (int digit);

    MidiCntrState* const model;
    bool sliderMode = false;
    std::unique_ptr<iScrollClass> slider;
    TesCont* control = nullptr;
    std::unique_ptr<i_Grid> list;
    int decIndex = 0, incIndex = 0, enterIndex = 0;
    std::unique_ptr<juce::Label> nameLabel, valueLabel, entryLabel;
    std::unique_ptr<OrbBut> sliderButton;
    juce::OwnedArray<OrbBut> keypadButtons;
    std::unique_ptr<ContainerClass> background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Control)
};
