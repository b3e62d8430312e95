/*
 * Shows a falling note meter. A strong enough note-on raises the level and restarts a 60 ms timer,
 * and each tick lowers the level. paint draws the lit image's upper, unlit rows faintly (alpha
 * 0x24) and the rows below at full strength.
 */
#include "performance/Vu_Meter.h"

#include "widgets/EmbeddedImages.h"

Vu_Meter::Vu_Meter()
    : litImage (getEmbeddedImage ("vu_meter.png"))
{
    setOpaque (true);
}

Vu_Meter::~Vu_Meter() = default;

void Vu_Meter::noteOn (int velocity)
{
    if (velocity < level)
        return;

    level = velocity;
    repaint();
    startTimer (fallMilliseconds);
}

void Vu_Meter::timerCallback()
{
    // Level 100 falls 92, 84, ... 12, then straight to 0 because 12 is under 13. The timer stops
    // once the level is 4 or less.
    level = level < 13 ? 0 : level - 8;
    repaint();

    if (level <= 4)
        stopTimer();
}

void Vu_Meter::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);

    g.setColour (juce::Colour (0xff5a5058));
    g.drawRoundedRectangle (0.0f, 0.0f, 5.0f, 109.0f, 2.0f, 1.0f);

    // Level 127 leaves 0 rows unlit (107 - 106.16, truncated), so the whole bar is lit; level 0
    // leaves all 107 dark.
    const int unlit = unlitHeight (level);

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x24));
    g.drawImage (litImage, 1, 1, 3, unlit, 0, 0, 3, unlit);

    g.setColour (juce::Colours::black);
    g.drawImage (litImage, 1, 1 + unlit, 3, 107 - unlit, 0, unlit, 3, 107 - unlit);
}
