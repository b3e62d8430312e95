#pragma once

class ObjMultiClass;

// Repeats in the editor's copy of the current setup what the instrument does
// with a zone command, so the editor shows the change before the instrument's
// replies arrive (and correct it). Each zone keeps its own index in byte 3.
namespace SetupZoneMirror
{
    // Appends a copy of `zone` as zone n and raises the count n by one.
    // Returns the new zone's index, or -1 when nothing was copied: the common
    // part holds no count, the setup is full or `zone` lies beyond the count.
    int duplicateZone (ObjMultiClass& setup, int zone);

    // Moves every zone after `zone` down by one and lowers the count n by one;
    // the former last zone keeps its bytes beyond the new count. Only done
    // from 5 zones on: below that the instrument's replies rebuild the setup.
    // Returns whether the setup changed.
    bool deleteZone (ObjMultiClass& setup, int zone);

    // The zone index a zone's data carries.
    constexpr int zoneIndexByte = 3;
    constexpr int fewestZonesMirroredOnDelete = 5;
} // namespace SetupZoneMirror
