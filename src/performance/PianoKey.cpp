/*
 * Drives one on-screen key. A strike turns the strike height into a velocity and sends a note-on
 * for the key index plus 12 per model octave on the model's keyboard channel. The note is
 * remembered so its note-off matches even if the octave changes meanwhile. The model's hover and
 * held flags decide whether passing over a key plays it. A 40 ms timer repaints only when the
 * drawn state differs from the pressed state.
 */
#include "performance/PianoKey.h"

#include "model/MidiCntrState.h"
#include "widgets/EmbeddedImages.h"

namespace
{
    constexpr int whiteWidth = 60, whiteHeight = 390;
    constexpr int blackWidth = 39, blackHeight = 237;
    constexpr int quietestStrike = 5;
}

PianoKey::PianoKey (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);
}

PianoKey::~PianoKey() = default;

void PianoKey::setKeyType (int index, int type, int x, int y)
{
    keyIndex = index;
    keyType = type;

    if (type == black)
    {
        blackImage = getEmbeddedImage ("key_black.png");
        blackPressedImage = getEmbeddedImage ("key_black_pressed.png");
        setBounds (x, y, blackWidth, blackHeight);
    }
    else if (type == white)
    {
        whiteImage = getEmbeddedImage ("key_white.png");
        whitePressedImage = getEmbeddedImage ("key_white_pressed.png");
        setBounds (x, y, whiteWidth, whiteHeight);
    }
}

int PianoKey::velocityAt (int type, int y)
{
    int raw = 0;

    if (type == black)
        raw = y <= 127 ? y : 254 - y;
    else if (y <= 114)
        raw = 0;
    else if (y <= 241)
        raw = y - 114;
    else
        raw = 368 - y;

    return juce::jmax (quietestStrike, raw);
}

void PianoKey::strike (int y)
{
    // A key already down is not struck again as the pointer moves within it.
    if (pressed || y > lowestPlayableY)
        return;

    velocity = velocityAt (keyType, y);
    // Kept so release() silences this very note: index 4 at octave 3 sounds note 40 even if the
    // octave is changed before release.
    soundingNote = keyIndex + 12 * model->keyboardOctave;
    model->sendNoteOn (model->keyboardChannel, soundingNote, velocity);
    pressed = true;
    startTimer (repaintDelayMs);
}

void PianoKey::release()
{
    if (! pressed)
        return;

    model->sendNoteOff (model->keyboardChannel, soundingNote);
    setReleased();
}

void PianoKey::markReleased()
{
    if (pressed)
        setReleased();
}

void PianoKey::setReleased()
{
    velocity = 0;
    pressed = false;
    startTimer (repaintDelayMs);
}

bool PianoKey::playsByPassing() const
{
    // Either model flag being non-zero makes mouse moves strike keys and mouse exits release them.
    return model->keyboardHover != 0 || model->keyboardHeld != 0;
}

void PianoKey::mouseMove (const juce::MouseEvent& event)
{
    if (playsByPassing())
        strike (event.y);
}

void PianoKey::mouseExit (const juce::MouseEvent&)
{
    if (playsByPassing())
        release();
}

void PianoKey::mouseDown (const juce::MouseEvent& event)
{
    strike (event.y);

    // Only without hover mode does a press raise keyboardHeld; with hover on, the flag is left
    // alone.
    if (model->keyboardHover == 0)
        model->keyboardHeld = 1;
}

void PianoKey::mouseUp (const juce::MouseEvent&)
{
    if (model->keyboardHover == 0)
        model->keyboardHeld = 0;

    release();
}

void PianoKey::paint (juce::Graphics& g)
{
    const auto& image = keyType == black ? (pressed ? blackPressedImage : blackImage)
                                         : (pressed ? whitePressedImage : whiteImage);
    g.drawImageAt (image, 0, 0);
    // Records what is on screen so the timer can tell whether a repaint is still due.
    drawnPressed = pressed;
}

void PianoKey::timerCallback()
{
    // Stopped at once, so each start is a single 40 ms delay.
    stopTimer();

    if (pressed != drawnPressed)
        repaint();
}
