#include "model/ObjMultiClass.h"

#include "model/RawBytes.h"
#include "model/SetupZoneLayout.h"

namespace
{
    constexpr int firstZonePosition = subObjMltCommon::commonPartSize;
    constexpr int olderZoneCountPosition = 49;
}

ObjMultiClass::ObjMultiClass()
{
    common = new subObjMltCommon();

    for (auto& zone : zones)
        zone = new subObjZone();
}

ObjMultiClass::~ObjMultiClass()
{
    for (auto& zone : zones)
    {
        delete zone;
        zone = nullptr;
    }

    delete common;
    common = nullptr;
}

int ObjMultiClass::getZoneCount() const
{
    return (int) data.getSize() > zoneCountPosition ? RawBytes::u8 (data, zoneCountPosition) : 0;
}

int ObjMultiClass::commonZoneCountPosition() const
{
    return common->newFormat ? zoneCountPosition : olderZoneCountPosition;
}

int ObjMultiClass::getCommonZoneCount() const
{
    return holdsCommonZoneCount() ? RawBytes::u8 (common->data, commonZoneCountPosition()) : 0;
}

bool ObjMultiClass::holdsCommonZoneCount() const
{
    return common != nullptr && RawBytes::holds (common->data, commonZoneCountPosition());
}

void ObjMultiClass::setCommonZoneCount (int count)
{
    if (holdsCommonZoneCount())
        RawBytes::write8 (common->data, commonZoneCountPosition(), count);
}

void ObjMultiClass::loadSetup (const juce::MemoryBlock& record)
{
    RawBytes::assign (data, record);
    const auto zoneCount = getZoneCount();
    common->data = RawBytes::copyZeroFilled (data, 0, subObjMltCommon::commonPartSize);
    common->newFormat = true;

    // The index is rebuilt before each zone is taken: every run may rotate
    // bytes of the setup, and the zones are copied as they then stand.
    for (int zone = 0; zone < juce::jmin (zoneCount, maximumZones); ++zone)
    {
        indexZones();

        // A zone cannot be longer than the whole setup; the part of it that
        // lies past the end of the setup is zero.
        const auto start = zone == 0 ? firstZonePosition : zoneOffsets[zone];
        const auto size = juce::jmin (zoneSizes[zone], (int) data.getSize());
        zones[zone]->loadObject (RawBytes::copyZeroFilled (data, start, size));
    }
}

void ObjMultiClass::indexZones()
{
    if (zoneOffsets.size() < 4)
    {
        for (auto* column : { &zoneOffsets, &zoneSizes })
        {
            column->clearQuick();
            column->insertMultiple (0, 0, maximumZones);
        }

        zoneFixed.clearQuick();
        zoneFixed.insertMultiple (0, 0, maximumZones);
    }

    if ((int) data.getSize() < subObjZone::minimumIndexedSize)
        return;

    const auto zoneCount = juce::jmin (getZoneCount(), maximumZones);
    const auto size = (juce::int64) data.getSize();
    juce::int64 start = firstZonePosition;

    for (int zone = 0; zone < zoneCount && start < size; ++zone)
    {
        const auto layout = SetupZoneLayout::walk (data, start);

        if (SetupZoneLayout::rotateTailGroups (data, start + layout.riffStart))
            zoneFixed.set (zone, 1);

        zoneOffsets.set (zone, (int) start);
        zoneSizes.set (zone, (int) juce::jmin (layout.zoneEnd, size));
        start += layout.zoneEnd;
    }
}

void ObjMultiClass::setZoneData (const juce::MemoryBlock& bytes, int zone)
{
    if (zone < 0 || zone >= maximumZones)
        return;

    // One past the zone count is accepted: the zone writer adds a zone that way.
    const auto highestAccepted = getCommonZoneCount() + 1;

    if (zone > highestAccepted)
        return;

    zones[zone]->loadObject (bytes);
    changedParts.append ((juce::uint16) zone);
    sendChangeMessage();
}
