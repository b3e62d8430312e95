#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A value strip that pages use to scroll lists and to set small values by
// dragging. Mode 0 is an image scroll bar with arrows and a thumb (vertical),
// mode 1 a range bar that shows and moves a span of 0-127, mode 2 a plain drag
// strip, divided into maximum + 1 segments when segmented is 2. A change of
// the value sends a change message; eventCode is 7 while the value is being
// changed and 6 after the release.
class LscrollClass : public juce::Component,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster
{
public:
    static constexpr int changing = 7, releasedCode = 6;
    static constexpr int segmentedStrip = 2;

    LscrollClass();
    ~LscrollClass() override;

    void setup (int x, int y, int w, int h, int mode, bool horizontal);

    // Moves the value by delta within 0 to maximum; a change repaints (not in
    // mode 2) and sends a change message.
    void step (int delta);

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    // A wheel turned anywhere over the owner's content scrolls it as over the
    // bar itself; a hidden bar (all content in view) takes nothing.
    bool takeOwnersWheel (const juce::MouseWheelDetails& wheel);

    int pageStep = 10;
    int wheelStep = 1;
    int minimum = 0;
    int maximum = 100;
    bool horizontal = false;
    bool dragging = false;
    int value = 0;
    int low = 0, high = 127;   // mode 1 span; mode 2: the start value, or the last segment
    int eventCode = 0;
    juce::Colour backgroundColour { 0xff000000 }, frameColour { 0x88555555 }, rangeColour { 0x55cccccc };
    int mode = 0;
    int segmented = 0;
    int capSize = 16, thumbSize = 42;
    // Mode 2 strips that scroll content larger than their view show where the
    // view lies: a thumb of thumbSize along the strip, or the chosen segment.
    bool thumbShown = false;

    // The thumb's place along the strip (x when horizontal, else y), with its length.
    juce::Range<int> getThumbSpan() const;

private:
    // A mode-2 change: the thumb follows it, then the owner hears of it.
    void announceStripChange();
    void turnWheel (float deltaY);
    void paintStripThumb (juce::Graphics& g);

    // A value from 0 to maximum: a change repaints (not in mode 2) and sends.
    void moveTo (int newValue, bool withRepaint);
    // Pixels per value step along the mode-0 track; 0 when nothing can move.
    float trackPixelsPerStep() const;

    void pressModeZero (float y);
    void dragSegments (float x);
    void dragModeOne (float y);
    void dragStrip (juce::Point<float> at);

    juce::Image upperEnd, lowerEnd, thumb;
    float areaX = 0, areaY = 0, areaW = 0, areaH = 0;
    juce::Point<float> pressPoint;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LscrollClass)
};

// The 80 x 480 vertical scroll bar of the touch-style panel; its top end is the
// maximum. A press alone does nothing, the first drag jumps to the pointer.
class iScrollClass : public juce::Component,
                     public juce::ChangeBroadcaster
{
public:
    static constexpr int barWidth = 80, barHeight = 480;

    iScrollClass();
    ~iScrollClass() override;

    void setup (int x);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}

    int maximum = 100;
    int value = 0;
    int capSize = 16, thumbSize = 42;

    // The thumb's top inside the 448-pixel track.
    int getThumbY() const;

private:
    juce::Image upperEnd, lowerEnd, thumb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iScrollClass)
};
