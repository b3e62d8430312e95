/*
 * Turns stored integers into the instrument's display texts for notes, rates, pitch offsets,
 * times, frequencies, ratios and levels. Most scales are piecewise linear and are kept as sorted
 * tables of bands that evaluateBands reads. The few irregular ranges are string or number tables
 * indexed by the value. Each converter depends on its argument alone and returns the empty text,
 * or a fixed fall-back, outside its range.
 */
#include "params/ScaleText.h"

#include "params/ValueTextHelpers.h"

using namespace ValueText;

namespace
{
    // Indexed 0-11 from C. For a negative value that is no multiple of 12, formatNoteName passes a
    // negative index, which entryOrEmpty answers with the empty text.
    const char* const noteNames[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    // A band of a piecewise-linear scale: from value `first` on, the result is
    // base + step × (value − first), until the next band begins.
    struct Band
    {
        int first;
        juce::int64 base, step;
    };

    // The band that holds value: the last one that begins at or below it.
    template <size_t size>
    juce::int64 evaluateBands (const Band (&bands)[size], int value)
    {
        // Starting at the first band makes that band cover values below every start. A later band
        // that also starts at or below value replaces it, so the bands must be sorted by first.
        const Band* band = &bands[0];
        for (const auto& candidate : bands)
            if (value >= candidate.first)
                band = &candidate;

        // Example with keyRateBands: 40 falls in the band at 32 and gives 110 + 10 × 8 = 190
        // tenths. The arithmetic is in 64 bits, so a value far below the first band cannot
        // overflow.
        return band->base + band->step * ((juce::int64) value - band->first);
    }

    // Key rates in tenths of a key per second. The first band also covers every
    // value below it.
    const Band keyRateBands[] =
    {
        {   0,    10,    2 },
        {  21,    53,    3 },
        {  23,    60,    5 },
        {  32,   110,   10 },
        {  48,   280,   20 },
        {  60,   530,   30 },
        {  62,   600,   50 },
        {  71,  1100,  100 },
        {  87,  2800,  200 },
        {  99,  5300,  300 },
        { 101,  6000,  500 },
        { 110, 11000, 1000 },
        { 126, 28000, 2000 },
    };

    // Cents for 0-117. The negative half is tabled separately because it is not
    // the mirror image of this one below 46.
    const Band positiveCentBands[] =
    {
        {   0,    0,   1 },
        {  20,   22,   2 },
        {  35,   55,   5 },
        {  46,  110,  10 },
        {  56,  220,  20 },
        {  66,  450,  50 },
        {  78, 1100, 100 },
    };

    // Cents for -117..-1 by magnitude: −1..−19, −20..−34, −35..−44, −45..−54,
    // −55..−64, −65..−76, −77..−117.
    const Band negativeCentBands[] =
    {
        {   1,    1,   1 },
        {  20,   20,   2 },
        {  35,   50,   5 },
        {  45,  100,  10 },
        {  55,  200,  20 },
        {  65,  400,  50 },
        {  77, 1000, 100 },
    };

    // The top of both halves by magnitude, 118-123; −119..−121 follow the
    // positive half's 500-cent steps.
    constexpr int firstTopCents = 118;
    // A step of 0 makes a band a single point. For example, 120 gives 5500 + 500 × 1 = 6000.
    const Band topCentBands[] =
    {
        { 118, 5300,   0 },
        { 119, 5500, 500 },
        { 122, 6700,   0 },
        { 123, 7200,   0 },
    };

    // The cents of a magnitude 0-123 on one half of the scale.
    template <size_t size>
    juce::int64 centsByMagnitude (const Band (&lowerBands)[size], int magnitude)
    {
        // Both halves share the top bands, so 118 and -118 read 5300 and -5300 ct. Below 118 the
        // halves differ: 20 gives 22 ct, but -20 gives -20 ct.
        return magnitude >= firstTopCents ? evaluateBands (topCentBands, magnitude)
                                          : evaluateBands (lowerBands, magnitude);
    }

    const Band millisecondBands[] =
    {
        {   0,    0,   1 },
        {  60,   60,   2 },
        { 105,  150,   5 },
        { 175,  500,  10 },
        { 225, 1000,  50 },
        { 245, 2000, 100 },
    };

    const char* const shortestSeconds[] =
    {
        "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016", "0.018",
        "0.019", "0.020", "0.021", "0.024", "0.025", "0.028", "0.030", "0.031", "0.034",
        "0.035", "0.038", "0.040", "0.041", "0.044", "0.045", "0.048"
    };

    // Ratios in tenths for 0-84.
    const Band ratioBands[] =
    {
        {  0,  10, 1 },
        { 40,  50, 2 },
        { 65, 100, 5 },
    };

    const char* const highRatios[] = { "20.0:1", "30.0:1", "50.0:1", "100.0:1", "INF" };

    // The equal-tempered frequency of note values −2..127 (57 = 440 Hz), in
    // whole hertz; −2 reads 14 Hz on the instrument, not 15.
    constexpr int lowestFrequencyNote = -2;
    const int frequencies[] =
    {
        14, 15, 16, 17, 18, 19, 21, 22, 23, 24,
        26, 28, 29, 31, 33, 35, 37, 39, 41, 44,
        46, 49, 52, 55, 58, 62, 65, 69, 73, 78,
        82, 87, 92, 98, 104, 110, 117, 123, 131, 139,
        147, 156, 165, 175, 185, 196, 208, 220, 233, 247,
        262, 277, 294, 311, 330, 349, 370, 392, 415, 440,
        466, 494, 523, 554, 587, 622, 659, 698, 740, 784,
        831, 880, 932, 988, 1047, 1109, 1175, 1245, 1319, 1397,
        1480, 1568, 1661, 1760, 1865, 1976, 2093, 2217, 2349, 2489,
        2637, 2794, 2960, 3136, 3322, 3520, 3729, 3951, 4186, 4435,
        4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902,
        8372, 8870, 9397, 9956, 10548, 11175, 11840, 12544, 13290, 14080,
        14917, 15804, 16744, 17740, 18795, 19912, 21096, 22351, 23680, 25088,
    };

    juce::String centsText (juce::int64 cents)
    {
        return decimal (cents) + " ct";
    }
}

juce::String formatNoteName (int value)
{
    // Division truncates toward zero. For -1..-11 the octave is 0 and noteIndex is negative; for
    // -12 the octave is -1 and noteIndex is 0.
    const auto octave = value / 12;            // toward zero
    const auto noteIndex = value - 12 * octave;
    auto text = entryOrEmpty (noteNames, noteIndex);

    // Octaves read one lower than value / 12, so 60 is C4. Below 12 the sign is written by hand: 0
    // gives "C-1", and -12 gives "C-2".
    if (value >= 12)
        return text + decimal ((juce::int64) octave - 1);

    return text + "-" + decimal (1 - (juce::int64) octave);
}

void formatNoteName (juce::String& out, int value)
{
    out = formatNoteName (value);
}

juce::String formatKeyRate (int value)
{
    if (value > 127)
        return {};

    // Example: 21 gives 53 tenths, "5.3 Key/s". Negative values are not rejected; they follow the
    // first band downwards.
    return fixed (evaluateBands (keyRateBands, value), 1) + " Key/s";
}

juce::String formatCents (int value)
{
    if (value >= 0 && value <= 123)
        return centsText (centsByMagnitude (positiveCentBands, value));

    // The magnitude is looked up and the sign restored: -50 gives 100 + 10 × 5 = 150, so "-150
    // ct".
    if (value < 0 && value >= -123)
        return centsText (-centsByMagnitude (negativeCentBands, -value));

    return {};
}

juce::String formatFineMilliseconds (int value)
{
    if (value < 0 || value > 255)
        return {};

    // 0-99 are tenths in their shortest form: 5 reads "0.5 mS" and 10 reads "1 mS".
    if (value < 100)
        return shortestTenths (value) + " mS";

    // 100-189 give 10-99 in steps of 1; 190-255 give 100-230 in steps of 2.
    return decimal (value < 190 ? value - 90 : 2 * value - 280) + " mS";
}

juce::String formatMilliseconds (int value)
{
    if (value < 0 || value > 255)
        return {};

    // Example: 200 falls in the band at 175 and gives 500 + 10 × 25 = 750 mS. The top value, 255,
    // reads 3000 mS.
    return decimal (evaluateBands (millisecondBands, value)) + " mS";
}

juce::String formatSeconds (int value)
{
    if (value < 0 || value > 151)
        return {};

    if (value < 25)
        return shortestSeconds[value];

    // 25-34 give 0.050-0.095 in steps of 0.005. The later branches give 0.10-0.19, then 0.20-0.48,
    // then 0.50-5.05 for 60-151.
    if (value < 35)
        return fixed (50 + 5 * (value - 25), 3);   // thousandths

    if (value < 45)
        return fixed (10 + (value - 35), 2);       // hundredths

    if (value < 60)
        return fixed (20 + 2 * (value - 45), 2);

    return fixed (50 + 5 * (value - 60), 2);
}

juce::String formatFrequency (int value)
{
    if (value >= -20 && value <= -3)
        return "8 Hz";

    // The table starts at note -2, so its index is value + 2. Values above 127 or below -20 read
    // "0 Hz".
    const auto* hertz = value >= lowestFrequencyNote && value <= 127 ? &frequencies[value - lowestFrequencyNote] : nullptr;
    return decimal (hertz != nullptr ? *hertz : 0) + " Hz";
}

juce::String formatRatio (int value)
{
    if (value < 0 || value > 89)
        return {};

    if (value >= 85)
        return highRatios[value - 85];

    // 39 gives 49 tenths, "4.9:1". 40 gives 50, "5:1". 84 gives 100 + 5 × 19 = 195, "19.5:1".
    return shortestTenths (evaluateBands (ratioBands, value)) + ":1";
}

juce::String formatHalfDecibels (int value)
{
    if (value == -128)
        return "OFF";

    // -127..-96 are whole decibels offset by 48: -96 reads "-48.0 dB" and -127 reads "-79.0 dB".
    // Every other value, with no upper limit, counts in half decibels: -95 gives -475 tenths,
    // "-47.5 dB".
    const bool wholeDecibels = value >= -127 && value <= -96;
    const auto tenths = wholeDecibels ? ((juce::int64) value + 48) * 10 : (juce::int64) value * 5;
    return fixed (tenths, 1) + " dB";
}

juce::String formatAllOrNumber (int value)
{
    // Every value but -1 is shown counted from one, so 0 reads "1".
    return value == -1 ? juce::String ("ALL") : decimal ((juce::int64) value + 1);
}
