#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class OrbResor;

// The control through which the editors change one parameter of the current
// setup. Its control type chooses the look and the mouse behaviour. A gesture
// changes the control's own value, queues an 0x11 event for the owner and
// sends the value to the instrument at once; a click on a value box of range
// 4 or more, or a double click, queues 0x13 (open the value list). The group
// and field codes say where the value lives in the current setup.
class TesCont : public juce::Component,
                public juce::ChangeBroadcaster,
                public juce::Timer
{
public:
    // The model gives the current setup, the object store for the value texts
    // and the link; the images are the model's widget image set. Both must
    // outlive the control.
    TesCont (MidiCntrState* model, const OrbResor& images);
    ~TesCont() override;

    static constexpr int valueChangedEvent = 0x11;
    static constexpr int listRequestEvent = 0x13;

    void setup (int x, int y, int w, int h, int controlType);
    void setRange (int newMinimum, int newMaximum);

    void setValue (int newValue);
    void setValueAndNotify (int newValue, bool queueEvent, bool send);
    void changeValueAndSend (int newValue);
    void stepValueWrapping();

    // The bound value in the current setup: a load shows it (no event, no
    // send), a store writes the shown value back.
    void loadValueFromModel (int zone);
    void storeValueToModel (int zone);

    void sendValue();
    void postClickEvent();
    void captureBackground (const juce::Image& ownerImage);

    // Pixels of drag per value step; a setup of a small range slows it to 15,
    // so pages that want their own step set it after setup.
    void setDragStep (float pixelsPerStep);
    // Type 54's box picture: pages with a box of their own replace the
    // default one; it is drawn at its own size, scaled like the control.
    void setFaceImage (const juce::Image& face);

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;

    int getValue() const noexcept           { return value; }
    int getMinimum() const noexcept         { return minimum; }
    int getMaximum() const noexcept         { return maximum; }
    int getControlType() const noexcept     { return controlType; }
    int getKnobFrame() const noexcept       { return knobFrame; }
    int getPosition() const noexcept        { return position; }
    float getValuePerPixel() const noexcept { return valuePerPixel; }
    float getDragStep() const noexcept      { return dragStep; }
    int getSliderOffset() const noexcept    { return sliderOffset; }
    bool isDragging() const noexcept        { return dragging; }
    // The value as the screens show it for the display kind.
    juce::String getValueText() const;

    //==============================================================================
    // The binding, the range and the presentation: filled by the owner before setup.
    int addressC = 0, addressD = 0, addressE = 0;
    juce::uint8 addressA = 0;          // 0: the control never sends
    juce::uint16 groupCode = 0;
    juce::uint8 channel = 0;
    juce::uint8 addressB = 0;
    juce::uint8 fieldCode = 0;
    juce::uint8 bitFieldSelector = 0;
    int minimum = 0, maximum = 0;
    int lampVariant = 0;
    juce::String label;
    bool labelHidden = true;
    int displayKind = 0;
    float scale = 1.0f;
    bool linkedSecondSend = false;
    bool allParts = false;
    float labelFontSize = 13.0f, valueFontSize = 13.0f;
    bool clickOnly = false;
    int valueFontStyle = juce::Font::plain;
    juce::Colour labelColour { 0xddffffff };
    juce::Colour valueColour { 0xffffffff };
    juce::Justification labelJustification { 36 };
    juce::Justification valueJustification { 36 };
    bool highlighted = false;          // types 51 and 52 show their lit face

    // Drained by the owner after each change message.
    juce::Array<EventCode> events;

    // Nothing starts the timer; a tick only stops it.
    void timerCallback() override;

private:

    // Clamps and, when it differs, shows the value; whether it changed.
    bool showValue (int newValue);
    void recompute();
    void startDrag();
    void queueEvent (int type);
    int range() const noexcept { return maximum - minimum; }
    int clampToRange (int v) const noexcept { return juce::jlimit (minimum, juce::jmax (minimum, maximum), v); }

    int readBoundValue (int zone) const;
    void writeBoundValue (int zone, int v);

    void drawValueBox (juce::Graphics& g, int top);
    void drawValueText (juce::Graphics& g, int y);
    void drawLabel (juce::Graphics& g, int x, int y);
    void paintLamp (juce::Graphics& g, int top);
    void paintFader (juce::Graphics& g);
    void paintSlider (juce::Graphics& g);
    void paintFaceButton (juce::Graphics& g, const juce::String& offText, const juce::String& onText,
                          juce::Justification justification);

    MidiCntrState* model;
    const OrbResor& imageSet;

    int value = 0;
    int controlType = 0;
    float boundsX = 0, boundsY = 0, boundsW = 0, boundsH = 0;
    int intX = 0, intY = 0;
    int dragStartValue = 0;
    int sliderOffset = 0;
    bool dragging = false;
    int knobFrame = 0;
    int mouseDownY = 0, mouseDownX = 0;
    int position = 0;
    float valuePerPixel = 0.0f;
    int grabOffset = 0;
    float dragStep = 2.0f;
    juce::Image images[3];
    juce::Image faceImage;
    bool backgroundCaptured = false;
    juce::Image background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TesCont)
};
