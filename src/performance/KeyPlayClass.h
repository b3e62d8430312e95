#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class MidiCntrState;

// Plays the instrument from the computer keyboard while it has the focus:
// Z S X D C V G B H N J M one octave from the base note, U and I the velocity,
// O and P the octave, space all notes off. Each action shows a status text
// for 750 ms. Notes still sounding are released when the octave changes and
// when the strip loses the focus, so no note is left hanging.
class KeyPlayClass : public juce::Component,
                     public juce::Timer
{
public:
    explicit KeyPlayClass (MidiCntrState* model);
    ~KeyPlayClass() override;

    // Acts on a character code (a lower-case letter, or 64 for the space
    // bar); false when the code has no action.
    bool handleKey (int code);

    // Plays base note + semitone on the keyboard channel, once per key press.
    void playKey (int semitone);

    int getVelocity() const noexcept               { return velocity; }
    int getBaseNote() const noexcept               { return baseNote; }
    const juce::String& getStatusText() const noexcept { return statusText; }
    bool isNoteFlagged (int note) const noexcept;

    // Whether a key (by key code) is held down now; the framework's query by
    // default, replaceable where no keyboard can be asked.
    std::function<bool (int keyCode)> isKeyDown = [] (int keyCode) { return juce::KeyPress::isKeyCurrentlyDown (keyCode); };

    juce::Colour backgroundColour { 0xff0a0a0a };
    juce::Colour textColour { 0xffffffff };

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    bool keyStateChanged (bool isKeyDown) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override {}
    void focusLost (FocusChangeType cause) override;
    void resized() override {}
    void timerCallback() override;

    static constexpr int statusMilliseconds = 750;

private:
    int getChannel() const noexcept;
    void setStatus (const juce::String& text);
    void changeOctave (int step);
    void releaseSoundingNotes();
    void allNotesOff();

    MidiCntrState* model;
    int velocity = 100;
    int baseNote = 36;
    juce::String statusText;
    juce::MemoryBlock noteFlags { 128, true };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPlayClass)
};
