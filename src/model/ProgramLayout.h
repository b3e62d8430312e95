#pragma once

#include <juce_core/juce_core.h>

// The places of a program object: its layers and its info section (control
// list, then virtual parameter table). Shared by the edit buffer and the
// readers of program records.
namespace ProgramLayout
{
    constexpr int layerCountPosition = 60;
    constexpr int firstLayerPosition = 249;
    constexpr int layerSize = 318;
    constexpr int maximumLayers = 32;
    constexpr int fullInfoSectionStart = firstLayerPosition + layerSize * maximumLayers; // 10425

    // The layer count: byte 60 as a signed byte, 0 for an object under 61 bytes.
    int getLayerCount (const juce::MemoryBlock& program);

    // S: 250 + 318 n below 32 layers (an end byte follows the layers), 10425 for 32.
    juce::int64 getInfoSectionStart (int layerCount);

    // The walk over the control records from S: R' is the low byte of the
    // record count (S + 3) and each record is 8 bytes plus the low byte of its
    // name length (record byte 7).
    struct ControlRecordWalk
    {
        int recordCount = 0;          // R'
        juce::int64 tableStart = 0;   // E, the start of the virtual parameter table
        bool listPresent = false;     // R' != 0 and E - S >= 20
    };

    ControlRecordWalk walkControlRecords (const juce::MemoryBlock& program, juce::int64 infoSectionStart);

    // The position after stepping over count control records from position;
    // stops stepping once past the end of the data, where every length reads 0.
    juce::int64 stepOverControlRecords (const juce::MemoryBlock& program, juce::int64 position, juce::int64 count);
}
