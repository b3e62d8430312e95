#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class KeyPlayClass;
class MidiCntrState;

// The 20-pixel band along the bottom of the main window: the connection text
// at its left, the computer-keyboard player in its middle, and the handle from
// which the closed keyboard panel is pulled up. It reports press (124), drag
// (125, with the drag position) and release (126) by change message.
class AppFoot : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    explicit AppFoot (MidiCntrState* model);
    ~AppFoot() override;

    enum MouseCode { pressCode = 124, dragCode = 125, releaseCode = 126 };

    void setStatusText (const juce::String& text);
    const juce::String& getStatusText() const noexcept   { return statusText; }

    KeyPlayClass* getKeyPlayer() const noexcept   { return keyPlayer.get(); }

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    int mouseCode = 0;
    juce::Point<int> dragPosition;

private:
    void report (int code);

    MidiCntrState* model;
    std::unique_ptr<KeyPlayClass> keyPlayer;
    juce::String statusText;
    int textX = 10, textY = 5;
    int fontSize = 10;

    static constexpr int textAreaWidth = 800;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppFoot)
};
