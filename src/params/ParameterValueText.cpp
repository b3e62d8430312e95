/*
 * Produces the display text of a parameter value from its display kind. parameterValueText sends
 * each kind range to its own rule or table, and each table is a switch from kind to a formatting
 * rule. Many rules name a short list of values through listed or listedOr, which offset the value
 * by the list's first code; listedOr hands every unnamed value on to another kind's rule. The
 * store is used only for kinds above 2000, which name stored objects; formatParameterValue writes
 * the text into the caller's string.
 */
#include "params/ParameterValueText.h"

#include "params/ArpeggiatorText.h"
#include "params/NameLists.h"
#include "params/ObjectReferenceText.h"
#include "params/ScaleText.h"
#include "params/ValueTextHelpers.h"

using namespace ValueText;

namespace
{
    juce::String plain (int value)
    {
        return decimal (value);
    }

    // The value is taken as 64-bit, so callers can pass an offset value such as value - 96 without
    // int overflow.
    juce::String withUnit (juce::int64 value, const char* unit)
    {
        return decimal (value) + unit;
    }

    // Two fixed texts for 0 and every other value.
    juce::String zeroOrOther (int value, const char* zeroText, const char* otherText)
    {
        return value == 0 ? zeroText : otherText;
    }

    // A short list that starts at `first`; nullptr when the value is not in it.
    template <size_t size>
    const char* listed (const char* const (&list)[size], int first, int value)
    {
        // The value minus first is the list index; for example, listed (slewModes, -1, 0) reads
        // index 1, "Absolute".
        return entry (list, (juce::int64) value - first);
    }

    // The kinds that name a few values and hand every other value on to
    // another kind's rule.
    template <size_t size, typename Fallback>
    juce::String listedOr (const char* const (&list)[size], int first, int value, Fallback fallback)
    {
        // A named value wins; any other value, including negatives below the list, goes to the
        // fall-back rule.
        if (const auto* text = listed (list, first, value))
            return text;

        return fallback (value);
    }

    // Each name carries its trailing space, so note 60 gives "C " + "4" = "C 4", and 1 gives "C#
    // -1".
    juce::String spacedNoteName (int value)
    {
        static const char* const names[] = { "C ", "C# ", "D ", "D# ", "E ", "F ", "F# ", "G ", "G# ", "A ", "A# ", "B " };

        if (value < 0)
            return "None";

        const auto octave = value >= 12 ? decimal (value / 12 - 1) : juce::String ("-1");
        return names[value % 12] + octave;
    }

    juce::String pan (int value)
    {
        if (value == 0)
            return "< 0 >";

        // The value is negated in 64 bits so that the lowest int cannot overflow; -64 gives "L:
        // 64".
        return value < 0 ? "L: " + decimal (-(juce::int64) value) : "R: " + decimal (value);
    }

    juce::String auxDecibels (int value)     // kinds 118, 119
    {
        // 0 is OFF, and every other value is offset by 96: 96 gives "0 dB" and 1 gives "-95 dB".
        return value == 0 ? juce::String ("OFF") : withUnit ((juce::int64) value - 96, " dB");
    }

