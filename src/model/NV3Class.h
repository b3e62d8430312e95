#pragma once

#include "model/ObjBankHolder.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjMasterClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjMultiInfoClass.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ObjSetupBankClass.h"
#include "params/ParDes.h"

#include <juce_gui_basics/juce_gui_basics.h>

class FIFO_Class;

// The object store: everything the editor knows of the instrument's objects,
// as the instrument's own bytes. One holder per object kind with that kind's
// whole bank, the sixteen program edit buffers of the MIDI channels, the
// current setup and the global object. The heap-held holders are hidden
// children and are deleted with the store.
class NV3Class : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int channelCount = 16;

    NV3Class();
    ~NV3Class() override;

    // The holder that keeps the bank of a type code, or nullptr for a kind
    // without a bank holder (FX presets and unknown codes).
    ObjBankHolder* getBankHolder (int typeCode) noexcept;

    // Loads the bank of a type code into its holder: the user's copy when it
    // is a file that reads non-empty, else the factory bank; then indexes it.
    // Kinds without a bank do nothing; no change message is sent.
    void loadBank (int typeCode);

    // Leaves the bank of a type code to be loaded when it is first needed:
    // the holder is emptied to the kind's geometry, and the first reader of
    // its records or text loads it then as loadBank would (taking a bank
    // prepared ahead when there is one). Kinds without a bank do nothing.
    void deferBank (int typeCode);

    // The type codes whose banks are deferred and not yet read, and reading
    // them all now (the unread user files are known only after this).
    juce::Array<int> listDeferredBanks();
    void loadDeferredBanks();

    // The bank text loadBank uses: the user's copy when it is a regular file
    // no larger than the kind's largest bank that reads whole and non-empty,
    // else the factory bank (empty when that is missing too). A user file
    // found but not read is noted among the unread user files.
    static juce::MemoryBlock readBankText (int typeCode);

    // The same text, or only as many of its first bytes as settle record id
    // (ObjBankData::headSettlesRecord), read from the same file with the same
    // outcome: the record and its measures are then those of the whole text.
    static juce::MemoryBlock readBankTextHead (int typeCode, int id);

    // Reads the user's copy of a bank that is never loaded, only kept, to
    // tell whether it could be: a file that could not is noted as readBankText
    // notes it.
    static void checkUserBankFile (int typeCode);

    juce::Array<int> channelNumbers;
    juce::OwnedArray<ObjProgramEditClass> programEdits;
    FIFO_Class* transfer = nullptr; // the transfer receiver
    ObjProgramBankClass* programBank = nullptr;
    int currentSetup = 1;
    ObjSetupBankClass* setupBank = nullptr;
    ObjMultiClass* multi = nullptr;
    ObjFXChainClass* fxChainBank = nullptr;
    ObjMasterClass* master = nullptr;
    ObjKeyMapClass keyMapBank;
    ObjArpClass arpBank;
    ObjPatIntClass intonationBank;
    ObjPatShiftClass shiftPatternBank;
    ObjPatVelClass velocityPatternBank;
    ObjAlgClass algorithmBank;
    ObjSampleClass sampleBank;
    ObjSongClass songBank;
    ObjMultiInfoClass setupInfoBank;
    ParDes parDes;
    int deviceMode = 1; // 1 program mode, 2 multi mode

private:
    template <typename Holder>
    Holder* createHiddenChild();

    JUCE_DECLARE_NON_COPYABLE (NV3Class)
};
