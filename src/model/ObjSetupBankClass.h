#pragma once

#include "model/ObjBankHolder.h"

class ObjMultiClass;

// The setup bank (type code 155) and the last stored setup the instrument sent.
class ObjSetupBankClass : public ObjBankHolder
{
public:
    ObjSetupBankClass() = default;

    // As ObjProgramBankClass::getProgramName, on the setup bank.
    juce::String getSetupName (int id) const;

    // Loads setup record id into multi: the whole record, its common part and
    // its zones. Sends no change message; the caller does when it wants the
    // setup editor to reload.
    void copySetupTo (int id, ObjMultiClass& multi) const;

    juce::MemoryBlock receivedData;
    int receivedEventCode = 0;
    int receivedId = 0;
};
