#pragma once

#include "params/ParameterTable.h"

// The number of the program a channel plays, as the editor pages report it
// upward: the channel's program row, at least 1 (1 without the row).
inline int channelProgramNumber (const ParameterTable& table, int channel)
{
    const auto row = ParameterTable::channelParameterRow (channel, ParameterTable::programParameter);
    const auto number = table.value.contains (row) ? table.value[row] : 1;
    return number < 2 ? 1 : number;
}
