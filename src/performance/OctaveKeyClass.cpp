/*
 * Turns mouse positions on the octave strip into a white-key note, stores it as the lowest note
 * with its octave, and shades the strip outside the 24-note window starting there. Mouse-down and
 * drag only move the window and repaint. The change message goes out on mouse-up, so a listener
 * sees one change per gesture. Hit tests and drawing both scale the 269 x 18 picture by scale.
 */
#include "performance/OctaveKeyClass.h"

#include "widgets/EmbeddedImages.h"

namespace
{
    // The miniature's octave and white-key widths, in unscaled pixels.
    constexpr float octaveWidth = 25.0f;
    constexpr float whiteKeyWidth = 3.573f;

    // Semitones to add to a white-key count within the octave (C D E F G A B).
    constexpr int whiteKeyOffsets[] { 0, 1, 2, 2, 3, 4, 5 };

    // Where each semitone of an octave begins in the miniature.
    constexpr int semitonePositions[] { 0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26 };
}

OctaveKeyClass::OctaveKeyClass()
{
    setOpaque (true);
    stripImage = getEmbeddedImage ("octave_strip.png");
    setSize (imageWidth, imageHeight);
}

OctaveKeyClass::~OctaveKeyClass() = default;

int OctaveKeyClass::noteAtX (float x) const
{
    if (x < 0.0f || x > (float) getWidth())
        return -1;

    // At scale 1, x = 60 gives u = 35 / 3.573 ≈ 9.80, oct 1 and w 2. Adding offset 1 makes u ≈
    // 10.80, and 5 + 10.80 yields note 15. An x left of the first octave makes the sum negative,
    // which jlimit clamps to 0.
    auto u = (x / scale - octaveWidth * scale) / whiteKeyWidth;
    const auto oct = (int) (u / 7.0f);
    const auto w = (int) (u - 7.0f * (float) oct);

    if (w >= 1 && w <= 6)
        u += (float) whiteKeyOffsets[w];

    return juce::jlimit (0, 127, (int) (5.0f * (float) oct + u));
}

int OctaveKeyClass::positionOfNote (int note)
{
    // 25 pixels per octave plus the semitone's start: note 26 begins at 25 x 2 + 6 = 56.
    return 25 * (note / 12) + semitonePositions[note % 12];
}

void OctaveKeyClass::chooseNoteAt (float x)
{
    const auto note = noteAtX (x);

    if (note < 0)
        return;

    lowestNote = note;
    octave = note / 12;
    repaint();
}

void OctaveKeyClass::mouseDown (const juce::MouseEvent& event)
{
    chooseNoteAt (event.position.x);
}

void OctaveKeyClass::mouseDrag (const juce::MouseEvent& event)
{
    chooseNoteAt (event.position.x);
}

void OctaveKeyClass::mouseUp (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void OctaveKeyClass::paint (juce::Graphics& g)
{
    const auto height = (int) (scale * (float) imageHeight);
    g.drawImage (stripImage, 0, 0, (int) (scale * (float) imageWidth), height,
                 0, 0, imageWidth, imageHeight);

    g.setColour (juce::Colour (0x66000000));
    // The right shade starts where the note 24 above the lowest begins and runs 270 scaled pixels,
    // past the picture's 269. The left shade covers everything before the lowest note. With
    // lowestNote 36 at scale 1, the clear part runs from 75 to 125.
    const auto right = juce::jmax (0, (int) (scale * (float) positionOfNote (lowestNote + windowNotes)));
    g.fillRect (right, 0, juce::roundToInt (scale * 270.0f), height);
    g.fillRect (0, 0, (int) (scale * (float) positionOfNote (lowestNote)), height);
}
