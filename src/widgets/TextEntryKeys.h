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

    // For a box that holds a value rather than answering a dialog: Enter keeps
    // what was typed, as leaving the box does, and Escape puts back what the
    // box held before the edit. Both end the edit by handing the keyboard on.
    void keepOrRestore (juce::TextEditor& editor);

    // Shows a value that no one is editing, so that Escape returns to it.
    void showValue (juce::TextEditor& editor, const juce::String& text);
}
