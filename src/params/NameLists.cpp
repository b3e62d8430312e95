/*
 * Turns stored codes into display names by looking them up in fixed lists indexed from 0, or from
 * 252 for the combined control sources. The controller and control-source converters first map the
 * sentinel -1 to a fixed word. They then give a code with no name of its own "MIDI " plus the
 * number, but only below 128. The two channel-destination converters decode one code range into
 * local-and-MIDI channels, MIDI-only channels and two "Any" choices, and differ only in suffix
 * length and in how they treat negative codes.
 */
#include "params/NameLists.h"

#include "params/ValueTextHelpers.h"

using namespace ValueText;

namespace
{
    // MIDI controllers 0-127, then the instrument's function codes 128-181.
    // nullptr marks a controller without a name of its own.
    const char* const controllerNames[] =
    {
        "Bank", "Mod Wheel", "Breath", nullptr, "Foot", "Port Time", "Data", "Volume",               //   0-7
        "Balance", nullptr, "Pan", "Expression", nullptr, nullptr, nullptr, nullptr,                 //   8-15
        "Control A", "Control B", "Control C", "Control D", nullptr, nullptr, nullptr, nullptr,      //  16-23
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                      //  24-31
        "Bank MSB", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                   //  32-39
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                      //  40-47
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                      //  48-55
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                      //  56-63
        "Sustain", nullptr, "Sostenut", "Soft Ped", "Legato Sw", "Freeze", nullptr, nullptr,         //  64-71
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                      //  72-79
        nullptr, nullptr, nullptr, nullptr, "Portamento", nullptr, nullptr, nullptr,                 //  80-87
        nullptr, nullptr, nullptr, "GM Reverb", nullptr, "GM Chorus", nullptr, nullptr,              //  88-95
        "Data Incr", "Data Decr", "NRegParL", "NRegParM", "RegParL", "RegParM", nullptr, nullptr,    //  96-103
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                      // 104-111
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                      // 112-119
        "Sound OFF", "Rst Cntrs", "Local", "Notes OFF", "Poly", "Omni", "Mono ON", "Mono OFF",       // 120-127
        "Pitch", "Pitch Rev", "Pitch Up", "Pitch Down", "Pressure", "Tempo", "Key Num", "Key Vel",   // 128-135
        "Prog Incr", "Prog Decr", "Prog Goto", "Multi Incr", "Multi Decr", "Multi GoTo", "Start",    // 136-142
        "Stop", "Continue", "Transp Up", "Transp Down", "Arp ON", "Unused", "Mute Zn",               // 143-149
        "Arp Order", "Arp Beats", "Arp Shift", "Arp Limit", "Arp Lmt Op", "Arp Vel", "Arp Dur",      // 150-156
        "Latch", "Latch 2", "Arp Gliss", "Sus Latch", "Panic", "Solo Zone",                          // 157-162
        "Unused", "Unused", "Unused", "Unused", "Unused",                                            // 163-167
        "Tap Tempo", "TW7 Mutes", "-Arp Shift", "Shift Patt", "Shift Bank", "Vel Patt",              // 168-173
        "Vel Bank", "Vel Fixed", "Shift Key Num", "Shift Key", "Shift Key Num+Vel", "Favorites",     // 174-179
        "ChInt", "ChIntKey"                                                                          // 180-181
    };

    // Modulation sources 0-132; nullptr marks a MIDI controller without a name
    // of its own. The irregular spellings are the instrument's.
    const char* const controlSourceNames[] =
    {
        "OFF", "Mod Wheel", "Breath", nullptr, "Foot", "Port Time", "Data", "Volume",               //   0-7
        "Balance", nullptr, "Pan", "Expression", nullptr, nullptr, nullptr, nullptr,                //   8-15
        "Control A", "Control B", "Control C", "Control D", nullptr, nullptr, nullptr, nullptr,     //  16-23
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                     //  24-31
        "Chan St", "MPress", "BMPRESS", "PWheel", "Bi-Mw1", "AbsPw1", nullptr, nullptr,             //  32-39
        nullptr, nullptr, nullptr, "Vol Ctl", "Bal Ctl", "Pan Ctl", "Chan Cnt", "A Clk4",           //  40-47
        "~AClk4", "BClk4", "~BCkl4", "A CLk2", "~A Ckl2", "BCkl2", "~BCkl2", "Tempo",               //  48-55
        "AClock", "~A Clk", "BClock", "~ Bckl", "GPhase1", "GPhase2", "GRand1", "GRand2",           //  56-63
        "Sustain", "Port Sw", "Sos Ped", "Soft Ped", "Legato Sw", "Frez Pd", nullptr, nullptr,      //  64-71
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                     //  72-79
        "Control E", "Control F", "Control G", "Control H", nullptr, nullptr, nullptr, nullptr,     //  80-87
        nullptr, nullptr, nullptr, "FX Depth", nullptr, nullptr, nullptr, nullptr,                  //  88-95
        "Note St", "Key St", "Key Num", "BKeyNum", "Attvel", "InvAVel", "PPress", "BPPress",        //  96-103
        "RelVel", "B-AVel", "VTrig1", "VTrig2", "RandV1", "RandV2", "ASR1", "ASR2",                 // 104-111
        "FUN1", "FUN2", "LFO1", "LFO1PH", "LFO2", "Data+MP", "FUN 3", "FUN 4",                      // 112-119
        "AMPENV", "ENV2", "ENV3", "Loop St", "PB Rate", "Atk State", "Rel Stat", "ON",              // 120-127
        "-ON", "GKeyNum", "GAttVel", "GLowKey", "GHiKey"                                            // 128-132
    };

