#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TesCont;

// One row of a section's control table: what the control shows, where its
// value lives, the instrument address it sends to and how it looks.
struct ControlSpec
{
    const char* label;
    int fieldCode;
    int groupCode;
    int addressA;   // 0: the control changes only the screen
    int addressC, addressD, addressE;
    int mergeSelector;
    int minimum, maximum, startValue;
    int displayKind;
    juce::Rectangle<int> bounds;
    int controlType;
};

// A new control configured from the table row and set up at its bounds. The
// channel and the address's second part stay 0 until the owner loads it.
TesCont* makeControl (MidiCntrState& model, const ControlSpec& controlRow);

// A control for every row of a table, in order, into the owner's array, each
// shown on the owner.
void addControls (juce::Component& owner, MidiCntrState& model, const ControlSpec* rows, size_t count,
                  juce::OwnedArray<TesCont>& controls);

template <size_t count>
void addControls (juce::Component& owner, MidiCntrState& model, const ControlSpec (&rows)[count],
                  juce::OwnedArray<TesCont>& controls)
{
    addControls (owner, model, rows, count, controls);
}
