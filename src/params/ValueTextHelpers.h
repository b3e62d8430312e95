#pragma once

#include <juce_core/juce_core.h>

// Small building blocks shared by the value-to-text converters. Numbers are
// kept in whole units, tenths, hundredths or thousandths, so no floating-point
// noise can reach a text, and in 64 bits, so no value of any int overflows on
// the way (value + 1, value × 5, the magnitude of the lowest int).
namespace ValueText
{
    // Base ten, "-" for negatives, no sign otherwise, no leading zeros.
    inline juce::String decimal (juce::int64 number)
    {
        return juce::String (number);
    }

    // A number held in units of 10^-decimals, written with exactly that many
    // digits after the point: fixed (5, 1) gives "0.5", fixed (-475, 1) "-47.5".
    inline juce::String fixed (juce::int64 scaled, int decimals)
    {
        juce::int64 unit = 1;
        for (int i = 0; i < decimals; ++i)
            unit *= 10;

        const auto magnitude = scaled < 0 ? -scaled : scaled;
        auto text = juce::String (scaled < 0 ? "-" : "") + juce::String (magnitude / unit);

        if (decimals > 0)
            text << "." << juce::String (magnitude % unit).paddedLeft ('0', decimals);

        return text;
    }

    // A number of tenths in its shortest form: no point for whole numbers,
    // one decimal otherwise (10 gives "1", 95 gives "9.5").
    inline juce::String shortestTenths (juce::int64 tenths)
    {
        return tenths % 10 == 0 ? decimal (tenths / 10) : fixed (tenths, 1);
    }

    // The entry of a constant list, or nullptr when the index is outside the
    // list or the list names nothing there.
    template <size_t size>
    const char* entry (const char* const (&list)[size], juce::int64 index)
    {
        return index >= 0 && index < (juce::int64) size ? list[index] : nullptr;
    }

    // The entry as text, the empty text where the list has none.
    template <size_t size>
    juce::String entryOrEmpty (const char* const (&list)[size], juce::int64 index)
    {
        const auto* text = entry (list, index);
        return text != nullptr ? juce::String (text) : juce::String();
    }
}
