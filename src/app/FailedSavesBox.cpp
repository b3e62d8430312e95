#include "app/FailedSavesBox.h"

#include "widgets/OrbBut.h"

#include <utility>

namespace
{
    constexpr int buttonWidth = 120;
    constexpr int buttonGap = 20;
}

FailedSavesBox::~FailedSavesBox()
{
    cancelPendingUpdate();
    close();
}

void FailedSavesBox::show (juce::Component& page, const juce::Array<FailedWrite>& failedWrites)
{
    close();
    answer = Answer::none;
    failures = failedWrites;
    box = std::make_unique<Message_Box> (AtomicFileWriter::describeFailedWrites (failures), 0,
                                         page.getWidth(), page.getHeight());

    // The answers are longer than the usual OK and CANCEL: wider buttons, the same row.
    auto& quitAnyway = box->getCancelButton();
    auto& tryAgain = box->getOkButton();
    const auto left = (page.getWidth() - 2 * buttonWidth - buttonGap) / 2;
    quitAnyway.setText ("QUIT ANYWAY");
    tryAgain.setText ("TRY AGAIN");
    quitAnyway.setArea (left, quitAnyway.getY(), buttonWidth, quitAnyway.getHeight());
    tryAgain.setArea (left + buttonWidth + buttonGap, tryAgain.getY(), buttonWidth, tryAgain.getHeight());

    box->addListener (this);
    page.addAndMakeVisible (*box);
    box->setAlwaysOnTop (true);
    box->toFront (false);
}

void FailedSavesBox::close()
{
    box.reset();
    failures.clear();
}

bool FailedSavesBox::answerQuitAnyway()
{
    if (box == nullptr || answer == Answer::quitAnyway)
        return false;

    answerLater (Answer::quitAnyway);
    return true;
}

void FailedSavesBox::answerLater (Answer given)
{
    answer = given;

    if (box != nullptr)
        box->setVisible (false);

    triggerAsyncUpdate();
}

void FailedSavesBox::handleAsyncUpdate()
{
    close();
    const auto given = std::exchange (answer, Answer::none);
    const auto& reply = given == Answer::tryAgain ? onTryAgain : onQuitAnyway;

    if (given != Answer::none && reply != nullptr)
        reply();
}
