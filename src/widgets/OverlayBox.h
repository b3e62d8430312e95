#pragma once

#include "widgets/Message_Box.h"

#include <functional>
#include <memory>

// A Message_Box over the whole of a page: it takes every click on the page
// until it is answered and keeps covering the page when the page is resized.
// Holds at most one box; a new one replaces the one shown. The answer is told
// after the box has closed, so the clicked button outlives its own click.
class OverlayBox : private MSGBListener,
                   private juce::AsyncUpdater,
                   private juce::ComponentListener
{
public:
    OverlayBox() = default;
    ~OverlayBox() override;

    // The captions of the two buttons, OK on the right. With no cancel
    // caption the box has OK alone, in the middle.
    struct Buttons
    {
        juce::String ok = "OK";
        juce::String cancel;
        int width = 80;
    };

    std::function<void()> onOk;
    std::function<void()> onCancel;

    void show (juce::Component& page, const juce::String& text, const Buttons& buttons);
    void close();

    // Answers for the user, as a click on the cancel button would (replacing
    // an answer not yet told). False when no box is shown or cancel was
    // already the answer.
    bool answerCancel();

    // The box shown, or nullptr.
    Message_Box* getBox() const noexcept { return box.get(); }

private:
    enum class Answer { none, ok, cancel };

    void build();
    void okClicked (Message_Box*, int) override      { answerLater (Answer::ok); }
    void cancelClicked (Message_Box*, int) override  { answerLater (Answer::cancel); }
    void timedOut (Message_Box*, int) override       {}
    void handleAsyncUpdate() override;
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void answerLater (Answer given);
    void stopFollowingPage();

    juce::Component::SafePointer<juce::Component> page;
    juce::String text;
    Buttons buttons;
    std::unique_ptr<Message_Box> box;
    Answer answer = Answer::none;

    JUCE_DECLARE_NON_COPYABLE (OverlayBox)
};
