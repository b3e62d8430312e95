#pragma once

#include "library/LibBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The overlay through which the library asks for a name or an answer: a
// prompt, a one-line entry field and up to three buttons (Cancel, OK and NO
// by default). A click reports (inputId, buttonId) to its listeners and
// leaves the overlay as it is; the owner hides it.
class TextInputCont : public juce::Component,
                      public LibButListener,
                      public juce::ChangeBroadcaster
{
public:
    enum ButtonIds
    {
        noId = 1200,
        okId = 1201,
        cancelId = 1202
    };

    TextInputCont();
    ~TextInputCont() override;

    void addListener (textmsgListener* listener)  { listeners.add (listener); }

    // Prepares one question: a button whose text is empty is hidden and keeps
    // its old caption. The owner places, shows and focuses the overlay.
    void show (const juce::String& prompt, const juce::String& text, const juce::String& cancelText,
               const juce::String& okText, const juce::String& noText, int inputId);

    juce::TextEditor& getEntry() noexcept   { return entry; }
    juce::Label& getPrompt() noexcept       { return prompt; }
    LibBut& getOkButton() noexcept          { return okButton; }
    LibBut& getCancelButton() noexcept      { return cancelButton; }
    LibBut& getNoButton() noexcept          { return noButton; }
    int getInputId() const noexcept         { return inputId; }

    void libButtonClicked (LibBut* button, int buttonId) override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    static void setButton (LibBut& button, const juce::String& caption);
    void answerByKey (LibBut& button, int buttonId);

    OrbListenerList<textmsgListener> listeners;
    juce::Colour background { 0xff191919 };
    int inputId = 0;
    LibBut okButton { "OK", okId };
    LibBut cancelButton { "Cancel", cancelId };
    LibBut noButton { "NO", noId };
    juce::TextEditor entry;
    juce::Label prompt;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextInputCont)
};
