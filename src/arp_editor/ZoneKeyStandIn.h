#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Stand-in for the setup editor's key-range strip until that one is shared:
// a plain bar with the range from the low key to the high key lit. The owner
// writes the range and repaints; a drag moves the whole range (its width
// kept, within 0-127) and sends a change message after each step.
class ZoneKeyStandIn : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    ZoneKeyStandIn (int width, int mode);
    ~ZoneKeyStandIn() override;

    void setKeyRange (int low, int high);
    int getKeyLow() const noexcept  { return keyLow; }
    int getKeyHigh() const noexcept { return keyHigh; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    float pixelsPerKey() const noexcept { return (float) stripWidth / 128.0f; }

    const int stripWidth;
    const int mode;
    int keyLow = 0, keyHigh = 0;
    int pressX = 0, lowAtPress = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoneKeyStandIn)
};
