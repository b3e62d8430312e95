#pragma once

#include <juce_core/juce_core.h>

class NV3Class;

// The text of a value that is the id of a stored object (display kinds 2001 and
// above): its number and the name of its record, or the name alone, read from
// the bank of the object kind that the display kind names. The record is found
// through the bank's offset table by id.
juce::String formatObjectReference (const NV3Class& store, int displayKind, int value);
