#pragma once

#include <juce_core/juce_core.h>

// The name of a program category (byte 30 of a program); a value without a
// name comes back as its decimal number.
juce::String getProgramCategoryName (int category);
