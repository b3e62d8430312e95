#pragma once

#include "model/ChangeCodeLog.h"
#include "model/subObjMltCommon.h"
#include "model/subObjZone.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The current setup: the whole setup object as the instrument stores it, a
// copy of its common part and one zone object per zone, with the places of
// the zones inside the setup.
class ObjMultiClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int maximumZones = 16;
    static constexpr int zoneCountPosition = 67;

    ObjMultiClass();
    ~ObjMultiClass() override;

    // Makes record the whole setup and loads its common part and zones from
    // it. Sends no change message.
    void loadSetup (const juce::MemoryBlock& record);

    // Fills zoneOffsets, zoneSizes and zoneFixed from data. Each run also
    // rotates the tail groups of every zone whose byte t + 55 is then 1.
    void indexZones();

    // The zone count that the setup's common part holds (byte 67, or 49 in
    // the older layout), 0 when the common part is too short. Everything that
    // asks whether a zone exists asks this one count.
    int getCommonZoneCount() const;
    // Whether the common part is long enough to hold that count at all.
    bool holdsCommonZoneCount() const;
    // Writes the count into the common part when it holds the byte.
    void setCommonZoneCount (int count);

    // Replaces one zone (0-15, up to one past the zone count) and announces it.
    void setZoneData (const juce::MemoryBlock& bytes, int zone);

    subObjMltCommon* common = nullptr;
    subObjZone* zones[maximumZones] = {};
    juce::MemoryBlock switchValues;
    juce::MemoryBlock zoneBytes;
    juce::MemoryBlock info;
    juce::Array<juce::uint8> zoneFixed;
    ChangeCodeLog changedParts;
    juce::MemoryBlock data;
    juce::Array<int> zoneOffsets;
    juce::Array<int> zoneSizes;

private:
    int getZoneCount() const;
    int commonZoneCountPosition() const;

    JUCE_DECLARE_NON_COPYABLE (ObjMultiClass)
};
