#pragma once

#include <juce_core/juce_core.h>

// The byte the instrument stores for a one-character string: printable ASCII
// (20-7E hexadecimal) as itself, anything else as a space, so that no byte of 80
// or more ever reaches a system-exclusive message.
int getInstrumentCharCode (const juce::String& character);
