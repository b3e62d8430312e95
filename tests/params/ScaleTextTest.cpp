// Note names, units and the numeric scales: every band's start and end, the
// fixed entries and the texts just outside each range.
#include "params/ScaleText.h"
#include "TextCases.h"

#include <limits>

// The octave is value / 12 - 1, so 69 is A4 and -12 is C-2. The texts for negative non-multiples
// equal that same octave under C++'s truncating division: -13 / 12 is -1, giving -2.
TEST (ScaleText, NoteNamesWithOctaves)
{
    expectTexts ([] (int v) { return formatNoteName (v); },
    {
        { 0, "C-1" }, { 1, "C#-1" }, { 11, "B-1" }, { 12, "C0" }, { 59, "B3" }, { 60, "C4" },
        { 61, "C#4" }, { 127, "G9" }, { -12, "C-2" }, { -24, "C-3" },
        { -1, "-1" }, { -11, "-1" }, { -13, "-2" },   // negative non-multiples name no note
    });

    // The two-argument form writes into an existing string, replacing its text.
    juce::String out ("stale");
    formatNoteName (out, 69);
    EXPECT_EQ (out, "A4");
}

// Bands repeat at ten times the scale every 39 values: 20, 59 and 98 give 5, 50 and 500, and 21,
// 60 and 99 give 5.3, 53 and 530. The first band steps by 0.2 from 1.0 and has no lower bound, so
// -6 gives -0.2.
TEST (ScaleText, KeyRateBands)
{
    expectTexts (formatKeyRate,
    {
        { 0, "1.0 Key/s" }, { 20, "5.0 Key/s" }, { 21, "5.3 Key/s" }, { 22, "5.6 Key/s" },
        { 23, "6.0 Key/s" }, { 31, "10.0 Key/s" }, { 32, "11.0 Key/s" }, { 47, "26.0 Key/s" },
        { 48, "28.0 Key/s" }, { 59, "50.0 Key/s" }, { 60, "53.0 Key/s" }, { 61, "56.0 Key/s" },
        { 62, "60.0 Key/s" }, { 70, "100.0 Key/s" }, { 71, "110.0 Key/s" }, { 86, "260.0 Key/s" },
        { 87, "280.0 Key/s" }, { 98, "500.0 Key/s" }, { 99, "530.0 Key/s" }, { 100, "560.0 Key/s" },
        { 101, "600.0 Key/s" }, { 109, "1000.0 Key/s" }, { 110, "1100.0 Key/s" }, { 125, "2600.0 Key/s" },
        { 126, "2800.0 Key/s" }, { 127, "3000.0 Key/s" }, { 128, "" },
        { -5, "0.0 Key/s" }, { -6, "-0.2 Key/s" },    // the first band also runs below 0
    });
}

// The negative side is not a mirror: 20 gives 22 ct but -20 gives -20 ct, and -34 gives -48
// against 34's 50. Outside -123 to 123 the text is empty.
TEST (ScaleText, CentBandsOnBothSides)
{
    expectTexts (formatCents,
    {
        { 0, "0 ct" }, { 19, "19 ct" }, { 20, "22 ct" }, { 34, "50 ct" }, { 35, "55 ct" }, { 45, "105 ct" },
        { 46, "110 ct" }, { 55, "200 ct" }, { 56, "220 ct" }, { 65, "400 ct" }, { 66, "450 ct" },
        { 77, "1000 ct" }, { 78, "1100 ct" }, { 117, "5000 ct" }, { 118, "5300 ct" }, { 119, "5500 ct" },
        { 120, "6000 ct" }, { 121, "6500 ct" }, { 122, "6700 ct" }, { 123, "7200 ct" }, { 124, "" },
        { -1, "-1 ct" }, { -19, "-19 ct" }, { -20, "-20 ct" }, { -34, "-48 ct" }, { -35, "-50 ct" },
        { -44, "-95 ct" }, { -45, "-100 ct" }, { -54, "-190 ct" }, { -55, "-200 ct" }, { -64, "-380 ct" },
        { -65, "-400 ct" }, { -76, "-950 ct" }, { -77, "-1000 ct" }, { -117, "-5000 ct" },
        { -118, "-5300 ct" }, { -119, "-5500 ct" }, { -120, "-6000 ct" }, { -121, "-6500 ct" },
        { -122, "-6700 ct" }, { -123, "-7200 ct" }, { -124, "" },
        { std::numeric_limits<int>::min(), "" }, { std::numeric_limits<int>::max(), "" },
    });
}

