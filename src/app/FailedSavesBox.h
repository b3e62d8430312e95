#pragma once

#include "library/AtomicFileWriter.h"
#include "widgets/OverlayBox.h"

#include <functional>

// The question quit asks when user files could not be written: the box names
// each file with the reason and offers TRY AGAIN or QUIT ANYWAY. The answer
// is told after the box has closed, so the clicked button outlives its click.
class FailedSavesBox
{
public:
    FailedSavesBox();

    std::function<void()> onTryAgain;
    std::function<void()> onQuitAnyway;

    // Shows the question over the whole of the page (replacing one shown).
    void show (juce::Component& page, const juce::Array<FailedWrite>& failures);
    void close()                                       { overlay.close(); }

    // Answers for the user, as a click on QUIT ANYWAY would (replacing an
    // answer not yet told). False when there is no box or QUIT ANYWAY was
    // already the answer.
    bool answerQuitAnyway()                            { return overlay.answerCancel(); }

    // The files the box shown last names.
    const juce::Array<FailedWrite>& getFailures() const noexcept { return failures; }

    Message_Box* getBox() const noexcept               { return overlay.getBox(); }

private:
    static void tell (std::function<void()> answer);

    OverlayBox overlay;
    juce::Array<FailedWrite> failures;
};
