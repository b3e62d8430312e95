#pragma once

#include <juce_core/juce_core.h>

// The 64-bit event word that controls, grids, pickers and pages queue for
// their owners: bits 48-63 type, 32-47 auxiliary number, 20-31 a 12-bit
// number, 16-19 MIDI channel, 0-15 a signed 16-bit value.
using EventCode = juce::uint64;