    juce::String tableA (int kind, int value)
    {
        static const char* const keyRateModes[] = { "Fixed", "+MIDI" };
        static const char* const tessModes[] = { "OFF", "Tess 1", "Tess 2" };
        static const char* const auxUnits[] = { "dB", "%" };
        static const char* const padControls[] = { "Arp", "CC Sequencer", "Note/Chords" };

        // Handles kinds 100-199.
        switch (kind)
        {
            case 103: return formatKeyRate (value);
            case 104: return formatCents (value);
            case 105: return formatControllerName (value);
            // 0 and 1 are named, and every other value is read as a key rate.
            case 106: return listedOr (keyRateModes, 0, value, formatKeyRate);
            case 107: return pan (value);
            case 108: return withUnit (value, " dB");
            case 109: return listedOr (tessModes, 0, value, [] (int v) { return withUnit (v, " dB"); });
            case 117: case 123: case 124: case 125: case 127:
                return {};
            case 118: case 119:
                return auxDecibels (value);
            case 120: return zeroOrOther (value, "Pre", "Post");
            case 121: return zeroOrOther (value, "A", "B");
            case 122: return zeroOrOther (value, "OFF", "ON");
            // 0 is "dB" and 1 is "%"; from 2 on, the value reads as an aux level, so 100 gives "4
            // dB".
            case 126: return listedOr (auxUnits, 0, value, auxDecibels);
            case 130:
                if (value < 0)  return "Current";
                if (value == 0) return "Auto";
                return "Channel " + decimal (value);
            case 131:
                if (value < 0)  return "Switch";
                // Values 0-2 name the pad's mode; a higher value shows one less, so 5 gives "4".
                return listedOr (padControls, 0, value, [] (int v) { return decimal ((juce::int64) v - 1); });
            case 132: return spacedNoteName (value);
            case 134: return zeroOrOther (value, "Off", "On");
            case 135:
                if (value < 0)  return "Per Note";
                if (value == 0) return "Auto";
                return plain (value);
            default:  return plain (value);   // 100-102, 110-116, 128, 129, 133, 136, 137-199
        }
    }

    juce::String tableB (int kind, int value)
    {
        // Handles kinds 200-299.
        switch (kind)
        {
            case 204: case 254: case 259:
                return formatCents (value);
            case 206: case 260:
                return zeroOrOther (value, "OFF", "ON");
            case 207: case 255:
                return withUnit (value, " ST");
            case 209: case 210: case 211: case 212: case 213: case 214: case 243: case 249: case 252:
                return formatControllerName (value);
            case 245: return withUnit (value, " dB");
            case 256: return withUnit (value, " ct");
            case 261: return zeroOrOther (value, "Pre", "Post");
            case 215: case 220: case 241: case 262:
                return plain (value);
            default:  // the rest of 202-263 names nothing; 200, 201 and 264-299 are plain numbers
                // Only the kinds listed above get text inside 202-263; every other kind in that
                // range gives the empty text.
                return kind >= 202 && kind <= 263 ? juce::String() : plain (value);
        }
    }

    // Kind 384 and the kinds that fall back to it: per-key, automatic or a number.
    juce::String perKeyAutoOrNumber (int value)
    {
        // Negative values mean per key and 0 means automatic; 5 gives "5".
        if (value < 0)  return "PER KEY";
        if (value == 0) return "AUTO";
        return plain (value);
    }

    juce::String curveOrPerKey (int value)    // kind 377
    {
        static const char* const curveModes[] = { "NONE", "Momentary" };   // -1, 0

        // -1 and 0 are named by the list, 1-9 are curve names (2 gives "Compress"), 10 and above
        // are plain numbers, and -2 or lower gives "PER KEY".
        if (const auto* text = listed (curveModes, -1, value))
            return text;

        if (value >= 1 && value <= 9)
            return formatCurveName (value);

        return perKeyAutoOrNumber (value);
    }

    juce::String negativeOr (int value, const char* negativeText, juce::String otherText)
    {
        // The other text is built by the caller before this test, even when the value is negative.
        return value < 0 ? juce::String (negativeText) : otherText;
    }

