#pragma once

#include <juce_core/juce_core.h>

// The short name of a channel parameter by its name code (200-217); every other
// code gives "Index " followed by the code.
juce::String getChannelParameterName (int nameKey);

// The name of a global parameter by its name code (400-410); the empty text for
// every other code.
juce::String getGlobalParameterName (int nameKey);
