#pragma once

#include "widgets/Message_Box.h"

#include <memory>

// A message the user only acknowledges: a Message_Box over a page that
// either of its buttons closes. Holds at most one box; a new message replaces
// the one shown. The box is closed after the click has been handled, so the
// button that was clicked outlives its own report.
class NoticeBox : private MSGBListener,
                  private juce::AsyncUpdater
{
public:
    NoticeBox() = default;
    ~NoticeBox() override;

    // Shows the text over the whole of the page.
    void show (juce::Component& page, const juce::String& text);
    void close();

    // The box shown, or nullptr.
    Message_Box* getBox() const noexcept { return box.get(); }

private:
    void okClicked (Message_Box*, int) override         { closeLater(); }
    void cancelClicked (Message_Box*, int) override     { closeLater(); }
    void timedOut (Message_Box*, int) override          {}
    void handleAsyncUpdate() override                   { close(); }
    void closeLater();

    std::unique_ptr<Message_Box> box;

    JUCE_DECLARE_NON_COPYABLE (NoticeBox)
};
