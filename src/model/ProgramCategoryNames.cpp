/*
 * Maps category numbers 0-14 to fixed display names, and any other number, negative ones included,
 * to its decimal text.
 */
#include "model/ProgramCategoryNames.h"

namespace
{
    const char* const categoryNames[] = {
        "-----------", "PIANO", "E. PIANO", "CLAV", "ORGAN", "STRINGS", "PAD", "SYNTH",
        "BRASS / WIND", "ENSEMBLE", "HYBRID", "GUITAR / BASS", "DRUM / PERC", "MISC", "FM",
    };

    constexpr int fmCategory = 14;

    juce::String nameUpTo (int category, int lastNamed)
    {
        // lastNamed bounds the table: 14 gives "FM", while 15 gives "15" and -1 gives "-1".
        if (category >= 0 && category <= lastNamed)
            return categoryNames[category];

        return juce::String (category);
    }
}

juce::String getProgramCategoryName (int category)
{
    return nameUpTo (category, fmCategory);
}
