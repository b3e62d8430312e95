/*
 * Paints its background in its colour, but only while fill is set.
 */
#include "app/ContainerClass.h"

ContainerClass::ContainerClass()
{
    setOpaque (true);
}

ContainerClass::~ContainerClass() = default;

void ContainerClass::paint (juce::Graphics& g)
{
    if (fill)
        g.fillAll (colour);
}
