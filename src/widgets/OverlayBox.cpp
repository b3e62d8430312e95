/*
 * Shows a Message_Box as a child of the page, rebuilds it when the page is resized, and tells the
 * answer only from an async update after the box is gone. show closes any earlier box, then starts
 * listening to the page; close stops listening and destroys the box. A click stores the answer and
 * hides the box, and handleAsyncUpdate then closes it and calls onOk or onCancel.
 */
#include "widgets/OverlayBox.h"

#include "widgets/OrbBut.h"

#include <utility>

namespace
{
    constexpr int buttonGap = 20;
}

OverlayBox::~OverlayBox()
{
    // A pending answer is dropped first, so no reply runs for a box destroyed along with its
    // owner.
    cancelPendingUpdate();
    close();
}

void OverlayBox::show (juce::Component& pageToCover, const juce::String& message, const Buttons& captions)
{
    close();
    page = &pageToCover;
    text = message;
    buttons = captions;
    answer = Answer::none;
    pageToCover.addComponentListener (this);
    build();
}

void OverlayBox::build()
{
    // Assigning a new box destroys the old one, so a resize never leaves two boxes on the page.
    box = std::make_unique<Message_Box> (text, 0, page->getWidth(), page->getHeight());

    auto& ok = box->getOkButton();
    auto& cancel = box->getCancelButton();
    const auto hasCancel = buttons.cancel.isNotEmpty();
    const auto rowWidth = hasCancel ? 2 * buttons.width + buttonGap : buttons.width;
    // Example: width 80 with a cancel caption on a 400-wide page gives a row of 180, left 110,
    // cancel at x 110 and OK at x 210.
    const auto left = (page->getWidth() - rowWidth) / 2;

    ok.setText (buttons.ok);
    ok.setArea (hasCancel ? left + buttons.width + buttonGap : left, ok.getY(), buttons.width, ok.getHeight());
    cancel.setText (buttons.cancel);
    cancel.setArea (left, cancel.getY(), buttons.width, cancel.getHeight());
    cancel.setVisible (hasCancel);

    box->addListener (this);
    page->addAndMakeVisible (*box);
    box->setAlwaysOnTop (true);
    box->toFront (false);
}

void OverlayBox::close()
{
    stopFollowingPage();
    box.reset();
}

void OverlayBox::stopFollowingPage()
{
    if (page != nullptr)
        page->removeComponentListener (this);

    page = nullptr;
}

void OverlayBox::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    // The box lays out its text and buttons for one size: a new one for the new size.
    if (wasResized && box != nullptr && box->isVisible() && page != nullptr)
        build();
}

bool OverlayBox::answerCancel()
{
    if (box == nullptr || answer == Answer::cancel)
        return false;

    answerLater (Answer::cancel);
    return true;
}

void OverlayBox::answerLater (Answer given)
{
    answer = given;

    if (box != nullptr)
        box->setVisible (false);

    triggerAsyncUpdate();
}

void OverlayBox::handleAsyncUpdate()
{
    close();
    // The answer is reset before the reply runs, so a reply that shows a new box starts from no
    // answer.
    const auto given = std::exchange (answer, Answer::none);
    // A copy: the reply may show the box again with new answers.
    const auto reply = given == Answer::ok ? onOk : onCancel;

    if (given != Answer::none && reply != nullptr)
        reply();
}
