#pragma once

#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The flat button of the library manager: a 100-pixel face with its cap at
// the right edge and a centred caption. Every mouse-down (any button, so a
// double click reports twice) is reported with the button id; it has no
// pressed look.
class LibBut : public juce::Component
{
public:
    LibBut (const juce::String& text, int buttonId);
    ~LibBut() override;

    void addListener (LibButListener* listener)  { listeners.add (listener); }

    // Reports a press to every listener, the last registered first.
    void press();

    int getButtonId() const noexcept                     { return buttonId; }
    const juce::String& getText() const noexcept         { return text; }

    // The caption is a plain member: the owner repaints after changing it.
    void setText (const juce::String& newText)           { text = newText; }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    static constexpr int faceWidth = 100;
    static constexpr int faceHeight = 24;
    static constexpr int capWidth = 5;

private:
    OrbListenerList<LibButListener> listeners;
    juce::String text;
    const int buttonId;
    float fontHeight = 12.0f;
    juce::Image face, cap;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibBut)
};
