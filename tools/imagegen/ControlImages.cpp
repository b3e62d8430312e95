// Small faces of the parameter controls: value boxes, stepping fields, the
// mute/solo/part faces, the slider thumb and the image fader's cap.  These are
// drawn at their stored size (no halving).
#include "ImageRecipe.h"
#include "Painting.h"

namespace
{
    using namespace painting;
    using juce::Colour;

    // A small raised key with an optional letter on it.
    void drawSmallFace (juce::Graphics& g, int w, int h, const juce::String& letter, bool pressed, Colour letterColour)
    {
        // All these recipes are RGB, so this colour shows in the corners outside the rounded face.
        g.fillAll (Colour (0xff0b0b0b));
        // The half-pixel inset keeps the one-pixel outline drawn below inside the image, since a
        // stroke is centred on its path.
        const auto face = whole (w, h).reduced (0.5f);
        // Pressed reverses the gradient, darker on top, so the face reads as sunk rather than
        // raised.
        fillRoundedVertical (g, face, 2.0f,
                             pressed ? Colour (0xff18181a) : Colour (0xff4c4c50),
                             pressed ? Colour (0xff2c2c30) : Colour (0xff242426));
        g.setColour (pressed ? Colour (0xff0096d7) : Colour (0xff5e5e62));
        g.drawRoundedRectangle (face, 2.0f, 1.0f);
        // Blank faces pass an empty letter and an empty colour; the colour is never used for them.
        if (letter.isNotEmpty())
            drawCentredText (g, letter, whole (w, h).translated (0.0f, pressed ? 0.5f : 0.0f), (float) h - 1.0f, letterColour, true);
    }

    void faceM (juce::Graphics& g, int w, int h) { drawSmallFace (g, w, h, "M", false, Colour (0xffe0e0e0)); }
    void faceS (juce::Graphics& g, int w, int h) { drawSmallFace (g, w, h, "S", false, Colour (0xffe0e0e0)); }
    // Only pressed faces tint their letter: red for M, amber for S.
    void faceMPressed (juce::Graphics& g, int w, int h) { drawSmallFace (g, w, h, "M", true, Colour (0xffff5a3c)); }
    void faceSPressed (juce::Graphics& g, int w, int h) { drawSmallFace (g, w, h, "S", true, Colour (0xfff0c020)); }
    void faceBlank (juce::Graphics& g, int w, int h) { drawSmallFace (g, w, h, {}, false, {}); }
    void faceP (juce::Graphics& g, int w, int h) { drawSmallFace (g, w, h, "P", false, Colour (0xff71adff)); }
    void faceBlankPressed (juce::Graphics& g, int w, int h) { drawSmallFace (g, w, h, {}, true, {}); }
    // stepFaceA and abFace draw exactly what faceBlank draws; their recipes differ in size, 34 x
    // 11 against 17 x 11.
    void stepFaceA (juce::Graphics& g, int w, int h) { drawSmallFace (g, w, h, {}, false, {}); }
    void stepFaceB (juce::Graphics& g, int w, int h) { drawSmallFace (g, w, h, {}, true, {}); }
    void abFace (juce::Graphics& g, int w, int h) { drawSmallFace (g, w, h, {}, false, {}); }

    // The lit face is the pressed face with a translucent blue wash over it.
    void abFaceLit (juce::Graphics& g, int w, int h)
    {
        drawSmallFace (g, w, h, {}, true, {});
        // Alpha 0x55 is about one third, so the pressed gradient still shows through the blue.
        g.setColour (Colour (0x5539a4ff));
        g.fillRoundedRectangle (whole (w, h).reduced (1.5f), 1.5f);
    }

    // A recessed well for a short value text.
    void valueWell (juce::Graphics& g, int w, int h)
    {
        // One pixel of this lighter grey stays as a rim around the well.
        g.fillAll (Colour (0xff2a2a2c));
        // Dark at the top, a little lighter at the bottom, so the well looks recessed.
        fillRoundedVertical (g, whole (w, h).reduced (1.0f), 3.0f, Colour (0xff050505), Colour (0xff1a1a1c));
        g.setColour (Colour (0xff444448));
        // A light line along the bottom row, stopping 2 pixels short of each end.
        g.drawHorizontalLine (h - 1, 2.0f, (float) w - 2.0f);
    }

    // The value box is built from three 10 x 24 pieces: the middle piece is
    // stretched across the box, the two ends are drawn over its edges.
    enum class BoxPiece { left, middle, right };

    // Each piece draws the same rounded box but pushes it 8 pixels past every side that joins
    // another piece, so only an outer end shows its 4-pixel corner: the left piece spans x 0 to 18
    // with corners only at the left, the middle piece spans -8 to 18 and shows just the top and
    // bottom rims.
    void drawValueBoxPiece (juce::Graphics& g, int w, int h, BoxPiece piece)
    {
        g.fillAll (Colour (0xff161616));
        // One pixel of background stays above and below the box.
        auto box = whole (w, h).reduced (0.0f, 1.0f);
        if (piece != BoxPiece::left)
            box = box.withLeft (-8.0f);
        if (piece != BoxPiece::right)
            box = box.withRight ((float) w + 8.0f);
        g.setColour (Colour (0xff4a4a4e));
        g.fillRoundedRectangle (box, 4.0f);
        // The inner fill sits one pixel in with a corner one smaller (3 against 4), so the grey
        // rim stays one pixel wide around the curve.
        fillRoundedVertical (g, box.reduced (1.0f), 3.0f, Colour (0xff0a0a0b), Colour (0xff222225));
    }

