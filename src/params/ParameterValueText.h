#pragma once

#include <juce_core/juce_core.h>

class NV3Class;

// Writes into out the text that the screens show for a value of the given
// display kind: a plain number, a number with its unit, an entry of a name
// list, a point on one of the instrument's scales, or (kinds 2001 and above)
// the number and name of a stored object read from the store's banks. No value
// is clamped; a value a list does not name gives that list's fall-back. Keeps
// no state and builds nothing.
void formatParameterValue (juce::String& out, const NV3Class& store, int displayKind, int value);
