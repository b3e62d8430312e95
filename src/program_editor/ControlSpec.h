#pragma once

#include <juce_graphics/juce_graphics.h>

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
TesCont* makeControl (MidiCntrState& model, const ControlSpec& spec);