    void valueBoxLeft (juce::Graphics& g, int w, int h) { drawValueBoxPiece (g, w, h, BoxPiece::left); }
    void valueBoxMid (juce::Graphics& g, int w, int h) { drawValueBoxPiece (g, w, h, BoxPiece::middle); }
    void valueBoxRight (juce::Graphics& g, int w, int h) { drawValueBoxPiece (g, w, h, BoxPiece::right); }

    // Thumb of the horizontal slider: a ribbed grip.
    void sliderThumb (juce::Graphics& g, int w, int h)
    {
        g.fillAll (Colour (0xff111111));
        const auto body = whole (w, h).reduced (1.0f);
        fillRoundedVertical (g, body, 4.0f, Colour (0xffd8d8dc), Colour (0xff78787e));
        g.setColour (Colour (0xff3a3a3e));
        // Five ridges 4 pixels apart around the centre: for the 41-pixel thumb at x 12, 16, 20, 24
        // and 28, running from 4 pixels below the top to 4 above the bottom.
        for (int i = -2; i <= 2; ++i)
            g.fillRect ((float) w * 0.5f + (float) i * 4.0f - 0.5f, 4.0f, 1.0f, (float) h - 8.0f);
        g.setColour (Colour (0xff0096d7));
        // Drawn after the ridges, so the blue line covers the middle one.
        g.fillRect ((float) w * 0.5f - 0.5f, 2.0f, 1.5f, (float) h - 4.0f);
    }

    // Cap of the image fader, seen from the front: a grip with a centre line.
    void faderCap (juce::Graphics& g, int w, int h)
    {
        g.fillAll (Colour (0xff101010));
        const auto body = whole (w, h).reduced (1.0f, 0.5f);
        fillRoundedVertical (g, body, 3.0f, Colour (0xff5a5a5e), Colour (0xff1e1e20));
        g.setColour (Colour (0xff2e2e31));
        // Ridges every 4 rows from row 6 while y < h - 4: for the 41-pixel cap rows 6, 10 through
        // 34, nine in all.
        for (int y = 6; y < h - 4; y += 4)
            g.fillRect (3.0f, (float) y, (float) w - 6.0f, 1.0f);
        g.setColour (juce::Colours::white);
        // The white line is 2 pixels high centred on h / 2 (19.5 to 21.5 for h = 41) and is drawn
        // last, so it crosses the ridges.
        g.fillRect (2.0f, (float) h * 0.5f - 1.0f, (float) w - 4.0f, 2.0f);
    }
}

// Appends to the shared table in this order; the contact sheet shows them in the same order.
void addControlImages (std::vector<ImageRecipe>& all)
{
    // One usedOn text shared by the seven small M, S, P and blank faces.
    const char* smallFaces = "mixer strips and controllers page (small step faces)";
    all.insert (all.end(), {
        { "ctl_fader_cap.png", 19, 41, false, "cap of the image fader: dark ribbed grip, white centre line", "organ and controllers faders", faderCap },
        { "ctl_face_m.png", 17, 11, false, "small key with the letter M (mute)", smallFaces, faceM },
        { "ctl_face_s.png", 17, 11, false, "small key with the letter S (solo)", smallFaces, faceS },
        { "ctl_face_m_pressed.png", 17, 11, false, "small key M, pressed (red letter)", smallFaces, faceMPressed },
        { "ctl_face_s_pressed.png", 17, 11, false, "small key S, pressed (amber letter)", smallFaces, faceSPressed },
        { "ctl_face_blank.png", 17, 11, false, "small blank key", smallFaces, faceBlank },
        { "ctl_face_p.png", 17, 11, false, "small key with the letter P", smallFaces, faceP },
        { "ctl_face_blank_pressed.png", 17, 11, false, "small blank key, pressed", smallFaces, faceBlankPressed },
        { "ctl_value_well.png", 54, 13, false, "recessed dark well for a value", "parameter controls (value well)", valueWell },
        { "ctl_step_face_a.png", 34, 11, false, "stepping field face", "parameter controls (stepping field)", stepFaceA },
        { "ctl_step_face_b.png", 34, 11, false, "stepping field face, pressed", "parameter controls (stepping field)", stepFaceB },
        { "ctl_valuebox_mid.png", 10, 24, false, "value box middle piece (stretched)", "editor value boxes", valueBoxMid },
        { "ctl_valuebox_left.png", 10, 24, false, "value box rounded left end", "editor value boxes", valueBoxLeft },
        { "ctl_valuebox_right.png", 10, 24, false, "value box rounded right end", "editor value boxes", valueBoxRight },
        { "ctl_slider_thumb.png", 41, 19, false, "horizontal slider thumb, light ribbed grip", "editor horizontal sliders", sliderThumb },
        { "ctl_ab_face.png", 34, 11, false, "A/B and PRE/POST button face", "editor A/B and PRE/POST buttons", abFace },
        { "ctl_ab_face_lit.png", 34, 11, false, "A/B and PRE/POST button face, lit blue", "editor A/B and PRE/POST buttons", abFaceLit },
    });
}
