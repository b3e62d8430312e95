/*
 * Maps a pointer's position around the knob's centre to a step, and a step to a film-strip frame.
 * A drag sets the step from the pointer's angle, and the wheel moves it by one with wrap-around.
 * Both go through moveToStep, which ignores a repeated step and otherwise records the direction,
 * broadcasts and repaints.
 */
#include "widgets/BigKnob.h"

#include "widgets/EmbeddedImages.h"

#include <cmath>

namespace
{
    // The centre of the 100-pixel drawn knob, not of the 120-pixel component.
    constexpr float centre = 50.0f;
    constexpr int framePitch = 201;
    constexpr int frameSourceSize = 200;
    constexpr int drawnKnobSize = 100;
}

BigKnob::BigKnob()
    : filmStrip (getEmbeddedImage ("bigknob_strip.png"))
{
    setSize (knobSize, knobSize);
}

BigKnob::~BigKnob() = default;

std::optional<double> BigKnob::angleAroundCentre (juce::Point<float> position)
{
    const double dx = (double) position.x - centre;
    const double dy = (double) position.y - centre;

    if (dx == 0.0 && dy == 0.0)
        return {};

    // atan2 of the turned axes puts 0 straight below and grows clockwise on a
    // screen whose y axis points down.
    double degrees = juce::radiansToDegrees (std::atan2 (-dx, dy));

    if (degrees < 0.0)
        degrees += 360.0;

    return juce::jmin (degrees, 360.0);
}

int BigKnob::stepForAngle (double degrees)
{
    // For example, 180° gives 35 / 360 × 180 = 17.5, truncated to step 17.
    return juce::jlimit (0, maxStep, (int) ((double) stepsPerTurn / 360.0 * degrees));
}

int BigKnob::filmFrameForStep (int stepToShow)
{
    // This works out to 360 × step / 35: step 17 gives about 174.9°, frame 17, drawn as frame 1,
    // and steps 0 and 35 both end up on frame 19.
    const double degrees = 360.0 - (360.0 / (double) stepsPerTurn) * ((double) stepsPerTurn - stepToShow);
    const int frame = juce::jlimit (0, maxStep, (int) (degrees / 10.0));

    // The strip's frame 19 shows the pointer at step 0.
    return frame <= 16 ? frame + 19 : frame - 16;
}

void BigKnob::mouseDrag (const juce::MouseEvent& event)
{
    if (const auto degrees = angleAroundCentre (event.position))
        moveToStep (stepForAngle (*degrees));
}

void BigKnob::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // The wheel turns the knob only: the event is not passed to the parent.
    if (wheel.deltaY == 0.0f)
        return;

    int candidate = step + (wheel.deltaY > 0.0f ? 1 : -1);

    // Going past 35 the wheel wraps to 0, and going below 0 it wraps to 35.
    if (candidate > maxStep)
        candidate = 0;
    else if (candidate < 0)
        candidate = maxStep;

    moveToStep (candidate);
}

void BigKnob::moveToStep (int newStep)
{
    if (newStep == step)
        return;

    step = newStep;
    // previousStep always equals step before this call, so the direction simply compares the old
    // step with the new one.
    direction = previousStep < newStep ? 1 : -1;
    previousStep = newStep;
    sendChangeMessage();
    repaint();
}

void BigKnob::paint (juce::Graphics& g)
{
    if (hasBackground && background.isValid())
        g.drawImageAt (background, 0, 0);

    g.setColour (juce::Colour (0x55000000));
    g.fillEllipse (3.0f, 3.0f, 100.0f, 100.0f);

    g.setOpacity (1.0f);
    // Frames lie 201 pixels apart in the strip, and each 200-pixel frame is drawn at half size.
    g.drawImage (filmStrip, 0, 0, drawnKnobSize, drawnKnobSize,
                 framePitch * filmFrameForStep (step), 0, frameSourceSize, frameSourceSize);
}
