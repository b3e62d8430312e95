/*
 * Turns arpeggiator and riff parameter values into display text. formatArpeggiatorValue picks a
 * format by display kind: a table lookup, a unit suffix, a tempo or fraction, a note name or a
 * riff assignment, and plain decimal for any kind it does not list. The riff-assignment and
 * sequence-slot lists share one numbering through slotListText and differ only in their texts.
 * Table lookups go through the ValueText helpers, so a value outside a table follows their rule.
 */
#include "params/ArpeggiatorText.h"

#include "params/ScaleText.h"
#include "params/ValueTextHelpers.h"

using namespace ValueText;

namespace
{
    const char* const latchModes[] =
    {
        "Keys", "Overplay", "Arpeg", "Add", "Auto", "Pedals", "AutoHold", "1NoteAuto", "1NoteAutoLow", "1NoteAutoHi"
    };
    const char* const playOrders[] =
    {
        "Played", "Upwards", "Downwards", "UpDown", "UpDown Repeat", "Random", "Shuffle", "Walking", "Simultaneous"
    };
    const char* const arpeggiatorModes[] = { "Off", "Classic", "Step Sequencer" };  // -1..1
    const char* const limitOptions[] =
    {
        "Stop", "Reset", "Unipolar", "Bipolar", "Float Reset", "Float Unipolar", "Float Bipolar"
    };
    const char* const shiftModes[] = { "Alg", "Pattern" };
    const char* const velocitySources[] =
    {
        "First", "Played", "Last", "Aftertouch", "MIDI 109", "Fixed", "Pattern",
        "Human1", "Human2", "Human3", "Human4", "Chimp1", "Chimp2", "Chimp3", "Chimp4",
        "MissNotes1", "MissNotes2", "MissNotes3", "MissNotes4", "MissNotes5",
        "MissNotes6", "MissNotes7", "MissNotes8", "MissNotes9"
    };
    const char* const durationPatterns[] =   // -1..7
    {
        "NONE", "NONE", "Long-Short", "Long-2Short", "Long-3Short", "6 Short", "8 Short", "12 Short", "16 Short"
    };
    const char* const syncTypes[] = { "NONE", "Down Beat", "Any Beat" };
    const char* const syncModes[] =
    {
        "-----", "Down Beat", "Any Beat", "DownBeat Wait", "Any Beat Wait", "Start", "Loop", "Stop",
        "Start Wait", "Loop Wait", "Stop Wait"
    };

    // Any non-zero value reads ON.
    juce::String onOff (int value)
    {
        return value == 0 ? "OFF" : "ON";
    }

    // Kind 516: a fraction after the point, two places for 0-9.
    juce::String formatFraction (int value)
    {
        // Always two places: 5 reads .05 and 25 reads .25.
        if (value >= 10)
            return "." + decimal (value);

        return ".0" + decimal (value);
    }

    juce::String formatTempo (int value)
    {
        // 19 and below stand for the system tempo, so 20 is the lowest value shown in bpm, for
        // example 120 bpm.
        return value <= 19 ? juce::String ("System") : decimal (value) + " bpm";
    }

    juce::String entryOrDecimal (const char* text, int value)
    {
        return text != nullptr ? juce::String (text) : decimal (value);
    }

    // "Riff Zone n" or "Arp Zone n" for zones 1-16, zones 5-16 in parentheses.
    juce::String zoneInRiffAssignment (const char* zoneKind, int zone)
    {
        const auto text = juce::String (zoneKind) + " Zone " + decimal (zone);
        // Zone 3 reads Riff Zone 3 and zone 5 reads (Riff Zone 5).
        return zone <= 4 ? text : "(" + text + ")";
    }

    // The riff and sequence lists share one layout: 0 the first-available entry,
    // 1-16 the riffs, 17 the main song, 18-33 the arpeggiators 1-16, 34 and 35
    // the first riff and first arpeggiator; every other value is empty.
    struct SlotListTexts
    {
        const char* firstAvailable;
        const char* mainSong;
        const char* firstRiff;
        const char* firstArp;
    };

