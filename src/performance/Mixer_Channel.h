#pragma once

#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class NameSlot;
class OrbCont;
class Vu_Meter;
class ZephynAudioProcessor;

// One channel strip of the mixer, 58 x 570: the page fills in its face (its
// slice of the page background), its 15 controls, its meter and its category
// slot. It paints its face and the "Level" caption; its controls report to
// the page, not to the strip.
class Mixer_Channel : public juce::Component,
                      public OrbContListener,
                      public juce::ChangeBroadcaster
{
public:
    explicit Mixer_Channel (ZephynAudioProcessor* processor);
    ~Mixer_Channel() override;

    void paint (juce::Graphics& g) override;
    void controlChanged (OrbCont* control, EventCode event) override;

    ZephynAudioProcessor* processor;
    juce::Image face;
    juce::Array<EventCode> requests;
    juce::uint8 channel = 0;
    juce::OwnedArray<OrbCont> controls;
    Vu_Meter* meter = nullptr;
    NameSlot* categorySlot = nullptr;
    int highestBoundControl = 0;

    static constexpr int levelFader = 10;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Mixer_Channel)
};
