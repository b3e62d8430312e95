#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A passive holder of one object kind's bank: an invisible component that
// announces changes to its record store by change messages. The part that
// changes the data sends the message; the holder itself says nothing.
class ObjBankHolder : public juce::Component, public juce::ChangeBroadcaster
{
public:
    ObjBankHolder() = default;
    ~ObjBankHolder() override;

    ObjBankData bank;

private:
    JUCE_DECLARE_NON_COPYABLE (ObjBankHolder)
};

// The holders whose kinds need nothing beyond their record store.
class ObjKeyMapClass : public ObjBankHolder {};
class ObjArpClass : public ObjBankHolder {};
class ObjPatIntClass : public ObjBankHolder {};
class ObjPatShiftClass : public ObjBankHolder {};
class ObjPatVelClass : public ObjBankHolder {};
class ObjAlgClass : public ObjBankHolder {};
class ObjSongClass : public ObjBankHolder {};

// Samples have no bank: their store stays empty, so a received sample finds
// no record to replace and is not kept.
class ObjSampleClass : public ObjBankHolder {};