    juce::String tableC (int kind, int value)
    {
        static const char* const mixModes[] = { "MASTER", "MULTI" };
        static const char* const eqOrders[] = { "EQ=>Compressor", "Compressor=>EQ" };
        static const char* const masterFxStates[] = { "Master FX Enabled", "Master FX Bypassed" };
        static const char* const outInRight[] = { "OUT", "IN", "RIGHT" };
        static const char* const stereoSides[] = { "L+R", "LEFT", "RIGHT" };
        static const char* const monoSums[] = { "(L + R) / 2", "LEFT", "RIGHT" };
        static const char* const yesMaybe[] = { "N", "(Y)", "Y" };
        static const char* const autoAOrB[] = { "Auto", "A", "B" };
        static const char* const noYes[] = { "NO", "YES" };
        static const char* const tw7Modes[] = { "Zone Mutes ", "TW7 Control", "Once" };
        static const char* const repeats[] = { "None", "Forever", "Once" };
        static const char* const slewModes[] = { "NONE", "Absolute", "Relative" };          // -1..1
        static const char* const ribbonSections[] = { "NONE", "One Section", "Three Sections" };  // -1..1
        static const char* const clockSources[] = { "Internal", "External" };
        static const char* const zoneScopes[] = { "This Zone", "All Zones" };
        static const char* const triggerModes[] = { "Start/Stop", "One Shot" };
        static const char* const targetKinds[] = { "Parameter", "Controller" };
        static const char* const switchModes[] = { "NONE", "Momentary", "Toggled" };        // -1..1
        static const char* const switchStates[] = { "NONE", "OFF", "ON" };                  // -1..1
        static const char* const tempoSources[] = { "SEQUENCE", "MULTI", "EXTERNAL" };      // -2..0
        static const char* const controllerModes[] = { "OFF", "MIDI CC", "Notes/Chord" };   // -1..1
        static const char* const switchScopes[] = { "Both", "Only SW" };
        static const char* const autoAB[] = { "AUTO", "A", "B" };

        // Handles kinds 300-399.
        switch (kind)
        {
            // In kinds 303-305, values 0 and 1 are named and larger values are read as fine
            // milliseconds.
            case 303: return listedOr (mixModes, 0, value, formatFineMilliseconds);
            case 304: return listedOr (eqOrders, 0, value, formatFineMilliseconds);
            case 305: return listedOr (masterFxStates, 0, value, formatFineMilliseconds);
            case 306: return formatFineMilliseconds (value);
            case 307: return formatMilliseconds (value);
            case 308: return formatSeconds (value);
            case 309: return formatFrequency (value);
            case 310: return formatRatio (value);
            case 311: return formatHalfDecibels (value);
            case 312: return entryOrEmpty (outInRight, value);
            case 313: return entryOrEmpty (stereoSides, value);
            case 314: return entryOrEmpty (monoSums, value);
            case 315: return entryOrEmpty (yesMaybe, value);
            case 317: return entryOrEmpty (autoAOrB, value);
            case 318: return listedOr (noYes, 0, value, formatControllerName);
            case 319: case 337:
                return formatControllerName (value);
            case 320: return entryOrEmpty (tw7Modes, value);
            case 321: return entryOrEmpty (repeats, value);
            // The stored channel counts from 0 but is shown from 1, and the addition is done in 64
            // bits; 0 gives "Channel 1".
            case 324: return "Channel " + decimal ((juce::int64) value + 1);
            case 327: return formatMuteState (value);
            case 328: return formatMidiDestination (value);
            case 329: return formatBankMode (value);
            case 330: return value == -1 ? juce::String ("NONE") : plain (value);
            case 331: return withUnit (value, " ST");
            case 332: return formatFadeMode (value);
            case 333: return withUnit (value, "%");
            case 336: return formatCurveName (value);
            case 338: case 341: case 342: case 343: case 367: case 369:
                return {};
            // -1..1 are named, and other values use the curve rule, so 2 gives "Compress".
            case 339: return listedOr (slewModes, -1, value, curveOrPerKey);
            case 340: return listedOr (ribbonSections, -1, value, curveOrPerKey);
            case 344: return value == 0 ? juce::String ("OFF") : "Arp " + decimal (value);
            case 352: return negativeOr (value, "PROG", withUnit (value, " ST"));
            case 353: return negativeOr (value, "PROG", withUnit (value, " ct"));
            case 354: return negativeOr (value, "NONE", plain (value));
            case 355: return formatSequenceSlot (value);
            case 356: return "1/" + decimal (value);
            case 357: return formatSyncMode (value);
            case 358: return formatAllOrNumber (value);
            case 359: return withUnit (value, " bpm");
            case 363: return value < 0 ? juce::String ("NONE") : formatNoteName (value);
            case 364: return value == -1 ? juce::String ("PRG") : plain (value);
            case 365: return zeroOrOther (value, "OFF", "ON");
            case 366: return withUnit (value, "%");
            case 368: return entryOrEmpty (clockSources, value);
            case 370: return value == 0 ? juce::String ("AUTO") : plain (value);
            case 371: return listedOr (zoneScopes, 0, value, formatPrePostChoice);
            case 372: return listedOr (triggerModes, 0, value, formatPrePostChoice);
            case 373: return listedOr (targetKinds, 0, value, formatPrePostChoice);
            case 375: return formatPrePostChoice (value);
            case 376: return formatChannelDestination (value);
            case 377: return curveOrPerKey (value);
            case 378: return listedOr (switchModes, -1, value, perKeyAutoOrNumber);
            case 379: return listedOr (switchStates, -1, value, perKeyAutoOrNumber);
            // -2..0 name a tempo source; every other value, the positive tempos included, reads
            // "BPM".
            case 380: return listedOr (tempoSources, -2, value, [] (int) { return juce::String ("BPM"); });
            case 381: return formatControlSourceName (value);
            case 382: return listedOr (controllerModes, -1, value, perKeyAutoOrNumber);
            case 383: return listedOr (switchScopes, 0, value, perKeyAutoOrNumber);
            case 384: return perKeyAutoOrNumber (value);
            case 385: return zeroOrOther (value, "Traditional", "Fixed");
            case 386: return formatZoneAssignment (value);
            // The display is one below the stored value, so 1 gives "0 dB".
            case 387: return withUnit ((juce::int64) value - 1, " dB");
            case 388: return formatChannelDestinationShort (value);
            case 389: return listedOr (autoAB, 0, value, plain);
            default:  return plain (value);   // 301, 302, 316, 322, 323, 325, 326, 334, 335, 345-351,
                                              // 360-362, 374, and 300, 390-399
        }
    }

