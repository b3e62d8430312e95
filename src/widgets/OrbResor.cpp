/*
 * Lists the set's pictures through each LazyImage's get(), in the order written in the loop, which
 * is the loading order the header promises.
 */
#include "widgets/OrbResor.h"

OrbResor::OrbResor() = default;
OrbResor::~OrbResor() = default;

juce::Array<const juce::Image*> OrbResor::getAllImages() const
{
    juce::Array<const juce::Image*> images;

    for (auto* picture : { &fullWidthBar, &slotA, &slotB, &scaleA, &scaleB, &valueBox, &valueBoxEnd, &labelBar,
                           &knobLarge, &knobBackground, &knobSmall, &dot, &pageThumbnail, &faderCaps })
        images.add (&picture->get());

    return images;
}
