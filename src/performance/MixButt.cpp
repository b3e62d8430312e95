/*
 * Paints the mixer's header bar: a grey rule along the top, then a label for each MIDI channel 1
 * to 16 in 61-pixel columns. An unselected column starts with a vertical line. The model's
 * keyboard channel is drawn bold on a filled, outlined cell. The bar owns its program slots and
 * deletes them itself.
 */
#include "performance/MixButt.h"

#include "app/ZephynAudioProcessor.h"
#include "performance/NameSlot.h"

MixButt::MixButt (ZephynAudioProcessor* owner)
    : processor (owner)
{
    // The bar itself takes no clicks, while its children, the slots, still receive theirs.
    setInterceptsMouseClicks (false, true);
}

MixButt::~MixButt()
{
    while (! slots.isEmpty())
        slots.removeLast();
}

void MixButt::paint (juce::Graphics& g)
{
    const auto plain = juce::Font ("Arial", 12.0f, juce::Font::plain);
    g.setColour (juce::Colour (0xff5b5b5b));
    g.setFont (plain);
    g.drawHorizontalLine (0, 0.0f, (float) getWidth());

    // It is compared with c from 1 to 16, so it is read as 1-based here; any other value
    // highlights no label.
    const int selected = processor->model.keyboardChannel;

    for (int c = 1; c <= 16; ++c)
    {
        // Column c starts at 61 x (c - 1) - 1: channel 1 at -1, channel 2 at 60, channel 16 at
        // 914.
        const int x = 61 * (c - 1) - 1;
        const auto label = "Chn. " + juce::String (c);

        if (c == selected)
        {
            g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
            g.setColour (juce::Colour (0xff50575f));
            g.fillRect (x + 1, 0, 59, 18);
            g.setColour (juce::Colour (0xff80abc0));
            g.drawRect (x + 1, 0, 59, 18, 1);
            g.setColour (juce::Colours::white);
            g.drawText (label, x, 2, 58, 14, juce::Justification::centred, true);
            // Restores the plain font so the labels after the selected one are not drawn bold.
            g.setFont (plain);
        }
        else
        {
            g.setColour (juce::Colour (0xff5b5b5b));
            g.drawVerticalLine (x, 0.0f, 88.0f);
            g.setColour (juce::Colour (0xffdddddd));
            g.drawText (label, x, 2, 58, 14, juce::Justification::centred, true);
        }
    }
}
