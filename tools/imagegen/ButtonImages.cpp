// Button faces and lamps.  Faces are stored at twice the size they are drawn,
// so every edge is two pixels wide here and one on screen.
#include "ImageRecipe.h"
#include "Painting.h"

namespace
{
    using namespace painting;

    // Which ends of a face strip are rounded: the body of a button has its
    // left end rounded and runs on under the separate right-end cap.
    enum class Ends { left, right, both };

    void drawFace (juce::Graphics& g, int width, int height, Ends ends,
                   juce::Colour top, juce::Colour bottom, juce::Colour edge)
    {
        g.fillAll (juce::Colours::black);
        const auto corner = (float) height * 0.2f;
        // Overhang the open end(s) so only the rounded end shows a corner.
        auto area = whole (width, height).reduced (0.0f, 1.0f);
        if (ends == Ends::left)
            area = area.withRight (area.getRight() + corner * 2.0f);
        if (ends == Ends::right)
            area = area.withLeft (area.getX() - corner * 2.0f);

        g.setColour (edge);
        g.fillRoundedRectangle (area, corner);
        fillRoundedVertical (g, area.reduced (2.0f), corner - 1.0f, top, bottom);

        // A thin sheen along the top half.
        g.setColour (juce::Colours::white.withAlpha (0.07f));
        g.fillRoundedRectangle (area.reduced (3.0f).withHeight (area.getHeight() * 0.4f), corner - 2.0f);
    }

    void btn6Body (juce::Graphics& g, int w, int h)
    {
        drawFace (g, w, h, Ends::left, juce::Colour (0xff4a4a4e), juce::Colour (0xff1e1e20), juce::Colour (0xff0a0a0a));
    }

    void btn6Cap (juce::Graphics& g, int w, int h)
    {
        drawFace (g, w, h, Ends::right, juce::Colour (0xff4a4a4e), juce::Colour (0xff1e1e20), juce::Colour (0xff0a0a0a));
    }

    // Pressed: the light falls from below, the face sinks.
    void btn6BodyPressed (juce::Graphics& g, int w, int h)
    {
        drawFace (g, w, h, Ends::left, juce::Colour (0xff141416), juce::Colour (0xff36363a), juce::Colour (0xff0096d7));
    }

    void btn6CapPressed (juce::Graphics& g, int w, int h)
    {
        drawFace (g, w, h, Ends::right, juce::Colour (0xff141416), juce::Colour (0xff36363a), juce::Colour (0xff0096d7));
    }

    void ledOff (juce::Graphics& g, int w, int h)
    {
        drawLamp (g, whole (w, h), juce::Colour (0xff39a4ff), false);
    }

    void ledOn (juce::Graphics& g, int w, int h)
    {
        drawLamp (g, whole (w, h), juce::Colour (0xff39a4ff), true);
    }

    void btn20Off (juce::Graphics& g, int w, int h)
    {
        drawFace (g, w, h, Ends::both, juce::Colour (0xff3c3c40), juce::Colour (0xff19191b), juce::Colour (0xff5a5a5e));
    }

    void btn20On (juce::Graphics& g, int w, int h)
    {
        drawFace (g, w, h, Ends::both, juce::Colour (0xff1f5f9a), juce::Colour (0xff0b2a48), juce::Colour (0xff39a4ff));
    }

    // The library buttons are flat: one grey, a lighter top and left edge and
    // a darker bottom edge, each two pixels (one on screen).
    void libButFace (juce::Graphics& g, int w, int h)
    {
        g.fillAll (juce::Colour (0xff1d1d1d));
        drawBevel (g, { 0, 0, w, h }, juce::Colour (0xff3c3c3c), juce::Colour (0xff1d1d1d), 2);
        g.setColour (juce::Colour (0xff080808));
        g.fillRect (0, h - 2, w, 2);
    }

    void libButCap (juce::Graphics& g, int w, int h)
    {
        g.fillAll (juce::Colour (0xff1d1d1d));
        g.setColour (juce::Colour (0xff3c3c3c));
        g.fillRect (0, 0, w, 2);
        g.setColour (juce::Colour (0xff080808));
        g.fillRect (0, h - 2, w, 2);
        g.fillRect (w - 2, 0, 2, h);
    }
}

void addButtonImages (std::vector<ImageRecipe>& all)
{
    const char* pickers = "keypads and category buttons of the selection lists";
    all.insert (all.end(), {
        { "btn6_body.png", 200, 40, false, "button face body, rounded left end, grey gradient", pickers, btn6Body },
        { "btn6_cap.png", 10, 40, false, "right end of the button face", pickers, btn6Cap },
        { "btn6_body_pressed.png", 200, 40, false, "button face body pressed: sunk, blue edge", pickers, btn6BodyPressed },
        { "btn6_cap_pressed.png", 10, 40, false, "right end of the pressed face", pickers, btn6CapPressed },
        { "btn_led_off.png", 19, 12, false, "dark LED", "image buttons, lamps of the parameter controls", ledOff },
        { "btn_led_on.png", 19, 12, false, "lit blue LED", "image buttons, lamps of the parameter controls", ledOn },
        { "btn20_off.png", 200, 50, false, "rounded button face, not selected", "touch-style program picker, setup picker", btn20Off },
        { "btn20_on.png", 200, 50, false, "rounded button face, selected (blue)", "touch-style program picker, setup picker", btn20On },
        { "libbut_face.png", 200, 48, false, "flat dark grey face, lighter top and left edge, darker bottom edge", "library manager buttons", libButFace },
        { "libbut_cap.png", 10, 48, false, "right end of the library button face", "library manager buttons", libButCap },
    });
}
