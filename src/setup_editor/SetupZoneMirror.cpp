/*
 * Copies and deletes zones in a local setup the way the instrument does. duplicateZone raises the
 * zone count and copies one zone onto the new last slot. deleteZone lowers the count and shifts
 * each later zone down one slot. Both go through copyZone, which loads a zone's bytes into another
 * slot and rewrites the slot's index byte.
 */
#include "setup_editor/SetupZoneMirror.h"

#include "model/ObjMultiClass.h"
#include "model/RawBytes.h"

namespace
{
    // Zone `to` takes a copy of zone `from` and is renumbered as `to`.
    void copyZone (ObjMultiClass& setup, int from, int to)
    {
        // The bytes are taken by value, so the source stays intact while the target loads, even
        // when both indices name the same zone.
        const auto bytes = setup.zones[from]->data;
        auto& target = *setup.zones[to];
        target.loadObject (bytes);

        // The index byte is rewritten only when the data is long enough to hold it.
        if (RawBytes::holds (target.data, SetupZoneMirror::zoneIndexByte))
            RawBytes::write8 (target.data, SetupZoneMirror::zoneIndexByte, to);
    }
} // namespace

int SetupZoneMirror::duplicateZone (ObjMultiClass& setup, int zone)
{
    if (!setup.holdsCommonZoneCount())
        return -1;

    const int count = setup.getCommonZoneCount();

    if (count >= ObjMultiClass::maximumZones || !juce::isPositiveAndBelow (zone, count))
        return -1;

    // For example, with count 3 and zone 1 the count becomes 4, slot 3 takes zone 1's bytes, and 3
    // is returned.
    setup.setCommonZoneCount (count + 1);
    copyZone (setup, zone, count);
    return count;
}

bool SetupZoneMirror::deleteZone (ObjMultiClass& setup, int zone)
{
    if (!setup.holdsCommonZoneCount())
        return false;

    const int count = setup.getCommonZoneCount();

    if (count < fewestZonesMirroredOnDelete || zone < 0)
        return false;

    setup.setCommonZoneCount (count - 1);
    // The shift stops at the last stored slot. For example, count 6 and zone 2 copy 3→2, 4→3 and
    // 5→4. When zone is already the last slot, nothing moves, but the count still drops.
    const int lastZone = juce::jmin (count, (int) ObjMultiClass::maximumZones) - 1;

    for (int j = zone; j < lastZone; ++j)
        copyZone (setup, j + 1, j);

    return true;
}
