#pragma once

#include "model/ProgramVptData.h"

#include <juce_core/juce_core.h>

// A name stored in raw record bytes: length bytes from offset, or from one
// byte later when the byte at offset (signed) is below 15, a leading control
// byte. Bytes 1-127 become characters; 0, 128-255 and positions outside the
// block are left out. Empty for a length below 1.
juce::String recordNameToString (const juce::MemoryBlock& block, int offset, int length);

// The name of FX entry index of a channel's program: the first control whose
// id equals the entry's control id, searched in the program list, then the
// insert, AUX 1 and AUX 2 lists, each within its count. Empty without
// entries or when no list has the id; an index outside the entries looks up id 0.
juce::String fxEntryName (const ProgramVptData& vpt, int index);
