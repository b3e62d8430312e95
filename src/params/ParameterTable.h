#pragma once

#include "params/ParameterColumn.h"

// The table of every parameter the editor sets, sends, names and shows, one row
// per parameter, held as parallel columns. Rows are found by arithmetic:
//   16 z + p           channel parameter p (0-15) of MIDI channel z (0-15)
//   256 + 128 z + c    MIDI controller c (0-127) of channel z
//   2304 + g           global parameter g (0-9)
// After build() the rows never change in number; only the current values and
// the names of the controller rows are written.
class ParameterTable
{
public:
    static constexpr int channelCount = 16;
    static constexpr int channelParametersPerChannel = 16;
    static constexpr int controllersPerChannel = 128;
    static constexpr int firstControllerRow = channelCount * channelParametersPerChannel;            // 256
    static constexpr int firstGlobalRow = firstControllerRow + channelCount * controllersPerChannel;  // 2304
    static constexpr int globalCount = 10;
    static constexpr int rowCount = firstGlobalRow + globalCount;                                     // 2314

    static constexpr int channelGroup = 15;
    static constexpr int controllerGroup = 17;
    static constexpr int globalGroup = 19;

    static constexpr int programParameter = 11;

    static int channelParameterRow (int channel, int parameter) noexcept  { return channelParametersPerChannel * channel + parameter; }
    static int controllerRow (int channel, int controllerNumber) noexcept { return firstControllerRow + controllersPerChannel * channel + controllerNumber; }
    static int globalRow (int global) noexcept                            { return firstGlobalRow + global; }

    // Empties the table and appends all rows in index order, then lists the
    // controller rows that the controllers page binds. Calling it again
    // rebuilds the same table from scratch.
    void build();

    // Stores a current value; a row outside the table is ignored.
    void setValue (int row, int newValue);

    // Names the control that a channel's program or FX chains put on a
    // controller row; rows that are not controller rows are left alone.
    void setControllerNameKey (int row, const juce::String& key);

    // The short name of a row, without channel number; "N " + the row index
    // for a row outside the table.
    juce::String getParameterName (int row) const;

    IntParameterColumn number;
    IntParameterColumn sendKind;
    IntParameterColumn controller;
    IntParameterColumn group;
    IntParameterColumn channel;
    IntParameterColumn minValue;
    IntParameterColumn maxValue;
    IntParameterColumn value;
    IntParameterColumn displayKind;
    TextParameterColumn nameKey;

    // The 27 rows of channel 0's controllers that the controllers page binds to
    // its controls, in control order (the first nine are the drawbars); add
    // 128 per channel for another channel.
    IntParameterColumn controlParameterRows;

    // What a row holds besides its number, group, channel and controller.
    struct RowLayout
    {
        int sendKind, minValue, maxValue, initialValue, displayKind;
        const char* nameKey;
    };

private:
    void appendRow (int rowNumber, int rowGroup, int rowChannel, int rowController, const RowLayout&);
    void appendChannelRows (int rowChannel);
    void appendControllerRows (int rowChannel);
    void appendGlobalRows();
    void fillControlParameterRows();
};
