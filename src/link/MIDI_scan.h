#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The connection scan: when the instrument is silent at start-up it opens each
// input port in turn and, with each, each output port, sends the identity
// request after every change and stops at the first step whose request the
// instrument answered, leaving those ports open. When every pair has been
// tried it shows that nothing answered and puts back the ports chosen before
// it. Invisible while it runs; a change message tells its owner it is over.
class MIDI_scan : public juce::Component,
                  public juce::ChangeBroadcaster,
                  public juce::Timer
{
public:
    // Remembers the ports in use now, to put them back if nothing answers.
    explicit MIDI_scan (MidiCntrState* model);
    // A scan closed before an answer puts the earlier ports back.
    ~MIDI_scan() override;

    // One step: the next input (inputs true) or the next output, then the
    // identity request and the timer for the next look.
    void tryNextPort (bool inputs, int inputIndex, int outputIndex);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    MidiCntrState* model;
    int interval = 200;
    bool scanningInputs = true;
    bool failedFace = false;
    int inputPosition = 0;
    int outputPosition = 0;
    int inputCount = 0;
    int outputCount = 0;
    const juce::Rectangle<int> panelBounds { 214, 79, 600, 100 };

    juce::HyperlinkButton hostSettings;

private:
    void giveUp();
    void restoreEarlierPorts();

    // The ports in use when the scan began, as positions and remembered names.
    int inputPositionBefore = 0;
    int outputPositionBefore = 0;
    juce::StringArray portNamesBefore;
    bool portsSettled = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_scan)
};
