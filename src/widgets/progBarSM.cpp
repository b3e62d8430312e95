/*
 * Paints a row of fixed-size segments, centred in the component, on a dark translucent fill. The
 * first `filled` segments are lit, and any press sends a change message.
 */
#include "widgets/progBarSM.h"

progBarSM::progBarSM (int segmentCount, int width, int height)
    : segments (segmentCount),
      firstX ((width - segmentPitch * segmentCount) / 2),
      barY ((height - segmentHeight) / 2)
{
    setBounds (0, 0, width, height);
}

progBarSM::~progBarSM() = default;

juce::Rectangle<int> progBarSM::getSegmentBounds (int index) const
{
    return { firstX + segmentPitch * index, barY, segmentWidth, segmentHeight };
}

void progBarSM::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void progBarSM::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xbc000000));

    for (int i = 0; i < segments; ++i)
    {
        const auto segment = getSegmentBounds (i);

        if (i < filled)
        {
            g.setColour (juce::Colour (0xff39a4ff));
            g.fillRect (segment);
            g.setColour (juce::Colour (0xffaae4fb));
        }
        else
        {
            g.setColour (juce::Colour (0xff204d5e));
        }

        g.drawRect (segment, 1);
    }
}
