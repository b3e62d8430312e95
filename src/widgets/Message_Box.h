#pragma once

#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The confirmation overlay: darkens the page it covers, shows its text (one
// line, or several stacked above that line) with "CANCEL" and "OK" below it and reports the answer, or the expiry
// of the timer its owner started, with the owner's context number. It never
// closes itself: the owner removes and deletes it in its handler.
class Message_Box : public juce::Component,
                    public orbbutListener,
                    public juce::Timer
{
public:
    Message_Box (const juce::String& message, int context, int width, int height);
    ~Message_Box() override;

    void addListener (MSGBListener* listener);

    int getContext() const noexcept     { return context; }
    // The box may go on to another question or notice: its answers then
    // carry the new context.
    void setContext (int newContext) noexcept { context = newContext; }
    int getTextY() const noexcept       { return textY; }
    // Where the message's lines go: its last line ends where a one-line
    // message would; a message too tall for the space above the buttons gets
    // closer lines, so its first line stays on the box.
    juce::Rectangle<int> getTextArea() const;
    OrbBut& getOkButton() noexcept      { return *okButton; }
    OrbBut& getCancelButton() noexcept  { return *cancelButton; }

    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void timerCallback() override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    // The text shown; the owner may replace it and repaint.
    juce::String message;

private:
    std::unique_ptr<OrbBut> makeButton (const juce::String& caption, int x, int y);

    OrbListenerList<MSGBListener> listeners;
    int context;
    const int textY;
    std::unique_ptr<OrbBut> okButton, cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Message_Box)
};
