#pragma once

#include <juce_core/juce_core.h>

// The value texts of the arpeggiator, step sequencer, riffs and song sync.

// Display kinds 500-599.
juce::String formatArpeggiatorValue (int displayKind, int value);

juce::String formatRiffAssignment (int value);   // kinds 519 (above 2) and 520
juce::String formatSequenceSlot (int value);     // kind 355
juce::String formatSyncMode (int value);         // kind 357
juce::String formatZoneAssignment (int value);   // kind 386
