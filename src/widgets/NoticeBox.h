#pragma once

#include "widgets/OverlayBox.h"

// A message the user only acknowledges: a box over the whole of a page with
// OK alone, since there is nothing to cancel. Holds at most one box; a new
// message replaces the one shown.
class NoticeBox
{
public:
    // Shows the text over the whole of the page.
    void show (juce::Component& page, const juce::String& text)   { overlay.show (page, text, {}); }
    void close()                                                   { overlay.close(); }

    // The box shown, or nullptr.
    Message_Box* getBox() const noexcept { return overlay.getBox(); }

private:
    OverlayBox overlay;
};
