#pragma once

#include "model/ObjBankHolder.h"

// The setup information texts (type code 160): plain text records without a
// name field, whose lines are separated by the byte 0x40.
class ObjMultiInfoClass : public ObjBankHolder
{
public:
    ObjMultiInfoClass() = default;

    // The whole record as text, 0x40 shown as a blank; bytes 0 and 128-255
    // are skipped. Empty for a missing or unmeasurable record.
    juce::String getEntryName (int id) const;
};
