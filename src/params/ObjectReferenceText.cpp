#include "params/ObjectReferenceText.h"

#include "model/NV3Class.h"
#include "params/ValueTextHelpers.h"

namespace
{
    constexpr int editedArpeggiatorKind = 2900;
    constexpr size_t numberAndSpaceBytes = 13;

    bool isCurrentProgramKind (int kind)
    {
        return kind == 2103 || kind == 2104;
    }

    // The bank that a reference kind reads: kinds 2100-2104 programs, then one
    // object kind per hundred from 2200 to 2900, each with its number-and-name
    // form (x00) and its name-only form (x01). nullptr for any other kind.
    const ObjBankData* bankForKind (const NV3Class& store, int kind)
    {
        const int family = kind / 100;
        const int form = kind % 100;
        const int lastForm = family == 21 ? 4 : 1;

        if (form > lastForm)
            return nullptr;

        switch (family)
        {
            case 21: return &store.programBank->bank;
            case 22: return &store.fxChainBank->bank;
            case 23: return &store.songBank.bank;
            case 24: return &store.shiftPatternBank.bank;
            case 25: return &store.velocityPatternBank.bank;
            case 26: return &store.intonationBank.bank;
            case 27: return &store.keyMapBank.bank;
            case 28: return &store.setupBank->bank;
            case 29: return &store.arpBank.bank;
            default: return nullptr;
        }
    }

    bool isNameOnlyKind (int kind)
    {
        return kind % 100 == 1;
    }
}

juce::String formatObjectReference (const NV3Class& store, int displayKind, int value)
{
    if (value <= 0)
        return isCurrentProgramKind (displayKind) ? "Current Program" : "NONE";

    if (displayKind == editedArpeggiatorKind && value == 1)
        return "Edited Arp";

    const auto* bank = bankForKind (store, displayKind);

    if (bank == nullptr)
        return ValueText::decimal (value) + " ";

    const auto name = bank->getRecordName (value);

    if (isNameOnlyKind (displayKind))
        return name;

    // Built in place: a value menu formats up to 8191 of these before it opens.
    juce::String text;
    text.preallocateBytes (numberAndSpaceBytes + name.getNumBytesAsUTF8());
    text << value << ' ' << name;
    return text;
}
