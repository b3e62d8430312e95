// The name lists: irregular entries, the ends of each list and the fall-backs
// just outside them.
#include "params/NameLists.h"
#include "TextCases.h"

TEST (NameLists, ControllerNames)
{
    // Numbers below -1 and those without a name print as MIDI n; 148 to 167 are Unused, and past
    // 181 the text is empty.
    expectTexts (formatControllerName,
    {
        { -2, "MIDI -2" }, { -1, "NONE" }, { 0, "Bank" }, { 3, "MIDI 3" }, { 65, "MIDI 65" },
        { 66, "Sostenut" }, { 102, "MIDI 102" }, { 119, "MIDI 119" }, { 127, "Mono OFF" }, { 128, "Pitch" },
        { 139, "Multi Incr" }, { 141, "Multi GoTo" }, { 148, "Unused" }, { 163, "Unused" }, { 167, "Unused" },
        { 168, "Tap Tempo" }, { 170, "-Arp Shift" }, { 178, "Shift Key Num+Vel" }, { 181, "ChIntKey" },
        { 182, "" },
    });
}

TEST (NameLists, ControlSourceNames)
{
    // Here -1 shares OFF with 0, 133 to 251 have no text, and the list picks up again from 252 to
    // 255.
    expectTexts (formatControlSourceName,
    {
        { -2, "MIDI -2" }, { -1, "OFF" }, { 0, "OFF" }, { 3, "MIDI 3" }, { 38, "MIDI 38" }, { 42, "MIDI 42" },
        { 43, "Vol Ctl" }, { 50, "~BCkl4" }, { 51, "A CLk2" }, { 52, "~A Ckl2" }, { 59, "~ Bckl" },
        { 95, "MIDI 95" }, { 96, "Note St" }, { 126, "Rel Stat" }, { 127, "ON" }, { 128, "-ON" },
        { 132, "GHiKey" }, { 133, "" }, { 251, "" }, { 252, "Roll Off" }, { 254, "Slider 9 + Sw 9" },
        { 255, "Soft Pd+ MW" }, { 256, "" },
    });
}

TEST (NameLists, ShortLists)
{
    // Each list gives an empty text just below its first entry and just past its last.
    expectTexts (formatPrePostChoice, { { -1, "" }, { 0, "PRG" }, { 1, "POST" }, { 2, "PRE" }, { 3, "" } });

    // The mute states leave gaps: 3 and 4 are empty between named values.
    expectTexts (formatMuteState,
    {
        { 0, "" }, { 1, "Muted" }, { 2, "Active" }, { 3, "" }, { 4, "" }, { 5, "Solo + Muted" }, { 6, "Solo" }, { 7, "" },
    });

    expectTexts (formatMidiDestination,
    {
        { 0, "" }, { 1, "LOCAL" }, { 6, "USB_MIDI MIDI" }, { 7, "USB_MIDI+MIDI+LOCAL" }, { 8, "" },
    });

    expectTexts (formatBankMode, { { -1, "" }, { 0, "---" }, { 3, "Ctl 0/32" }, { 4, "V5810" }, { 5, "" } });
    expectTexts (formatFadeMode, { { -1, "" }, { 0, "OFF" }, { 2, "1 of 2" }, { 12, "Constant" }, { 13, "" } });
    expectTexts (formatCurveName, { { 0, "" }, { 1, "Linear" }, { 9, "Rvrs Crossfade" }, { 10, "" } });
}

TEST (NameLists, ChannelDestinations)
{
    // 1 to 16 are channel n local and MIDI, 17 to 32 MIDI alone on channel value - 16, 33 and 34
    // any channel; negative values read None here but empty in the short form below.
    expectTexts (formatChannelDestination,
    {
        { -5, "None" }, { 0, "None" }, { 1, "1 Local + MIDI" }, { 16, "16 Local + MIDI" }, { 17, "1 MIDI" },
        { 32, "16 MIDI" }, { 33, "Any Local + MIDI" }, { 34, "Any MIDI" }, { 35, "" },
    });

    expectTexts (formatChannelDestinationShort,
    {
        { -1, "" }, { 0, "None" }, { 1, "1 L+M" }, { 14, "14 L+M" }, { 15, "15 L+M" }, { 16, "16 L+M" },
        { 17, "1 M" }, { 32, "16 M" }, { 33, "Any L+M" }, { 34, "Any M" }, { 35, "" },
    });
}
