#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// An on-screen wheel for pitch bend or modulation: a film-strip picture whose
// frame follows a whole value from 0 to 127. Dragging (one unit per pixel,
// upwards raises) and the mouse wheel (one unit per event) change it; every
// change made by the user is announced by a change message and the owner reads
// `value`. A spring-back wheel returns to the centre when released. Values that
// come from the instrument go through setValue, which announces nothing.
class WheelCnt : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    WheelCnt (int initialValue, bool springsBack);
    ~WheelCnt() override;

    void setValue (int newValue);

    int getFrame() const noexcept   { return frame; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    static constexpr int centreValue = 64;
    static constexpr int frameCount = 35;
    static constexpr int frameWidth = 65, frameHeight = 260, framePitch = 68;

    float value = 0.0f;
    const float frameScale = 34.0f / 127.0f;
    float minimum = 0.0f, maximum = 127.0f;
    bool springBack = false;
    int drawingWidth = 44, drawingHeight = 200;

private:
    int clampToRange (int v) const;
    void storeValue (int v);
    void applyUserValue (int v);

    int frame = 0;
    juce::Image filmStrip;
    int dragStartY = 0;
    int valueAtDragStart = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WheelCnt)
};