    // These asserts tie each list's length to its code range, so adding or dropping one entry
    // stops the build instead of shifting every later name by one code.
    static_assert (std::size (controllerNames) == 182, "controllers 0-181");
    static_assert (std::size (controlSourceNames) == 133, "control sources 0-132");

    // Codes 252-255 lie past the 133-entry source list, so they index this separate list after
    // subtracting 252; for example, 253 gives "MPrs+MW".
    constexpr int firstCombinedSource = 252;
    const char* const combinedSourceNames[] = { "Roll Off", "MPrs+MW", "Slider 9 + Sw 9", "Soft Pd+ MW" };  // 252-255

    // Each of these lists is indexed by the code itself from 0, and a nullptr slot is a code with
    // no name of its own (mute states 0, 3 and 4, for example).
    const char* const prePostChoices[] = { "PRG", "POST", "PRE" };
    const char* const muteStates[] = { nullptr, "Muted", "Active", nullptr, nullptr, "Solo + Muted", "Solo" };
    const char* const midiDestinations[] =
    {
        nullptr, "LOCAL", "MIDI", "MIDI+LOCAL", "USB_MIDI", "USB_MIDI+LOCAL", "USB_MIDI MIDI", "USB_MIDI+MIDI+LOCAL"
    };
    const char* const bankModes[] = { "---", "Ctl 0", "Ctl 32", "Ctl 0/32", "V5810" };
    const char* const fadeModes[] =
    {
        "OFF", "Linear", "1 of 2", "2 of 2", "1 of 3", "2 of 3", "3 of 3",
        "1 of 4", "2 of 4", "3 of 4", "4 of 4", "Inverse", "Constant"
    };
    const char* const curveNames[] =
    {
        nullptr, "Linear", "Compress", "Expand", "Crossfade", "Bump",
        "Rvrs Linear", "Rvrs Expand", "Rvrs Compress", "Rvrs Crossfade"
    };

    // A named entry, else "MIDI " + the code for codes below 128, else empty.
    juce::String nameOrMidiNumber (const char* name, int value)
    {
        // A table hit wins even above 127, so controller code 150 gives "Arp Order".
        if (name != nullptr)
            return name;

        // Only true MIDI controller numbers get the numbered fall-back: 9 gives "MIDI 9", while an
        // unnamed code of 128 or more gives the empty text.
        return value < 128 ? "MIDI " + decimal (value) : juce::String();
    }

    // The two destination lists: "None", channels 1-16 to local and MIDI,
    // channels 1-16 to MIDI only, then "Any".
    juce::String channelDestinationText (int value, const char* localAndMidi, const char* midiOnly,
                                         const char* anyLocalAndMidi, const char* anyMidi)
    {
        // The ranges are tested in rising order, so each branch only has to check its upper bound;
        // for example, 5 gives "5" plus the local-and-MIDI suffix, 20 gives "4" plus the MIDI-only
        // suffix (20 - 16), and 35 or more gives the empty text.
        if (value <= 0)
            return "None";
        if (value <= 16)
            return decimal (value) + localAndMidi;
        if (value <= 32)
            return decimal (value - 16) + midiOnly;
        if (value == 33)
            return anyLocalAndMidi;
        if (value == 34)
            return anyMidi;
        // Codes 35 and above fall through every test.
        return {};
    }
}

// -1 means no controller and is caught before the lookup; 64 gives "Sustain" from the table.
juce::String formatControllerName (int value)
{
    if (value == -1)
        return "NONE";

    // Any other unnamed code goes through the same fall-back, so 9 gives "MIDI 9".
    return nameOrMidiNumber (entry (controllerNames, value), value);
}

// -1 is tested first, so it gives "OFF" without a lookup; code 0 also reads "OFF", but from the
// first entry of the list.
juce::String formatControlSourceName (int value)
{
    if (value == -1)
        return "OFF";

    // The subtraction is done in 64 bits so that a value near the lowest int cannot overflow; a
    // value below 252 gives a negative index, so the lookup falls through to the main list. For
    // example, 255 gives "Soft Pd+ MW".
    if (const auto* combined = entry (combinedSourceNames, (juce::int64) value - firstCombinedSource))
        return combined;

    // Codes 133-251 miss both lists; being 128 or more, they give the empty text.
    return nameOrMidiNumber (entry (controlSourceNames, value), value);
}

// These converters read their list directly by the code, with no sentinel and no numbered
// fall-back.
juce::String formatPrePostChoice (int value)      { return entryOrEmpty (prePostChoices, value); }
juce::String formatMuteState (int value)          { return entryOrEmpty (muteStates, value); }
juce::String formatMidiDestination (int value)    { return entryOrEmpty (midiDestinations, value); }
juce::String formatBankMode (int value)           { return entryOrEmpty (bankModes, value); }
juce::String formatFadeMode (int value)           { return entryOrEmpty (fadeModes, value); }
juce::String formatCurveName (int value)          { return entryOrEmpty (curveNames, value); }

juce::String formatChannelDestination (int value)
{
    // The long form: 0 or any negative code gives "None", and 17 gives "1 MIDI".
    return channelDestinationText (value, " Local + MIDI", " MIDI", "Any Local + MIDI", "Any MIDI");
}

// The short form shares the range decoding with the long form but adds its own test for negative
// codes.
juce::String formatChannelDestinationShort (int value)
{
    // Unlike the long form, the short list names no negative value.
    if (value < 0)
        return {};

    // Here only 0 reaches the "None" branch, and 33 gives "Any L+M".
    return channelDestinationText (value, " L+M", " M", "Any L+M", "Any M");
}
