#pragma once

#include "ByteWriter.h"

#include <vector>

namespace factorybanks
{
    // One control record of a control list as programs and FX chains carry
    // it: 00 00, the control id, the initial value, the name length and the
    // name bytes. nameLength, when not -1, is written in place of the name's
    // own length (the name is then padded with zeros or cut to it).
    struct ControlRecord
    {
        int controlId = 0;
        int initialValue = 0xffff;
        juce::String name;
        int nameLength = -1;
    };

    // Appends the list: its header word, the count (high byte, low byte) and
    // the records.
    void appendControlList (ByteWriter& target, const std::vector<ControlRecord>& controls);
}
