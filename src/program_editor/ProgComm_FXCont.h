#pragma once

#include "program_editor/ProgramBand.h"

// The "Program FX" band: the insert, aux 1 and aux 2 chain boxes of the
// channel's program, the two aux send levels with their type switches and
// modulation amounts, and the output routing switches. Each control sends its
// own edits; the band loads them, re-ranges a send level when its aux type
// changes and passes value-entry requests (a chain box click) up.
class ProgComm_FXCont : public ProgramBand
{
public:
    enum Position
    {
        insertChain, aux1Send, aux2Send, aux1Mod, aux2Mod, aux1Chain, aux2Chain, aux1Type, aux2Type,
        insertOutput, aux1Output, aux2Output, aux1PrePost, aux2PrePost, controlCount
    };

    explicit ProgComm_FXCont (MidiCntrState* model);
    ~ProgComm_FXCont() override;

    // Binds every control to the channel and shows its program's values (nothing is sent).
    void loadChannel (int channel);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    int storedValue (const juce::MemoryBlock& program, int position) const;
    // Gives an aux's send knob the meaning its type switch chooses and shows
    // the level byte again within that range.
    void rangeSendLevel (int sendPosition, int type);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_FXCont)
};
