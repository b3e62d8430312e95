/*
 * Shows one acknowledgement box over a page and removes it. show first drops any earlier box.
 * closeLater hides the box at once and requests an asynchronous update.
 */
#include "widgets/NoticeBox.h"

NoticeBox::~NoticeBox()
{
    cancelPendingUpdate();
    close();
}

void NoticeBox::show (juce::Component& page, const juce::String& text)
{
    close();
    box = std::make_unique<Message_Box> (text, 0, page.getWidth(), page.getHeight());
    box->addListener (this);
    page.addAndMakeVisible (*box);
    box->setAlwaysOnTop (true);
    box->toFront (false);
}

void NoticeBox::close()
{
    box.reset();
}

void NoticeBox::closeLater()
{
    if (box != nullptr)
        box->setVisible (false);

    triggerAsyncUpdate();
}
