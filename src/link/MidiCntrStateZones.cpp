#include "model/MidiCntrState.h"

#include "link/ObjectMessages.h"
#include "model/RawBytes.h"

namespace
{
    constexpr int setupMessage = 0x0b;
    constexpr int zoneSelector = 0x02;
    constexpr int dataDirection = 0x01;
    constexpr int keptZoneByte = 3;
}

// The model's zone keeps its own byte 3 while taking every other byte of the new
// data; the instrument receives the data exactly as the caller gave it.
bool MidiCntrState::sendSetupZone (const juce::MemoryBlock& zoneData, int zone)
{
    auto& setup = *store.multi;
    const auto zoneCount = setup.getCommonZoneCount();

    if (zoneData.isEmpty() || zone < 0 || zone >= juce::jmin (zoneCount, ObjMultiClass::maximumZones))
        return false;

    auto& zoneBytes = setup.zones[zone]->data;
    const bool hadKeptByte = RawBytes::holds (zoneBytes, keptZoneByte);
    const auto keptByte = RawBytes::u8 (zoneBytes, keptZoneByte);

    setup.setZoneData (zoneData, zone);

    if (hadKeptByte)
        RawBytes::write8 (setup.zones[zone]->data, keptZoneByte, keptByte);

    juce::MemoryBlock message;
    buildObjectMessage (0, setupMessage, 0x00, zoneSelector, zone, zoneData, dataDirection, message);
    sendSysEx (message);
    return true;
}