    juce::String playingMode (int value)      // kind 400
    {
        // Kind 400 names 0-2, and any other value is shown as a number.
        static const char* const modes[] = { "NONE", "PROGRAM", "MULTI" };
        return listedOr (modes, 0, value, plain);
    }

    juce::String tableD (int kind, int value)
    {
        // Handles kinds 600-2000, except 777 and 778, which are caught earlier.
        switch (kind)
        {
            // Banks are stored from 0 and shown from 1.
            case 744: return "Bank " + decimal ((juce::int64) value + 1);
            case 779: return negativeOr (value, "OFF", plain (value));
            case 780: return withUnit (value, " ST");
            case 781: return withUnit (value, " ct");
            case 782: return withUnit (value, "%");
            case 783: return negativeOr (value, "NONE", plain (value));
            case 784: return withUnit (value, " dB");
            default:  return {};   // 600-743, 745-776, 785-2000
        }
    }

    // The tests run in rising order, so each one only needs the upper bound of its range. The two
    // single kinds 400, and 777 and 778, have to come before the range test that would otherwise
    // take them; for example, kind 2101 falls through to the object names.
    juce::String parameterValueText (const NV3Class& store, int kind, int value)
    {
        if (kind <= 99)   return plain (value);
        if (kind <= 199)  return tableA (kind, value);
        if (kind <= 299)  return tableB (kind, value);
        if (kind <= 399)  return tableC (kind, value);
        if (kind == 400)  return playingMode (value);
        if (kind <= 499)  return plain (value);
        if (kind <= 599)  return formatArpeggiatorValue (kind, value);
        if (kind == 777)  return formatNoteName (value);
        if (kind == 778)  return zeroOrOther (value, "OFF", "ON");
        if (kind <= 2000) return tableD (kind, value);
        return formatObjectReference (store, kind, value);
    }
}

// The result replaces whatever out held before.
void formatParameterValue (juce::String& out, const NV3Class& store, int displayKind, int value)
{
    out = parameterValueText (store, displayKind, value);
}