// Tenths of a millisecond up to 99, where a whole value drops its .0 (10 is 1 mS). Whole
// milliseconds run from 100 (10 mS) to 189 (99 mS), then steps of 2 up to 230 mS at 255.
TEST (ScaleText, FineMilliseconds)
{
    expectTexts (formatFineMilliseconds,
    {
        { 0, "0 mS" }, { 1, "0.1 mS" }, { 5, "0.5 mS" }, { 10, "1 mS" }, { 11, "1.1 mS" }, { 99, "9.9 mS" },
        { 100, "10 mS" }, { 189, "99 mS" }, { 190, "100 mS" }, { 255, "230 mS" }, { 256, "" }, { -1, "" },
    });
}

// Steps of 1 up to 60, then steps of 2 (104 gives 60 + 44 * 2 = 148), then 5, 10, 50 and 100,
// ending at 3000 mS for 255.
TEST (ScaleText, MillisecondBands)
{
    expectTexts (formatMilliseconds,
    {
        { 0, "0 mS" }, { 59, "59 mS" }, { 60, "60 mS" }, { 104, "148 mS" }, { 105, "150 mS" },
        { 174, "495 mS" }, { 175, "500 mS" }, { 224, "990 mS" }, { 225, "1000 mS" }, { 244, "1950 mS" },
        { 245, "2000 mS" }, { 255, "3000 mS" }, { 256, "" }, { -1, "" },
    });
}

TEST (ScaleText, SecondsFixedEntriesAndBands)
{
    // The first 25 values follow no single step, so they are spelled out; 0 and 1 both give 0.010.
    const char* const fixedTexts[] =
    {
        "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016", "0.018", "0.019", "0.020",
        "0.021", "0.024", "0.025", "0.028", "0.030", "0.031", "0.034", "0.035", "0.038", "0.040", "0.041",
        "0.044", "0.045", "0.048"
    };

    for (int v = 0; v < 25; ++v)
        EXPECT_EQ (formatSeconds (v), juce::String (fixedTexts[v])) << "value " << v;

    // Steps of 0.005 from 25, two decimals from 35 (0.10), steps of 0.02 from 45 and of 0.05 from
    // 60, so 151 gives 0.50 + 91 * 0.05 = 5.05.
    expectTexts (formatSeconds,
    {
        { 25, "0.050" }, { 26, "0.055" }, { 34, "0.095" }, { 35, "0.10" }, { 36, "0.11" }, { 44, "0.19" },
        { 45, "0.20" }, { 46, "0.22" }, { 59, "0.48" }, { 60, "0.50" }, { 61, "0.55" }, { 151, "5.05" },
        { 152, "" }, { -1, "" },
    });
}

// 57 is 440 Hz and 69 one octave higher. Values below -20 or above 127 give 0 Hz rather than empty
// text.
TEST (ScaleText, FrequencyInWholeHertz)
{
    expectTexts (formatFrequency,
    {
        { -21, "0 Hz" }, { -20, "8 Hz" }, { -3, "8 Hz" }, { -2, "14 Hz" }, { 0, "16 Hz" }, { 48, "262 Hz" },
        { 57, "440 Hz" }, { 69, "880 Hz" }, { 127, "25088 Hz" }, { 128, "0 Hz" },
        { std::numeric_limits<int>::min(), "0 Hz" },
    });
}

// Steps of 0.1 from 1:1, 0.2 from 5:1 and 0.5 from 10:1, where whole ratios drop the decimal below
// 85. Values 85 to 88 are fixed one-decimal ratios and 89 is INF.
TEST (ScaleText, CompressionRatios)
{
    expectTexts (formatRatio,
    {
        { 0, "1:1" }, { 1, "1.1:1" }, { 39, "4.9:1" }, { 40, "5:1" }, { 41, "5.2:1" }, { 64, "9.8:1" },
        { 65, "10:1" }, { 66, "10.5:1" }, { 84, "19.5:1" }, { 85, "20.0:1" }, { 86, "30.0:1" },
        { 87, "50.0:1" }, { 88, "100.0:1" }, { 89, "INF" }, { 90, "" }, { -1, "" },
    });
}

// Only -128 reads OFF. Values down to -96 are the value halved, -95 giving -47.5 dB, and -129,
// below the OFF value, still prints -64.5 dB.
TEST (ScaleText, HalfDecibels)
{
    expectTexts (formatHalfDecibels,
    {
        { -128, "OFF" }, { -127, "-79.0 dB" }, { -96, "-48.0 dB" }, { -95, "-47.5 dB" }, { -129, "-64.5 dB" },
        { -1, "-0.5 dB" }, { 0, "0.0 dB" }, { 1, "0.5 dB" }, { 24, "12.0 dB" },
    });
}

// -1 is ALL and other values print value plus one. Int's maximum prints 2147483648, so the
// addition does not wrap.
TEST (ScaleText, AllOrNumber)
{
    expectTexts (formatAllOrNumber,
    {
        { -1, "ALL" }, { 0, "1" }, { -5, "-4" }, { std::numeric_limits<int>::max(), "2147483648" },
    });
}
