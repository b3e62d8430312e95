// The dispatch of display kinds to their texts: one table of (kind, value,
// expected text) over every table row, the boundaries between the ranges and
// the kinds that hand other values on to another kind.
#include "model/NV3Class.h"
#include "params/ParameterValueText.h"
#include "TextCases.h"

#include <limits>

namespace
{
    // Formats values through formatParameterValue against a default-constructed NV3Class store.
    class ParameterValueTextTest : public ::testing::Test
    {
    protected:
        // Starts from stale text, so cases expecting an empty result prove that the call replaces
        // the output rather than leaving it.
        juce::String text (int kind, int value)
        {
            juce::String out ("stale");
            formatParameterValue (out, store, kind, value);
            return out;
        }

        // Adapts text to the shared table checker so failures report kind and value.
        void expectKinds (std::initializer_list<KindCase> cases)
        {
            expectKindTexts ([this] (int kind, int value) { return text (kind, value); }, cases);
        }

        // Every case runs against this store as constructed; no test changes it.
        NV3Class store;
    };
}

TEST_F (ParameterValueTextTest, PlainKindsAndRangeBoundaries)
{
    // Unknown kinds, negative ones and int's minimum included, print the plain number. Some ranges
    // print nothing: 263 is empty while 264 prints, and 600 to 743, 745 to 776 and 785 to 2000 are
    // empty. Kinds 2001 and 2050 add a trailing space, and 2050 turns 0 into NONE.
    expectKinds ({
        { 0, -5, "-5" }, { 0, 0, "0" }, { -3, 7, "7" }, { std::numeric_limits<int>::min(), 3, "3" },
        { 99, 12, "12" }, { 100, 12, "12" }, { 102, 12, "12" }, { 112, 42, "42" },
        { 136, 9, "9" }, { 137, 9, "9" }, { 199, 9, "9" }, { 200, 9, "9" }, { 201, 9, "9" },
        { 263, 4, "" }, { 264, 4, "4" }, { 299, 4, "4" }, { 300, 4, "4" },
        { 390, 3, "3" }, { 399, 3, "3" }, { 401, 7, "7" }, { 499, 7, "7" },
        { 500, 0, "OFF" }, { 599, 7, "7" }, { 600, 7, "" }, { 743, 7, "" }, { 744, 0, "Bank 1" },
        { 745, 7, "" }, { 776, 7, "" }, { 777, 60, "C4" }, { 778, 0, "OFF" }, { 779, -1, "OFF" },
        { 784, -6, "-6 dB" }, { 785, 5, "" }, { 1500, 5, "" }, { 2000, 5, "" },
        { 2001, 5, "5 " }, { 2050, 5, "5 " }, { 2050, 0, "NONE" },
    });
}

// Several kinds hand values on to a scale: 103 to the key rate (21 gives 5.3 Key/s), 104 to cents,
// and 106 to the key rate for 2 after its two words. Pan (107) prints the magnitude, so int's
// minimum shows as 2147483648 without overflowing. Kind 118 reads value minus 96 dB (1 gives -95
// dB) except 0, which is OFF. Kind 131 gives Switch for negatives and prints value minus one from
// 3 up. Kind 132 names notes with a space, C 4, unlike formatNoteName.
TEST_F (ParameterValueTextTest, TableA)
{
    expectKinds ({
        { 103, 21, "5.3 Key/s" }, { 103, 128, "" }, { 104, 45, "105 ct" }, { 105, 139, "Multi Incr" },
        { 106, 0, "Fixed" }, { 106, 1, "+MIDI" }, { 106, 2, "1.4 Key/s" },
        { 107, 0, "< 0 >" }, { 107, -64, "L: 64" }, { 107, 64, "R: 64" }, { 107, -200, "L: 200" },
        { 107, std::numeric_limits<int>::min(), "L: 2147483648" },
        { 108, -96, "-96 dB" }, { 108, 24, "24 dB" },
        { 109, 0, "OFF" }, { 109, 1, "Tess 1" }, { 109, 2, "Tess 2" }, { 109, 3, "3 dB" },
        { 110, 5, "5" }, { 116, 5, "5" }, { 117, 5, "" },
        { 118, 0, "OFF" }, { 118, 96, "0 dB" }, { 118, 120, "24 dB" }, { 118, 1, "-95 dB" }, { 119, 100, "4 dB" },
        { 120, 0, "Pre" }, { 120, 5, "Post" }, { 121, 0, "A" }, { 121, 1, "B" }, { 122, 0, "OFF" }, { 122, -1, "ON" },
        { 123, 1, "" }, { 124, 1, "" }, { 125, 1, "" }, { 127, 1, "" },
        { 126, 0, "dB" }, { 126, 1, "%" }, { 126, 2, "-94 dB" },
        { 128, 5, "5" }, { 129, 5, "5" },
        { 130, -1, "Current" }, { 130, 0, "Auto" }, { 130, 3, "Channel 3" },
        { 131, -5, "Switch" }, { 131, -1, "Switch" }, { 131, 0, "Arp" }, { 131, 1, "CC Sequencer" },
        { 131, 2, "Note/Chords" }, { 131, 3, "2" }, { 131, 10, "9" },
        { 132, -1, "None" }, { 132, 0, "C -1" }, { 132, 11, "B -1" }, { 132, 12, "C 0" }, { 132, 60, "C 4" },
        { 132, 61, "C# 4" }, { 132, 127, "G 9" },
        { 133, 7, "7" }, { 134, 0, "Off" }, { 134, 1, "On" },
        { 135, -1, "Per Note" }, { 135, 0, "Auto" }, { 135, 5, "5" }, { 136, 9, "9" },
    });
}

