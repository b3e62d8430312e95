#pragma once

#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The push button of every page and dialog. It draws itself in one of four
// looks (its style), can show a lit or dark LED (or a selected face), and
// reports each press to its listeners with its integer id: on the press, not
// the release (style 140: when its inner framework button is clicked).
class OrbBut : public juce::Component,
               public juce::Button::Listener
{
public:
    enum Style
    {
        imageStyle = 6,          // image face 20 px high at the bottom, LED at the right end
        flatAliasStyle = 7,      // stored as flatStyle
        flatStyle = 12,          // flat rounded face with an outline that lights up
        selectableStyle = 20,    // image face 25 px high with a selected variant
        textButtonStyle = 140    // a framework text button with the caption drawn over it
    };

    OrbBut (const juce::String& text, int buttonId, int style, bool noPressedLook, int faceHeight, float fontSize);
    ~OrbBut() override;

    // Stores the area, places a style-140 inner button, then sets the bounds.
    void setArea (int x, int y, int w, int h);
    void setLed (bool on);
    void addListener (orbbutListener* listener);

    // The drop shadow outside the button's bounds, drawn by the parent before
    // its children paint; nothing while the button is hidden.
    void drawShadow (juce::Graphics& g, int offsetX, int offsetY) const;

    // A new caption, drawn at the next paint (the owner repaints).
    void setText (const juce::String& newText)          { text = newText; }
    const juce::String& getText() const noexcept        { return text; }
    int getButtonId() const noexcept                    { return buttonId; }
    int getStyle() const noexcept                       { return style; }
    float getCaptionFontSize() const noexcept           { return fontSize; }
    bool isPressed() const noexcept                     { return pressed; }
    juce::Rectangle<int> getArea() const noexcept       { return area; }
    juce::TextButton* getInnerButton() const noexcept   { return innerButton.get(); }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override {}
    void buttonClicked (juce::Button* button) override;

    // Owners write these directly: setLed for the LED, textColour then repaint.
    bool ledOn = false;
    juce::Colour textColour { 0xffffffff };
    // Whether the face carries an LED at all: style 6 starts with one; a
    // keypad or action key clears it and then never shows a lamp.
    bool hasLed = false;

private:
    void paintImageStyle (juce::Graphics& g) const;
    void paintFlatStyle (juce::Graphics& g) const;
    void paintSelectableStyle (juce::Graphics& g) const;
    void drawCaption (juce::Graphics& g, juce::Colour colour, juce::Rectangle<int> band) const;
    void reportPress();

    const int buttonId;
    OrbListenerList<orbbutListener> listeners;
    const int faceHeight;
    juce::String text;
    const int style;
    const float fontSize;
    std::unique_ptr<juce::TextButton> innerButton;
    const bool noPressedLook;
    juce::Rectangle<int> area;
    bool pressed = false;

    juce::Image body, cap, bodyPressed, capPressed, ledOff, ledLit;   // style 6
    juce::Image faceOff, faceOn;                                     // style 20

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrbBut)
};
