#pragma once

#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

class OrbResor;

// The parameter control of the mixer, the controllers page, the drawbars and
// the program page. Its control type chooses the look (switch box, lamp,
// knob, faders, drawbar, image button, small faces, value well). A gesture
// never changes the shown value: the control reports the value the gesture
// asks for to its listeners, and the owner shows the outcome with
// setValueAndText.
class OrbCont : public juce::Component
{
public:
    // The images are the model's widget image set; they must outlive the control.
    explicit OrbCont (const OrbResor& images);
    ~OrbCont() override;

    void setup (int parameterNumber, const juce::String& label, int x, int y, int w, int h,
                int minimum, int maximum, int controlType);

    // Clamps and shows the value with the owner's text; never reports.
    void setValueAndText (int value, const juce::String& text);

    // Keeps the owner's image under the control and paints it first from now on.
    void captureBackground (const juce::Image& ownerImage);

    void addListener (OrbContListener* listener)      { listeners.add (listener); }
    void removeListener (OrbContListener* listener)   { listeners.remove (listener); }

    // The fader cap: its shadow, then (styles 0-2) the cap sheet's cell for the style.
    static void paintShadowAndFrame (const OrbResor& images, juce::Graphics& g, int x, int y,
                                     int pressed, int style, float scale);

    // The tick marks of the type-4 fader, from top (14 s with a label, else 0).
    void paintFaderScale (juce::Graphics& g, float top);

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;

    int getValue() const noexcept            { return value; }
    int getRequestedValue() const noexcept   { return requestedValue; }
    int getMinimum() const noexcept          { return minimum; }
    int getMaximum() const noexcept          { return maximum; }
    int getControlType() const noexcept      { return controlType; }
    int getKnobFrame() const noexcept        { return knobFrame; }
    int getPosition() const noexcept         { return position; }
    float getValuePerPixel() const noexcept  { return valuePerPixel; }
    bool isDragging() const noexcept         { return dragging; }
    bool isPressed() const noexcept          { return pressed; }
    const juce::String& getValueText() const noexcept { return valueText; }
    const juce::String& getLabel() const noexcept     { return label; }
    // What an FX-chain slot writes in its well: the value text, cut after a
    // whole word when it is wider than the well.
    juce::String getWellText() const;

    //==============================================================================
    // Filled by the owner after setup.
    int parameterNumber = 0;           // bits 32-47 of every event
    int number = 0;                    // bits 20-31
    int channel = 0;                   // bits 16-19
    bool hoverEvents = false;          // report entering and leaving
    int capIndex = 0;                  // fader cap: 0 dark, 1 light, 2 brown, 3 or more none
    juce::String caption;              // type 13 writes it on its button
    juce::StringArray valueTexts;      // type 203 shows the entry at the value's index
    juce::Colour labelColour { 0xddffffff };
    juce::Colour valueColour { 0xffffffff };
    juce::Image images[6];             // filled by setup by type, or by the owner
    float scale = 1.0f;
    int faderX = 0;                    // left edge of the type-4 fader
    int grabOffset = 0;

private:
    void report (int type, int eventValue);
    void request (int wanted, int type);
    void requestIfChanged (int wanted);
    int clampToRange (int v) const noexcept     { return juce::jlimit (minimum, juce::jmax (minimum, maximum), v); }
    int stepWrapped() const noexcept            { return value >= maximum ? minimum : value + 1; }
    bool isInLowerPart (int y, float limit) const noexcept { return (float) y > limit * scale; }
    int faderPositionFor (int v) const noexcept;

    void loadImagesFor (int type);
    void knobDrag (juce::Point<int> at);
    void faderDrag (juce::Point<int> at);

    void paintSwitchBox (juce::Graphics& g);
    void paintLamp (juce::Graphics& g, bool labelBelow);
    void paintKnob (juce::Graphics& g);
    void paintFader (juce::Graphics& g);
    void paintImageFader (juce::Graphics& g);
    void paintImageButton (juce::Graphics& g);
    void paintDrawbar (juce::Graphics& g);
    void paintFace (juce::Graphics& g);
    void paintValueWell (juce::Graphics& g);
    void paintStepFace (juce::Graphics& g);
    void drawCentred (juce::Graphics& g, const juce::String& text, juce::Colour colour, float size,
                      int x, int y, int w, int h, juce::Justification justification = juce::Justification::centred);

    const OrbResor& imageSet;
    OrbListenerList<OrbContListener> listeners;
    juce::Image background;
    bool backgroundCaptured = false;

    int value = -9;
    int requestedValue = 0;
    int minimum = 0, maximum = 0;
    int controlType = 0;
    float boundsX = 0, boundsY = 0, boundsW = 0, boundsH = 0;
    juce::String label;
    juce::String valueText;
    bool labelPresent = false;
    int intX = 0, intY = 0, intW = 0, intH = 0;
    bool dragging = false, pressed = false;
    int knobFrame = 0;
    int mouseDownY = 0, mouseDownX = 0;
    int dragStartValue = 0;
    int position = 0;
    float valuePerPixel = 0.0f;
    float dragStep = 2.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrbCont)
};
