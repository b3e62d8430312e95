#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// One key of the on-screen keyboard. It plays key index + 12 x the model's
// keyboard octave on the keyboard channel, with a velocity taken from the
// height of the strike, and releases the note it struck. With touch mode on
// the pointer plays a key by passing over it; otherwise a key sounds from
// mouse-down to mouse-up. The picture follows through a 40 ms one-shot timer.
class PianoKey : public juce::Component,
                 public juce::ChangeBroadcaster,
                 public juce::Timer
{
public:
    enum KeyType
    {
        white = 0,
        black = 1
    };

    explicit PianoKey (MidiCntrState* model);
    ~PianoKey() override;

    void setKeyType (int index, int type, int x, int y);

    // The velocity of a strike y pixels below the top of a key of this type.
    static int velocityAt (int type, int y);

    // Plays the key's note unless it is already pressed or y lies below 370.
    void strike (int y);
    // Sends the note-off of the struck note, if the key is pressed.
    void release();
    // Marks the key released without sending anything: the panel has already
    // silenced every note.
    void markReleased();

    bool isPressed() const noexcept        { return pressed; }
    int getKeyIndex() const noexcept       { return keyIndex; }
    int getKeyType() const noexcept        { return keyType; }
    int getVelocity() const noexcept       { return velocity; }
    bool isDrawnPressed() const noexcept   { return drawnPressed; }

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    static constexpr int repaintDelayMs = 40;
    static constexpr int lowestPlayableY = 370;

private:
    bool playsByPassing() const;
    void setReleased();

    MidiCntrState* model;
    bool drawnPressed = false;
    bool pressed = false;
    int keyIndex = 0;
    int velocity = 0;
    int soundingNote = 0;
    juce::Image blackImage, whiteImage, blackPressedImage, whitePressedImage;
    int keyType = white;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoKey)
};
