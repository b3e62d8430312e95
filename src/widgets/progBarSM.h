#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A row of segments that shows progress: the first `filled` segments are lit.
// Any press sends a change message.
class progBarSM : public juce::Component,
                  public juce::ChangeBroadcaster
{
public:
    progBarSM (int segments, int width, int height);
    ~progBarSM() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    // The segment i's rectangle: 24 x 12, every 30 px from firstX.
    juce::Rectangle<int> getSegmentBounds (int index) const;

    int filled = 0;   // set by the owner, then repaint

    static constexpr int segmentWidth = 24;
    static constexpr int segmentHeight = 12;
    static constexpr int segmentPitch = 30;

private:
    const int segments;
    const int firstX;
    const int barY;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (progBarSM)
};
