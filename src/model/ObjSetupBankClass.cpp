/*
 * Names setups with the shared bank name reader and passes the record that copyRecord returns to
 * multi.loadSetup.
 */
#include "model/ObjSetupBankClass.h"

#include "model/ObjMultiClass.h"
#include "model/ObjProgramBankClass.h"

juce::String ObjSetupBankClass::getSetupName (int id) const
{
    return readBankObjectName (bank, id);
}

void ObjSetupBankClass::copySetupTo (int id, ObjMultiClass& multi) const
{
    multi.loadSetup (bank.copyRecord (id));
}
