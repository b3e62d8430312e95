#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One layer of a program edit buffer: the layer's bytes.
class SubObjLayerClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    SubObjLayerClass() = default;
    ~SubObjLayerClass() override;

    juce::MemoryBlock layerData;

private:
    JUCE_DECLARE_NON_COPYABLE (SubObjLayerClass)
};
