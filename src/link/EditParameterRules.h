#pragma once

#include <juce_core/juce_core.h>

// The five-part address of an instrument parameter: object, index in the object,
// section, element, field.
struct ParameterAddress
{
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int e = 0;
};

// The value that an edit of the address sends. A few addresses rewrite it, and a
// few program fields are bit fields whose other bits the editor keeps: their byte
// is merged in programData (the edit buffer of the channel; null when the channel
// has none) and the whole merged byte is sent. globalBlock is the global object's
// selector-0 part (null when there is none). mergeMode 0 never rewrites.
int rewriteEditParameterValue (int mergeMode, const ParameterAddress& address, int value,
                               juce::MemoryBlock* programData, const juce::MemoryBlock* globalBlock);
