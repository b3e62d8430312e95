#pragma once

#include "widgets/EventCode.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

class MidiCntrState;

// What the COMMON, MIX, MULTI FX, RIBBON and RIFF pages do alike: make a
// bound control from one row of their tables, give a name field its dark box,
// paint the textured page, its titles and the labels the page draws, and take
// a control's queued words.
namespace SetupPageControls
{
    // One row of a page's control table.
    struct ControlEntry
    {
        const char* label;
        int type;
        int x, y, w, h;
        int group, field;
        int a, c, d, e; // the send address; b is the zone
        int minimum, maximum, start;
        int displayKind;
        bool pageDrawsLabel; // the label-above flag: the page writes the label, not the control
    };

    // Creates the control, adds it to the page as a hidden child, appends it
    // to the array and lays it out; the listener (if any) hears it.
    TesCont& addControl (juce::Component& page, MidiCntrState* model, juce::OwnedArray<TesCont>& array,
                         const ControlEntry& item, juce::ChangeListener* listener);

    // The look of a program, chain or song name field: the 181 x 22 dark box,
    // white bold centred text.
    void styleAsNameBox (TesCont& control);

    // The dark textured ground of every setup page.
    void paintGround (juce::Graphics& g, MidiCntrState& model, int width, int height);

    // A page title: "Arial" bold 14, light grey, left-justified.
    void drawTitle (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box, float scale);

    // The label of a control whose label-above flag is set, centred in a
    // 200 x 12 box `above` pixels over it. Sets no font or colour.
    void drawLabelAbove (juce::Graphics& g, const TesCont& control, int above = 16);

    // Plain "Arial" of the given height, in the controls' label colour.
    void useLabelFont (juce::Graphics& g, float height);

    inline int eventType (EventCode event) noexcept
    {
        return (int) ((event >> 48) & 0xffff);
    }

    constexpr int passUpEvent = 0x12;

    // Takes the control's queued words from the oldest on: each value change
    // calls onValueChange; the first 0x12 or 0x13 word ends the walk and is
    // returned. The control's queue is empty afterwards.
    std::optional<EventCode> takeEvents (TesCont& control, const std::function<void()>& onValueChange = {});

    // Appends a word that takeEvents returned to the page's queue and sends
    // the page's change message; whether it asks for the value-entry panel
    // (0x13), so that the page records which control asked.
    bool passUp (const std::optional<EventCode>& request, juce::Array<EventCode>& pageEvents,
                 juce::ChangeBroadcaster& page);

    // Moves a control to x, keeping its y and size.
    inline void moveToX (juce::Component& control, int x)
    {
        control.setTopLeftPosition (x, control.getY());
    }

    // Where pages park the controls they do not show.
    constexpr int parkedX = -200;
} // namespace SetupPageControls
