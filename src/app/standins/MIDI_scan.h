/*
 * A scan page that finishes as soon as it is asked for the next port: tryNextPort sends a change
 * message at once, on which its listener takes the scan as ended. Besides that it paints a dark
 * panel with a scanning notice and shows a host-settings link near its top.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// Stand-in for the connection scan until the link's setup pages land: it
// reports its end at once when started.
class MIDI_scan : public juce::Component,
                  public juce::ChangeBroadcaster
{
public:
    explicit MIDI_scan (MidiCntrState* owningModel) : model (owningModel)
    {
        hostSettings.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xcc8ed3ff));
        hostSettings.setBounds (350, 10, 150, 24);
        addAndMakeVisible (hostSettings);
    }

    // Both numeric arguments and the direction are unused; every call ends in one change message.
    void tryNextPort (bool inputs, int, int)
    {
        juce::ignoreUnused (inputs);
        sendChangeMessage();
    }

    void paint (juce::Graphics& g) override
    {
        // The alpha of 0xee leaves the panel slightly translucent over what lies behind it.
        g.fillAll (juce::Colour (0xee101010));
        g.setColour (juce::Colours::white);
        g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
        g.drawText ("Scanning MIDI ports...", getLocalBounds(), juce::Justification::centred, false);
    }

    MidiCntrState* model;
    juce::HyperlinkButton hostSettings { "Host settings", juce::URL ("https://example.org/v5310-61-controller/support") };
    juce::StringArray inputNames, outputNames;
    // Plain values for the page's owner; nothing in this class reads them.
    int widthField = 600, heightField = 100;
    int stepMilliseconds = 200;
};
