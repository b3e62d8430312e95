#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// One lane of the step sequencer: a row of 54-pixel columns, one per step,
// each showing the step's value. A press on a step and a drag up (or right)
// changes that step; every drag event sends the step's value to the
// instrument at once, changed or not. A press on a collapsed lane only sends
// a change message, on which the pane expands it. The four lane kinds differ
// in their range, code, drag speed and how a column is drawn.
class ArpSeqLane : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster
{
public:
    static constexpr int columnWidth = 54;
    static constexpr int initialSteps = 64;

    struct Kind
    {
        int laneCode;          // the last address part of a step edit
        int minValue, maxValue;
        int unitsPerDrag;      // vertical drag: one unit per unitsPerDrag x S pixels
        int areaInset;         // the value area is the lane height less this
        float numberFontSize;
    };

    ArpSeqLane (MidiCntrState* model, const Kind& kind);
    ~ArpSeqLane() override;

    // Set by the pane whenever it re-bounds the lane.
    void setCollapsed (bool shouldBeCollapsed) noexcept { collapsed = shouldBeCollapsed; }
    bool isCollapsed() const noexcept                   { return collapsed; }
    void takeFreshColumnImage();
    const juce::Image& getColumnImage() const noexcept  { return columnImage; }
    void setStepCount (int count);
    int getStepCount() const noexcept                   { return stepCount; }

    // Loaded values: each clamped to the range and stored only where it
    // differs; the step count becomes the number of values.
    void loadSteps (const juce::Array<int>& newValues);

    int getStepValue (int step) const noexcept { return values[step]; }
    const Kind& getKind() const noexcept       { return kind; }

    // Repaints the step's column when its value changed since the column was
    // last refreshed.
    void refreshStep (int step);

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

protected:
    // The value mark of an expanded column (h = lane height).
    virtual void drawValueMark (juce::Graphics& g, int h, int v) const = 0;
    // A mark drawn in collapsed and expanded columns alike.
    virtual void drawStandingMark (juce::Graphics&, int, int) const {}
    virtual juce::String numberText (int v) const { return juce::String (v); }

    // The y of a value within the value area of a lane h high.
    int topOf (int v, int h) const noexcept;
    int valueArea (int h) const noexcept { return h - kind.areaInset; }

private:
    int clampToRange (int v) const noexcept { return juce::jlimit (kind.minValue, kind.maxValue, v); }
    void drawColumn (juce::Graphics& g, int h, int v) const;
    void sendStep() const;

    MidiCntrState* model;
    const Kind kind;
    bool dragging = false;
    bool collapsed = false;
    int startValue = 0;
    int currentStep = 0;
    int pressX = 0, pressY = 0;
    juce::Image columnImage;
    int stepCount = 1;
    juce::Array<int> values;
    juce::Array<int> drawnValues;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpSeqLane)
};
