#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

// The large jog knob beside every selection list. It keeps a step position of
// 0 to 35; each change of step (by dragging round the knob or by the wheel)
// records the direction (+1 or -1) and sends a change message, and the owning
// list moves its selection one entry that way.
class BigKnob : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    BigKnob();
    ~BigKnob() override;

    // The pointer's angle round the knob's centre in degrees: 0 straight
    // below, growing clockwise on screen (left 90, above 180, right 270).
    // Empty at the centre itself, where no angle exists.
    static std::optional<double> angleAroundCentre (juce::Point<float> position);

    // The step the pointer at that angle selects.
    static int stepForAngle (double degrees);

    // The film-strip frame drawn for a step.
    static int filmFrameForStep (int step);

    int getStep() const noexcept        { return step; }
    int getDirection() const noexcept   { return direction; }

    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    // Set by an owner that wants an opaque knob (with setOpaque (true)): a
    // 120 x 120 copy of the owner's background under the knob.
    bool hasBackground = false;
    juce::Image background;

    static constexpr int maxStep = 35;
    static constexpr float stepsPerTurn = 35.0f;
    static constexpr int knobSize = 120;

private:
    void moveToStep (int newStep);

    int direction = 0;
    int step = 0;
    int previousStep = 0;
    juce::Image filmStrip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BigKnob)
};
