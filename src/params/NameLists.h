#pragma once

#include <juce_core/juce_core.h>

// The name lists of controllers, control sources, destinations, bank modes,
// curves and fades. Each converter gives the name of one stored code, or the
// stated fall-back for a code its list does not name; none keeps any state.

juce::String formatControllerName (int value);            // "MIDI " + value below 128, empty from 182
juce::String formatControlSourceName (int value);         // "MIDI " + value below 128, empty 133-251 and from 256
juce::String formatPrePostChoice (int value);
juce::String formatMuteState (int value);
juce::String formatMidiDestination (int value);
juce::String formatBankMode (int value);
juce::String formatFadeMode (int value);
juce::String formatCurveName (int value);
juce::String formatChannelDestination (int value);
juce::String formatChannelDestinationShort (int value);
