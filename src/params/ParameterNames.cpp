/*
 * Turns a parameter's name code into its short name: the channel codes from 200 and the global
 * codes from 400 each index a fixed list after the list's first code is subtracted. A miss gives
 * "Index " plus the code for channel codes and the empty text for global codes.
 */
#include "params/ParameterNames.h"

#include "params/ValueTextHelpers.h"

namespace
{
    constexpr int firstChannelKey = 200;
    constexpr int firstGlobalKey = 400;

    // Codes 200-217; 214 names nothing. The FX chain and output names read
    // "AUX", the two level names "Aux".
    const char* const channelParameterNames[] =
    {
        "Insert", "Insert Out", "FX Alloc", "AUX 1 FXC", "Aux 1 Level", "AUX 1 Out",
        "AUX 2 FXC", "Aux 2 Level", "AUX 2 Out", "Pan", "Level", "Program", "Solo",
        "Mute", nullptr, "Program Bank", "RFU", "Program No."
    };

    const char* const globalParameterNames[] =
    {
        "Playing Mode", "Multi", "AUX 1 Override", "AUX 1 Ovr On/Off", "AUX 1 Ovr Mod",
        "AUX 2 Override", "AUX 2 Ovr On/Off", "AUX 2 Ovr Mod", "Multi Prog No",
        "Multi Bank No", "RFU Multi"
    };
}

juce::String getChannelParameterName (int nameKey)
{
    // The subtraction is done in 64 bits so that it cannot overflow; code 214 holds nullptr in its
    // slot, so it falls through just as an out-of-range code does.
    if (const auto* name = ValueText::entry (channelParameterNames, (juce::int64) nameKey - firstChannelKey))
        return name;

    return "Index " + ValueText::decimal (nameKey);
}

juce::String getGlobalParameterName (int nameKey)
{
    // Unlike channel names, an unknown global code has no numbered fall-back.
    return ValueText::entryOrEmpty (globalParameterNames, (juce::int64) nameKey - firstGlobalKey);
}
