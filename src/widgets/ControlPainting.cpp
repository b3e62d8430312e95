/*
 * Stateless helpers the parameter controls call when building event words and painting. Each
 * function stands alone, and the painting ones draw straight into the caller's Graphics with the
 * caller's scale and offsets.
 */
#include "widgets/ControlPainting.h"

#include "widgets/OrbResor.h"

#include <cmath>

namespace ControlPainting
{
    EventCode makeEventCode (int type, int auxiliary, int numberAndChannel, int value) noexcept
    {
        // Each field goes through uint16 first, so a negative value such as −1 fills only its own
        // field with 0xFFFF and leaves the higher fields untouched.
        return ((EventCode) (juce::uint16) type << 48)
             | ((EventCode) (juce::uint16) auxiliary << 32)
             | ((EventCode) (juce::uint16) numberAndChannel << 16)
             | (EventCode) (juce::uint16) value;
    }

    juce::Image copyOwnerBackground (const juce::Component& control, const juce::Image& ownerImage)
    {
        const auto w = control.getWidth();
        const auto h = control.getHeight();

        if (w < 1 || h < 1)
            return {};

        // The copy starts cleared, so any part of the control lying outside the owner's image
        // stays transparent.
        juce::Image copy (juce::Image::ARGB, w, h, true);
        juce::Graphics g (copy);
        g.drawImage (ownerImage, 0, 0, w, h, control.getX(), control.getY(), w, h);
        return copy;
    }

    int knobFrame (int value, int minimum, double range) noexcept
    {
        if (range == 0.0)
            return 0;

        // For example, with a range of 127 from 0, value 64 gives 290 × 64 / 127 ≈ 146.1°, or 31.8
        // frames, so frame 32. Value 127 gives 63.04, held at 63.
        const auto angle = 290.0 * (double) (value - minimum) / range;
        const auto frame = juce::jlimit (0.0, 63.0, angle / 4.6);
        return (int) std::nearbyint (frame); // the default rounding mode: halves to even
    }

    void paintKnob (juce::Graphics& g, const OrbResor& images, int x0, float scale,
                    int backgroundY, int stripY, int frame)
    {
        const auto s = scale;
        g.drawImage (images.knobBackground, (int) ((float) (x0 + 6) * s), backgroundY,
                     (int) (47.0f * s), (int) (47.0f * s), 0, 0, 47, 47);
        g.setColour (juce::Colours::black);
        // Film-strip frames are 108 pixels square and are drawn at half size, 54, before scaling.
        g.drawImage (images.getKnobLarge(), (int) ((float) x0 * s), stripY, (int) (54.0f * s), (int) (54.0f * s),
                     frame * 108, 0, 108, 108);
    }

    void paintFaderTicks (juce::Graphics& g, juce::Colour colour, float x, float yOffset)
    {
        struct Tick { float y; bool large; };
        // Large marks sit 66 pixels apart (24, 90, 156), with small ones 16 to 18 pixels apart
        // between them.
        static constexpr Tick ticks[] { { 24, true }, { 40, false }, { 56, false }, { 72, false }, { 90, true },
                                        { 106, false }, { 122, false }, { 138, false }, { 156, true } };
        g.setColour (colour);

        for (const auto& tick : ticks)
        {
            if (tick.large)
                g.fillRect (x, tick.y + yOffset, 10.0f, 2.0f);
            else
                g.fillRect (x, tick.y + yOffset, 6.5f, 1.0f);
        }
    }

    juce::String fitOnWords (const juce::String& text, const juce::Font& font, float width)
    {
        const auto fits = [&font, width] (const juce::String& t) { return font.getStringWidthFloat (t) <= width; };

        // Names are padded with spaces, which show nothing.
        const auto shown = text.trimEnd();

        if (fits (shown))
            return shown;

        const auto words = juce::StringArray::fromTokens (shown, " ", {});
        // A leading all-digit word counts as a number only when another word follows it.
        const auto numbered = words.size() > 1 && words[0].containsOnly ("0123456789");

        // Whole words first; a number keeps at least the start of the word after it.
        for (auto count = words.size() - 1; count > (numbered ? 1 : 0); --count)
            if (const auto start = words.joinIntoString (" ", 0, count); fits (start))
                return start;

        const auto kept = numbered ? words[0] + " " : juce::String();
        const auto& cutWord = words[numbered ? 1 : 0];

        // Next, letters come off the cut word, "12 Gran" and "12 Gra" down to "12 G"; without a
        // number, "Grand" shortens down to "G".
        for (auto letters = cutWord.length() - 1; letters > 0; --letters)
            if (const auto start = kept + cutWord.substring (0, letters); fits (start))
                return start;

        // When nothing fits, the result is the number alone, or an empty string.
        return kept.trimEnd();
    }

    void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box,
                   float size, int style, juce::Justification justification)
    {
        g.setFont (juce::Font ("Arial", size, style));
        g.drawText (text, box, justification, false);
    }
}
