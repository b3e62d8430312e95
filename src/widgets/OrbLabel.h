#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A text label that can be filled, framed or replaced by a picture, and that
// reports a press inside its outermost pixel by a change message. Owners set
// the public fields after construction.
class OrbLabel : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    enum Style
    {
        pictureStyle = -1,
        textOnlyStyle = 0,
        filledStyle = 1,
        framedStyle = 2
    };

    OrbLabel();
    ~OrbLabel() override;

    void setText (const juce::String& newText);

    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override {}
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;

    int style = textOnlyStyle;
    juce::Image picture;
    float fontSize = 14.0f;
    juce::Colour textColour { 0xffffffff };
    juce::String fontName { "Arial" };
    juce::String text;
    int justification = juce::Justification::centred;
    int fontStyle = juce::Font::plain;
    juce::Colour fillColour { 0xff000000 };
    juce::Colour frameColour { 0xffffffff };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrbLabel)
};