// Kinds 204, 254 and 259 match formatCents for the same values, 20 giving 22 ct on the positive
// side. The rest are words, plain numbers, unit texts or empty text.
TEST_F (ParameterValueTextTest, TableB)
{
    expectKinds ({
        { 202, 5, "" }, { 203, 5, "" }, { 204, 20, "22 ct" }, { 205, 5, "" }, { 206, 0, "OFF" }, { 206, 2, "ON" },
        { 207, 3, "3 ST" }, { 208, 5, "" }, { 209, -1, "NONE" }, { 214, 0, "Bank" }, { 215, 5, "5" },
        { 216, 5, "" }, { 219, 5, "" }, { 220, 5, "5" }, { 221, 5, "" }, { 240, 5, "" }, { 241, 5, "5" },
        { 242, 5, "" }, { 243, 1, "Mod Wheel" }, { 245, -6, "-6 dB" }, { 249, 7, "Volume" }, { 252, 10, "Pan" },
        { 253, 5, "" }, { 254, -20, "-20 ct" }, { 255, 12, "12 ST" }, { 256, 50, "50 ct" }, { 257, 5, "" },
        { 259, 19, "19 ct" }, { 260, 0, "OFF" }, { 261, 0, "Pre" }, { 261, 1, "Post" }, { 262, 4, "4" },
    });
}

