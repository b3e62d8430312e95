#pragma once

#include "library/AtomicFileWriter.h"
#include "widgets/Message_Box.h"

#include <functional>
#include <memory>

// The question quit asks when user files could not be written: the box names
// each file with the reason and offers TRY AGAIN or QUIT ANYWAY. The answer
// is told after the box has closed, so the clicked button outlives its click.
class FailedSavesBox : private MSGBListener,
                       private juce::AsyncUpdater
{
public:
    FailedSavesBox() = default;
    ~FailedSavesBox() override;

    std::function<void()> onTryAgain;
    std::function<void()> onQuitAnyway;

    // Shows the question over the whole of the page (replacing one shown).
    void show (juce::Component& page, const juce::Array<FailedWrite>& failures);
    void close();

    // Answers for the user, as a click on QUIT ANYWAY would (replacing an
    // answer not yet told). False when there is no box or QUIT ANYWAY was
    // already the answer.
    bool answerQuitAnyway();

    // The files the box names.
    const juce::Array<FailedWrite>& getFailures() const noexcept { return failures; }

    Message_Box* getBox() const noexcept { return box.get(); }

private:
    enum class Answer { none, tryAgain, quitAnyway };

    void okClicked (Message_Box*, int) override      { answerLater (Answer::tryAgain); }
    void cancelClicked (Message_Box*, int) override  { answerLater (Answer::quitAnyway); }
    void timedOut (Message_Box*, int) override       {}
    void handleAsyncUpdate() override;
    void answerLater (Answer answer);

    std::unique_ptr<Message_Box> box;
    juce::Array<FailedWrite> failures;
    Answer answer = Answer::none;

    JUCE_DECLARE_NON_COPYABLE (FailedSavesBox)
};