    // The two callables turn a riff number and an arp number, each 1-16, into text; value 20
    // passes 3 to arpText.
    template <typename RiffText, typename ArpText>
    juce::String slotListText (int value, const SlotListTexts& texts, RiffText riffText, ArpText arpText)
    {
        if (value == 0)
            return texts.firstAvailable;
        if (value >= 1 && value <= 16)
            return riffText (value);
        if (value == 17)
            return texts.mainSong;
        if (value >= 18 && value <= 33)
            return arpText (value - 17);
        if (value == 34)
            return texts.firstRiff;
        if (value == 35)
            return texts.firstArp;
        return {};
    }
}

juce::String formatArpeggiatorValue (int displayKind, int value)
{
    switch (displayKind)
    {
        case 500: return onOff (value);
        case 501: return entryOrEmpty (latchModes, value);
        case 502: return entryOrEmpty (playOrders, value);
        // Shown as a note fraction, so 16 reads 1/16.
        case 504: return "1/" + decimal (value);
        // The table starts at -1, so the value is shifted by one: -1 reads Off, 0 Classic and 1
        // Step Sequencer. The 64-bit sum keeps the largest int from overflowing.
        case 505: return entryOrEmpty (arpeggiatorModes, (juce::int64) value + 1);
        case 506: return entryOrEmpty (limitOptions, value);
        case 507: return value == 0 ? "Fixed" : "Pattern";
        case 508: return entryOrEmpty (shiftModes, value);
        case 509: return decimal (value) + "%";
        case 511: return entryOrEmpty (velocitySources, value);
        case 512: return decimal (value) + " ST";
        // Shifted by one as above, so -1 and 0 both read NONE and 1 reads Long-Short; when entry
        // gives nullptr the number itself is shown.
        case 513: return entryOrDecimal (entry (durationPatterns, (juce::int64) value + 1), value);
        case 515: return formatTempo (value);
        case 516: return formatFraction (value);
        // A negative value means no note; other values go to formatNoteName.
        case 518: return value < 0 ? juce::String ("NONE") : formatNoteName (value);
        // 0-2 are the sync types and every other value is a riff assignment: 3 reads Riff Zone 3
        // and 20 reads Arp Zone 3.
        case 519: return value >= 0 && value <= 2 ? juce::String (syncTypes[value]) : formatRiffAssignment (value);
        case 520: return formatRiffAssignment (value);
        default:  return decimal (value);   // 503, 510, 514, 517, 521-599
    }
}

juce::String formatRiffAssignment (int value)
{
    return slotListText (value, { "First Riff/Sng/Arp", "Main Song", "First Riff", "First Arp" },
                         [] (int zone) { return zoneInRiffAssignment ("Riff", zone); },
                         [] (int zone) { return zoneInRiffAssignment ("Arp", zone); });
}

juce::String formatSequenceSlot (int value)
{
    // Same numbering with plainer texts: 5 reads Riff 5, 17 reads Main Seq. and 34 reads First
    // Riff Avl.
    return slotListText (value, { "First Available", "Main Seq.", "First Riff Avl", "First Arp Avl" },
                         [] (int riff) { return "Riff " + decimal (riff); },
                         [] (int arp)  { return "Arp " + decimal (arp); });
}

juce::String formatSyncMode (int value)
{
    return entryOrEmpty (syncModes, value);
}

juce::String formatZoneAssignment (int value)
{
    if (value == 0)
        return "Switches";
    if (value >= 1 && value <= 16)
        return "Arp Zone " + decimal (value);
    // 17-32 are the sequencer zones numbered again from 1, so 20 reads CC Seq Zone 4; values
    // outside 0-32 read empty.
    if (value >= 17 && value <= 32)
        return "CC Seq Zone " + decimal (value - 16);
    return {};
}
