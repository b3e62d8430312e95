#include "params/ParameterTable.h"

#include "params/ParameterNames.h"

#include <limits>

namespace
{
    // The three FX-chain rows share the key 216 ("RFU"), and the two AUX sends
    // differ in range and display: both as the instrument defines them.
    constexpr ParameterTable::RowLayout channelRows[ParameterTable::channelParametersPerChannel] =
    {
        { 12,   0, 8192, 0, 2200, "216" },  // insert FX chain
        {  1,   0,    1, 0,  778, "201" },  // insert out
        {  1,   0,    1, 0,  778, "202" },  // FX alloc
        { 13,   0, 8192, 0, 2200, "216" },  // AUX 1 FX chain
        {  1,   0,  100, 0,  782, "204" },  // AUX 1 level
        {  1,   0,    1, 0,  778, "205" },  // AUX 1 out
        { 14,   0, 8192, 0, 2200, "216" },  // AUX 2 FX chain
        {  1,   0,  120, 0,  118, "207" },  // AUX 2 level
        {  1,   0,    1, 0,  778, "208" },  // AUX 2 out
        {  1, -64,   64, 0,  107, "209" },  // pan
        {  1, -96,   24, 0,  108, "210" },  // level
        {  2,   1, 8191, 0, 2100, "211" },  // program
        {  0,   0,    1, 0,  778, "212" },  // solo
        {  0,   0,    1, 0,  778, "213" },  // mute
        { 20,   0,   31, 0,  744, "215" },  // program bank
        { 21,   0,  127, 0, 2102, "217" },  // program number
    };

    // Row 2304 carries key 410 ("RFU Multi"), and the setup bank and number
    // rows carry 409 and 408 in that order.
    constexpr ParameterTable::RowLayout globalRows[ParameterTable::globalCount] =
    {
        {  3, 1,  127, 1, 2800, "410" },  // current setup
        {  5, 1,    2, 1,  400, "400" },  // playing mode
        {  6, 1, 2048, 1, 2200, "402" },  // AUX 1 override
        {  8, 0,    1, 0,  778, "403" },  // AUX 1 override on/off
        { 10, 0,  255, 0,    0, "404" },  // AUX 1 override modulation
        {  7, 1, 2048, 1, 2200, "405" },  // AUX 2 override
        {  9, 0,    1, 0,  778, "406" },  // AUX 2 override on/off
        { 11, 0,  255, 0,    0, "407" },  // AUX 2 override modulation
        { 22, 0,   31, 1,  744, "409" },  // setup bank
        { 23, 0,  127, 1, 2800, "408" },  // setup number
    };

    // Every controller row: sent as a control change, 0-127, a plain number.
    constexpr ParameterTable::RowLayout controllerRowLayout { 18, 0, 127, 0, 0, "" };

    // Controllers 12, 13, 22-28 (drawbars), 71, 73, 72, 79, 14, 17, 18, 3, 9
    // (knobs) and 80-83, 85-87, 89, 90 (switches).
    constexpr int controlPageControllers[] =
    {
        12, 13, 22, 23, 24, 25, 26, 27, 28,
        71, 73, 72, 79, 14, 17, 18, 3, 9,
        80, 81, 82, 83, 85, 86, 87, 89, 90
    };

    // A name key read as a number: its leading decimal digits, 0 when it has none.
    // Saturates rather than overflowing on an absurdly long key.
    int leadingDecimalNumber (const juce::String& key)
    {
        juce::int64 number = 0;

        for (auto p = key.getCharPointer(); juce::CharacterFunctions::isDigit (*p); ++p)
            number = juce::jmin ((juce::int64) std::numeric_limits<int>::max(),
                                 number * 10 + juce::CharacterFunctions::getHexDigitValue (*p));

        return (int) number;
    }
}

void ParameterTable::build()
{
    for (auto* column : { &number, &sendKind, &controller, &group, &channel,
                          &minValue, &maxValue, &value, &displayKind, &controlParameterRows })
        column->clear();

    nameKey.clear();

    for (int z = 0; z < channelCount; ++z)
        appendChannelRows (z);

    for (int z = 0; z < channelCount; ++z)
        appendControllerRows (z);

    fillControlParameterRows();
    appendGlobalRows();
}

void ParameterTable::appendRow (int rowNumber, int rowGroup, int rowChannel, int rowController, const RowLayout& row)
{
    number.append (rowNumber);
    sendKind.append (row.sendKind);
    controller.append (rowController);
    group.append (rowGroup);
    channel.append (rowChannel);
    minValue.append (row.minValue);
    maxValue.append (row.maxValue);
    value.append (row.initialValue);
    displayKind.append (row.displayKind);
    nameKey.append (row.nameKey);
}

void ParameterTable::appendChannelRows (int rowChannel)
{
    for (int p = 0; p < channelParametersPerChannel; ++p)
    {
        appendRow (p, channelGroup, rowChannel, 0, channelRows[p]);
    }
}

void ParameterTable::appendControllerRows (int rowChannel)
{
    for (int c = 0; c < controllersPerChannel; ++c)
        appendRow (c, controllerGroup, rowChannel, c, controllerRowLayout);
}

void ParameterTable::appendGlobalRows()
{
    for (int g = 0; g < globalCount; ++g)
    {
        appendRow (g, globalGroup, 0, 0, globalRows[g]);
    }
}

void ParameterTable::fillControlParameterRows()
{
    for (auto c : controlPageControllers)
        controlParameterRows.append (controllerRow (0, c));
}

void ParameterTable::setValue (int row, int newValue)
{
    value.set (row, newValue);
}

void ParameterTable::setControllerNameKey (int row, const juce::String& key)
{
    if (group[row] == controllerGroup)
        nameKey.set (row, key);
}

juce::String ParameterTable::getParameterName (int row) const
{
    if (! number.contains (row))
        return "N " + juce::String (row);

    const auto key = nameKey[row];
    const auto keyNumber = leadingDecimalNumber (key);

    switch (group[row])
    {
        case channelGroup:    return getChannelParameterName (keyNumber);
        case controllerGroup: return key.isNotEmpty() ? key : "MIDI " + juce::String (number[row]);
        case globalGroup:     return getGlobalParameterName (keyNumber);
        default:              return {};
    }
}
