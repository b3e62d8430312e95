#pragma once

#include "program_editor/ProgramBand.h"

// The "Common" band of the program editor: pitch-bend ranges, output gain and
// pan, the mono switches with the portamento rate, and the drum remap of the
// channel's program. Each control sends its own edits; the band loads them
// from the channel's edit buffer, keeps the mono controls' visibility in step
// and passes value-entry requests up.
class ProgComm_CommonCont : public ProgramBand
{
public:
    enum Position
    {
        pitchBendUp, pitchBendDown, rate, outGain, outPanMode, outPan, globals, monophonic, legatoPlay,
        portamento, attack, drumRemap, song, monoSampleXfade, controlCount
    };

    explicit ProgComm_CommonCont (MidiCntrState* model);
    ~ProgComm_CommonCont() override;

    // Binds every control to the channel and shows its program's values (nothing is sent).
    void loadChannel (int channel);

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    // The value of a control as the channel's program data holds it.
    int storedValue (const juce::MemoryBlock& program, int position) const;
    void showMonoControls();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_CommonCont)
};
