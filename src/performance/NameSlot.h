#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

// One slot of the mixer: in the header (mode 0) a channel's program with its
// number, its name on two lines and its category picture; at the bottom of a
// strip (mode 1) the program's category name. A click queues a request to
// open the program list for the slot's channel and sends a change message.
class NameSlot : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    enum Mode { programSlot = 0, categorySlot = 1 };

    NameSlot (int mode, int channel);
    ~NameSlot() override;

    // Splits a program name into the two name lines; the caller repaints.
    void setProgramName (const juce::String& name);

    // The cell index (column x 128 + row) of the picture sheet for a
    // category and variant.
    static int pictureCell (int category, int variant) noexcept;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    // Written by the page, then the slot is repainted.
    int channel = 0;
    juce::String categoryText { "Piano" };
    juce::String programText { "BS1:0001" };
    juce::uint8 category = 0, variant = 0;

    juce::Array<EventCode> requests;
    juce::String nameLine1, nameLine2;

    int getMode() const noexcept        { return mode; }
    // The category slot's font: its usual size, or a little smaller for a
    // category too wide for the slot at that size.
    juce::Font getCategoryFont() const;
    bool isPressed() const noexcept     { return pressed; }

    static constexpr int openProgramListNumber = 11;

private:
    void paintProgramSlot (juce::Graphics& g);
    void paintCategorySlot (juce::Graphics& g);

    const int mode;
    bool pressed = false;
    juce::Image categoryFace, programFace, pictureSheet;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameSlot)
};
