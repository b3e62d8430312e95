#pragma once

#include "model/ObjBankHolder.h"

// The program bank (type code 138) and the last stored program the
// instrument sent.
class ObjProgramBankClass : public ObjBankHolder
{
public:
    ObjProgramBankClass() = default;

    // The program's 20 name bytes, 1-127 only; empty for a record spanning
    // fewer than 50 bytes.
    juce::String getProgramName (int id) const;

    // "TW7" for an organ program (byte 157 is 'x'), else "Lyra".
    juce::String getProgramEngineName (int id) const;

    // The offset, from the start of program record id, of the record's
    // virtual parameter table: past the layers and the control list.
    int getPostLayerSectionOffset (int id) const;

    juce::MemoryBlock receivedData;
    int receivedEventCode = 0;
    int receivedId = 0;
};

// Shared by the program and setup name readers: the first 20 bytes of a
// record spanning at least 50 bytes, each byte 1-127 as one character.
juce::String readBankObjectName (const ObjBankData& bank, int id);
