#pragma once

#include <juce_core/juce_core.h>

// Note names, units and the instrument's non-linear scales. Each converter turns
// one stored integer into the text the screens show; none keeps any state.

// The note of a value with its octave, unspaced ("C-1" for 0, "C4" for 60).
// A negative value that is no multiple of 12 names no note, only its octave.
juce::String formatNoteName (int value);
void formatNoteName (juce::String& out, int value);

juce::String formatKeyRate (int value);            // "5.3 Key/s"; empty above 127
juce::String formatCents (int value);              // "105 ct"; empty outside -123..123
juce::String formatFineMilliseconds (int value);   // "0.5 mS"; empty outside 0..255
juce::String formatMilliseconds (int value);       // "148 mS"; empty outside 0..255
juce::String formatSeconds (int value);            // "0.050"; empty outside 0..151
juce::String formatFrequency (int value);          // "440 Hz"; "0 Hz" outside -20..127
juce::String formatRatio (int value);              // "4.9:1", "INF"; empty outside 0..89
juce::String formatHalfDecibels (int value);       // "-47.5 dB", "OFF" for -128
juce::String formatAllOrNumber (int value);        // "ALL" for -1, else value + 1