// Kinds 303 to 305 give words for 0 and 1 and pass other values to the fine millisecond scale, 5
// giving 0.5 mS. Kinds 306 to 311 match the fine millisecond, millisecond, seconds, frequency,
// ratio and half-decibel scales in turn. Kinds 339, 340, 377 and 378 read -2 as PER KEY and -1 as
// NONE, and print plain numbers past their word lists. Kind 324 numbers channels from one, and 387
// reads value minus one as dB.
TEST_F (ParameterValueTextTest, TableC)
{
    expectKinds ({
        { 301, 5, "5" }, { 302, 5, "5" },
        { 303, 0, "MASTER" }, { 303, 1, "MULTI" }, { 303, 5, "0.5 mS" },
        { 304, 0, "EQ=>Compressor" }, { 304, 1, "Compressor=>EQ" }, { 304, 10, "1 mS" },
        { 305, 0, "Master FX Enabled" }, { 305, 1, "Master FX Bypassed" }, { 305, 100, "10 mS" },
        { 306, 255, "230 mS" }, { 307, 105, "150 mS" }, { 308, 35, "0.10" }, { 309, 57, "440 Hz" },
        { 310, 89, "INF" }, { 311, -95, "-47.5 dB" },
        { 312, 2, "RIGHT" }, { 312, 3, "" }, { 313, 0, "L+R" }, { 314, 0, "(L + R) / 2" }, { 315, 1, "(Y)" },
        { 316, 3, "3" }, { 317, 0, "Auto" }, { 317, 3, "" },
        { 318, 0, "NO" }, { 318, 1, "YES" }, { 318, 2, "Breath" }, { 318, -1, "NONE" }, { 319, 64, "Sustain" },
        { 320, 0, "Zone Mutes " }, { 320, 1, "TW7 Control" }, { 320, 2, "Once" }, { 320, 3, "" },
        { 321, 1, "Forever" }, { 321, 3, "" }, { 322, 7, "7" },
        { 324, 0, "Channel 1" }, { 324, 15, "Channel 16" },
        { 327, 5, "Solo + Muted" }, { 328, 3, "MIDI+LOCAL" }, { 329, 2, "Ctl 32" },
        { 330, -1, "NONE" }, { 330, -2, "-2" }, { 330, 5, "5" }, { 331, -3, "-3 ST" }, { 332, 11, "Inverse" },
        { 333, 50, "50%" }, { 336, 4, "Crossfade" }, { 337, 181, "ChIntKey" }, { 338, 1, "" },
        { 339, -2, "PER KEY" }, { 339, -1, "NONE" }, { 339, 0, "Absolute" }, { 339, 1, "Relative" },
        { 339, 2, "Compress" }, { 339, 9, "Rvrs Crossfade" }, { 339, 10, "10" },
        { 340, -2, "PER KEY" }, { 340, -1, "NONE" }, { 340, 0, "One Section" }, { 340, 1, "Three Sections" },
        { 340, 2, "Compress" }, { 340, 10, "10" },
        { 341, 1, "" }, { 342, 1, "" }, { 343, 1, "" }, { 344, 0, "OFF" }, { 344, 3, "Arp 3" }, { 345, 1, "1" },
        { 352, -1, "PROG" }, { 352, 2, "2 ST" }, { 353, -1, "PROG" }, { 353, 2, "2 ct" },
        { 354, -1, "NONE" }, { 354, 2, "2" }, { 355, 17, "Main Seq." }, { 356, 16, "1/16" },
        { 357, 4, "Any Beat Wait" }, { 358, -1, "ALL" }, { 358, 0, "1" }, { 359, 120, "120 bpm" },
        { 363, -1, "NONE" }, { 363, 60, "C4" }, { 364, -1, "PRG" }, { 364, -2, "-2" }, { 364, 0, "0" },
        { 365, 0, "OFF" }, { 365, 1, "ON" }, { 366, 5, "5%" }, { 367, 1, "" },
        { 368, 0, "Internal" }, { 368, 1, "External" }, { 368, 2, "" }, { 369, 1, "" },
        { 370, 0, "AUTO" }, { 370, 4, "4" },
        { 371, 0, "This Zone" }, { 371, 1, "All Zones" }, { 371, 2, "PRE" }, { 371, 3, "" },
        { 372, 0, "Start/Stop" }, { 372, 1, "One Shot" }, { 372, 2, "PRE" },
        { 373, 0, "Parameter" }, { 373, 1, "Controller" }, { 373, 2, "PRE" },
        { 374, 8, "8" }, { 375, 0, "PRG" }, { 376, 17, "1 MIDI" },
        { 377, -2, "PER KEY" }, { 377, -1, "NONE" }, { 377, 0, "Momentary" }, { 377, 1, "Linear" },
        { 377, 9, "Rvrs Crossfade" }, { 377, 10, "10" },
        { 378, -2, "PER KEY" }, { 378, -1, "NONE" }, { 378, 0, "Momentary" }, { 378, 1, "Toggled" }, { 378, 2, "2" },
        { 379, -3, "PER KEY" }, { 379, -1, "NONE" }, { 379, 0, "OFF" }, { 379, 1, "ON" }, { 379, 5, "5" },
        { 380, -3, "BPM" }, { 380, -2, "SEQUENCE" }, { 380, -1, "MULTI" }, { 380, 0, "EXTERNAL" }, { 380, 120, "BPM" },
        { 381, 128, "-ON" },
        { 382, -2, "PER KEY" }, { 382, -1, "OFF" }, { 382, 0, "MIDI CC" }, { 382, 1, "Notes/Chord" }, { 382, 2, "2" },
        { 383, -1, "PER KEY" }, { 383, 0, "Both" }, { 383, 1, "Only SW" }, { 383, 2, "2" },
        { 384, -1, "PER KEY" }, { 384, 0, "AUTO" }, { 384, 5, "5" },
        { 385, 0, "Traditional" }, { 385, 1, "Fixed" }, { 386, 15, "Arp Zone 15" },
        { 387, 1, "0 dB" }, { 387, 0, "-1 dB" }, { 388, 15, "15 L+M" },
        { 389, 0, "AUTO" }, { 389, 1, "A" }, { 389, 2, "B" }, { 389, 3, "3" },
    });
}

TEST_F (ParameterValueTextTest, PlayingModeAndTableD)
{
    // Kind 744 numbers banks from one, so -1 gives Bank 0. Kind 778 reads any non-zero value, -1
    // included, as ON. Kind 779 keeps OFF for -1 and prints 5 plainly.
    expectKinds ({
        { 400, 0, "NONE" }, { 400, 1, "PROGRAM" }, { 400, 2, "MULTI" }, { 400, 3, "3" },
        { 744, 31, "Bank 32" }, { 744, -1, "Bank 0" },
        { 778, -1, "ON" }, { 778, 1, "ON" }, { 779, 5, "5" },
        { 780, 5, "5 ST" }, { 781, 5, "5 ct" }, { 782, 50, "50%" }, { 783, -1, "NONE" }, { 783, 5, "5" },
    });
}

// Every kind over a spread of values, the extremes of int included, must give
// some text without crashing or overflowing (run under the sanitizers).
TEST_F (ParameterValueTextTest, SweepOfEveryKindAndValue)
{
    // One output string is reused for every call, so each call must replace the previous text.
    juce::String out;
    size_t totalLength = 0;

    // 3006 kinds times 603 values is 1,812,618 calls.
    for (int kind = -5; kind <= 3000; ++kind)
    {
        for (int value = -300; value <= 300; ++value)
        {
            formatParameterValue (out, store, kind, value);
            totalLength += (size_t) out.length();
        }

        for (int value : { std::numeric_limits<int>::min(), std::numeric_limits<int>::max() })
        {
            formatParameterValue (out, store, kind, value);
            totalLength += (size_t) out.length();
        }
    }

    // Lengths are summed so every result is used; one non-empty text anywhere is enough to pass.
    EXPECT_GT (totalLength, 0u);
}
