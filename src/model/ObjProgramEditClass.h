#pragma once

#include "model/ChangeCodeLog.h"
#include "model/ProgramVptData.h"
#include "model/SubObjLayerClass.h"
#include "model/SubObjProgramCommClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The program edit buffer of one MIDI channel: the program object byte for
// byte, its 32 layer objects, the blocks the instrument sends for the
// channel (arpeggiator, pads, information) and the parsed virtual parameter
// table. Writers append a change code and then send the change message; each
// listener reads the codes through its own cursor on changedParts.
class ObjProgramEditClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    // Change codes besides the layer numbers 0-31.
    enum ChangeCode : juce::uint16
    {
        infoChanged = 33,
        selector2ReplyArrived = 35,
        arpChanged = 36,
        padsChanged = 37,
    };

    static constexpr int layerCount = 32;

    ObjProgramEditClass();
    ~ObjProgramEditClass() override;

    // Takes a program object and splits its layers out of it; layers past the
    // program's layer count keep their bytes. Sends no change message.
    void setData (const juce::MemoryBlock& program);

    // The 20 name bytes, 1-127 only, untrimmed.
    juce::String getName() const;

    // Replaces one layer (0-31; any other does nothing) and announces it.
    void setLayerData (const juce::MemoryBlock& bytes, int layer);

    juce::String getInfoRecordText (int index) const;
    int getInfoEntryCount() const;
    int getInfoEntryValue (int index) const;
    int getInfoEntryController (int index) const;

    // One pad setting; grows padData to 400 bytes when it holds fewer than 200.
    int getPadParameter (int parameterId, int pad, int bank);

    std::unique_ptr<ProgramVptData> vptData;
    std::unique_ptr<SubObjProgramCommClass> commonPart;
    juce::OwnedArray<SubObjLayerClass> layers;
    juce::MemoryBlock arpData;
    juce::Array<juce::uint8> padData;
    ChangeCodeLog changedParts;
    juce::MemoryBlock infoData;
    juce::MemoryBlock data;

private:
    int readEntryByte (int index, int byteInEntry) const;

    JUCE_DECLARE_NON_COPYABLE (ObjProgramEditClass)
};
