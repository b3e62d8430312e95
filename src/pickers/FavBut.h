#pragma once

#include "widgets/LCD_Comp.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// One favourite slot: a small display of the object it holds. A press reports
// 501 at once and, still held after a second, 504; the owner reads `code`,
// `objectId` and `objectKind` in its change callback.
class FavBut : public juce::Component,
               public juce::ChangeListener,
               public juce::ChangeBroadcaster,
               public juce::Timer
{
public:
    static constexpr int buttonWidth = 214, buttonHeight = 105;
    static constexpr int pressedCode = 501, heldCode = 504;
    static constexpr int holdMilliseconds = 1000;

    FavBut();
    ~FavBut() override;

    // Shows the object on the display; a number below 1 leaves a blank button.
    // Showing what is already shown asks for no repaint.
    void showObject (int number, int mainCategory, const juce::String& firstLine, const juce::String& secondLine,
                     int displayKind, const juce::String& fourthLine);

    void press();
    void release();

    LCD_Comp& getDisplay() noexcept { return *display; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    float scale = 1.0f;
    int positionX = 0, positionY = 0;
    int objectId = 0;
    int objectKind = 0;
    int baseX = 0, baseY = 0;
    int code = 0;
    bool lit = false;

private:
    struct Shown
    {
        int number = -1, mainCategory = 0, displayKind = 0;
        juce::String firstLine, secondLine, fourthLine;

        bool operator== (const Shown& other) const;
    };

    std::unique_ptr<LCD_Comp> display;
    Shown shown;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FavBut)
};
