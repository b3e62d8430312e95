/*
 * Plays notes on the model's keyboard channel from the computer keyboard. keyPressed turns each
 * key code into a lower-case character for handleKey, where twelve letters play semitones above
 * baseNote and i, u, o, p and space change the velocity or octave or silence everything. noteFlags
 * records which notes are sounding: keyStateChanged sends the note-off when a note key is let go,
 * and octave changes and focus loss first release whatever is still flagged. Each action puts a
 * short message in statusText, which the timer later clears.
 */
#include "performance/KeyPlayClass.h"

#include "model/MidiCntrState.h"
#include "params/ScaleText.h"

namespace
{
    // The note keys, semitone 0 (Z) to 11 (M).
    constexpr char noteKeys[] = "zsxdcvgbhnjm";
    constexpr int numNoteKeys = 12;
    // Compared with the shifted key code: the space key's code 32 plus 32 is 64, the same value.
    constexpr int spaceCode = ' ' + 32;
}

KeyPlayClass::KeyPlayClass (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setWantsKeyboardFocus (true);
    setSize (10, 10);
}

KeyPlayClass::~KeyPlayClass()
{
    stopTimer();
}

int KeyPlayClass::getChannel() const noexcept
{
    return model != nullptr ? model->keyboardChannel : 1;
}

bool KeyPlayClass::isNoteFlagged (int note) const noexcept
{
    return juce::isPositiveAndBelow (note, 128) && noteFlags[(size_t) note] != 0;
}

//==============================================================================
bool KeyPlayClass::keyPressed (const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();

    // Arrow keys and F5/F6 are reported as handled without doing anything.
    for (auto ignored : { juce::KeyPress::upKey, juce::KeyPress::downKey, juce::KeyPress::leftKey,
                          juce::KeyPress::rightKey, juce::KeyPress::F5Key, juce::KeyPress::F6Key })
        if (code == ignored)
            return true;

    if (code > 255 || code < 0)
        return false;

    // Adding 32 turns an upper-case letter code into its lower-case character, for example 'Z'
    // (90) into 'z' (122).
    return handleKey (code + 32);
}

bool KeyPlayClass::handleKey (int code)
{
    for (int k = 0; k < numNoteKeys; ++k)
    {
        if (code == noteKeys[k])
        {
            playKey (k);
            return true;
        }
    }

    switch (code)
    {
        case 'i':
            // Raising is refused from 122 up, so one step can take velocity to at most 126.
            if (velocity < 122)
                velocity += 5;

            setStatus ("Note Velocity: " + juce::String (velocity));
            return true;

        case 'u':
            if (velocity >= 5)
                velocity -= 5;

            setStatus ("Note Velocity: " + juce::String (velocity));
            return true;

        case 'o':
            if (baseNote >= 1)
                changeOctave (-12);

            // The octave shown is baseNote / 12 - 2, so a baseNote of 48 reads as Octave 2.
            setStatus ("Octave " + juce::String (baseNote / 12 - 2));
            return true;

        case 'p':
            if (baseNote < 115)
                changeOctave (12);

            setStatus ("Octave " + juce::String (baseNote / 12 - 2));
            return true;

        case spaceCode:
            allNotesOff();
            setStatus ("All Notes OFF");
            return true;

        default:
            return false;
    }
}

void KeyPlayClass::playKey (int semitone)
{
    const auto note = baseNote + semitone;

    // A note that is already flagged is not struck again, so auto-repeat of a held key sends no
    // second note-on; notes past 127 are dropped.
    if (note > 127 || note < 0 || noteFlags[(size_t) note] != 0)
        return;

    noteFlags[(size_t) note] = 1;

    if (model != nullptr)
        model->sendNoteOn (getChannel(), note, velocity);

    // The key is named as every note of the application: note 60 is C4.
    setStatus ("Play Chn: " + juce::String (getChannel()) + " Key: " + formatNoteName (note)
               + " Vel: " + juce::String (velocity));
}

bool KeyPlayClass::keyStateChanged (bool)
{
    for (int k = 0; k < numNoteKeys; ++k)
    {
        const auto lower = (int) noteKeys[k];
        const auto note = baseNote + k;

        // Skips any key still held in either case and any note that is not flagged; the first
        // released note found gets its note-off, which ends the scan.
        if (isKeyDown (lower - 32) || isKeyDown (lower)
            || ! isNoteFlagged (note))
            continue;

        noteFlags[(size_t) note] = 0;

        if (model != nullptr)
            model->sendNoteOff (getChannel(), note);

        return true;
    }

    return false;
}

void KeyPlayClass::changeOctave (int step)
{
    // Flags are tied to baseNote + semitone, so notes are released before the shift; otherwise
    // keyStateChanged would no longer find them.
    releaseSoundingNotes();
    baseNote += step;
}

void KeyPlayClass::releaseSoundingNotes()
{
    for (int note = 0; note < 128; ++note)
    {
        if (noteFlags[(size_t) note] == 0)
            continue;

        noteFlags[(size_t) note] = 0;

        if (model != nullptr)
            model->sendNoteOff (getChannel(), note);
    }
}

void KeyPlayClass::allNotesOff()
{
    for (int note = 0; note < 128; ++note)
    {
        // Unlike releaseSoundingNotes, this clears the flag and sends a note-off for all 128
        // notes, whether flagged or not.
        noteFlags[(size_t) note] = 0;

        if (model != nullptr)
            model->sendNoteOff (getChannel(), note);
    }
}

void KeyPlayClass::focusLost (FocusChangeType)
{
    // Keys let go while another component has focus would leave notes sounding, so everything
    // still flagged is released now.
    releaseSoundingNotes();
}

//==============================================================================
void KeyPlayClass::setStatus (const juce::String& text)
{
    statusText = text;
    repaint();
    // Each status restarts the timer, so the text stays for statusMilliseconds after the latest
    // message.
    startTimer (statusMilliseconds);
}

void KeyPlayClass::timerCallback()
{
    stopTimer();
    statusText.clear();
    repaint();
}

void KeyPlayClass::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText (statusText, 0, 0, 400, 20, juce::Justification::centredLeft, true);
}
