#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A one-line information text about one object: its number and its text on a
// plain background. Stands where the full information panel will go.
class PlainInfoLine : public juce::Component
{
public:
    PlainInfoLine();
    ~PlainInfoLine() override;

    void show (int newObjectNumber, const juce::String& newText);

    int getObjectNumber() const noexcept        { return objectNumber; }
    const juce::String& getText() const noexcept { return text; }

    void paint (juce::Graphics& g) override;

    juce::Colour background { 0xff222222 };

private:
    int objectNumber = 0;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlainInfoLine)
};
