#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class OrbBut;
class orbbutListener;

// What every text entry of the application does with its keys and focus:
// Enter answers as its OK button, Escape as its Cancel button, and a box
// that opens for typing takes the keyboard at once.
namespace TextEntryKeys
{
    // The answer reaches the listener after the key's own handling, so that
    // a listener may delete the box and its editor.
    void answerWithButtons (juce::TextEditor& editor, OrbBut& okButton, int okId, OrbBut& cancelButton, int cancelId,
                            orbbutListener& listener);

    // Gives the editor the keyboard now when it is on screen, else as soon
    // as the message loop has put it there.
    void takeKeyboard (juce::TextEditor& editor);
}
