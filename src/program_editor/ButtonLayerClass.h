#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TesCont;

// One layer row of the program editor: the layer's number and name, its two
// key maps, its level and its key range over a miniature keyboard. Each
// control sends its own edits; the row keeps the shown key range in order
// and passes value-entry requests up.
class ButtonLayerClass : public juce::Component,
                         public juce::ChangeListener,
                         public juce::ChangeBroadcaster
{
public:
    enum Position { keyMap1, keyMap2, level, keyZoneLow, keyZoneHigh, controlCount };

    static constexpr int width = 898, height = 46;

    ButtonLayerClass (MidiCntrState* model, int layerIndex);
    ~ButtonLayerClass() override;

    // Binds the controls to the channel and this layer and shows the layer's
    // bytes (nothing is sent).
    void loadLayer (int channel, const juce::MemoryBlock& layer);

    // The name a layer shows: its name bytes, or Key Map 1's text for the
    // instrument's placeholder names.
    static juce::String layerNameOf (const juce::MemoryBlock& layer, const juce::String& keyMapText);
    // Where note n lies on the 28-pixel-per-octave keyboard strip.
    static int keyStripX (int note) noexcept;
    // The keyboard strip in area, darkened outside the key range low-high.
    static void paintKeyRange (juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> area, int low, int high);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    TesCont* control (int position) const { return controls[position]; }

    int requestingControl = 0;
    const int layerIndex;
    juce::String layerName;
    juce::Array<EventCode> events;

private:
    void keepKeyRangeInOrder (int movedPosition);
    void paintKeyStrip (juce::Graphics& g);

    MidiCntrState* model;
    juce::OwnedArray<TesCont> controls;
    juce::Image keyStrip, nameField;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLayerClass)
};
