/*
 * Builds the object store: the heap-held bank holders and the transfer receiver become hidden
 * children, each channel gets an edit buffer, and type codes are mapped to their holders.
 */
#include "model/NV3Class.h"

#include "link/FIFO_Class.h"

template <typename Holder>
Holder* NV3Class::createHiddenChild()
{
    auto* holder = new Holder();
    // Added as a hidden child without being owned by it; the destructor deletes the children
    // itself.
    addChildComponent (holder);
    return holder;
}

NV3Class::NV3Class()
{
    programBank = createHiddenChild<ObjProgramBankClass>();

    for (int channel = 0; channel < channelCount; ++channel)
    {
        // Every channel number starts at 1.
        channelNumbers.add (1);
        programEdits.add (new ObjProgramEditClass());
    }

    setupBank = createHiddenChild<ObjSetupBankClass>();
    multi = createHiddenChild<ObjMultiClass>();
    fxChainBank = createHiddenChild<ObjFXChainClass>();
    master = createHiddenChild<ObjMasterClass>();
    transfer = createHiddenChild<FIFO_Class>();
}

NV3Class::~NV3Class()
{
    programEdits.clear (true); // last index first
    // deleteAllChildren frees every holder made by createHiddenChild; the pointers are cleared
    // afterwards so none is left dangling.
    deleteAllChildren();       // last child first

    transfer = nullptr;
    programBank = nullptr;
    setupBank = nullptr;
    multi = nullptr;
    fxChainBank = nullptr;
    master = nullptr;
}

ObjBankHolder* NV3Class::getBankHolder (int typeCode) noexcept
{
    switch (typeCode)
    {
        case 103: return &intonationBank;
        case 112: return &songBank;
        case 133: return &keyMapBank;
        case 138: return programBank;
        case 149: return &algorithmBank;
        case 155: return setupBank;
        case 156: return fxChainBank;
        case 158: return &sampleBank;
        case 160: return &setupInfoBank;
        case 163: return &shiftPatternBank;
        case 164: return &velocityPatternBank;
        case 168: return &arpBank;
        // Codes not listed have no holder.
        default: return nullptr;
    }
}
