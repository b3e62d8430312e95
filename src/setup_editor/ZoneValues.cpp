/*
 * Reads from the model's current setup with bounds checks, returning 0 instead of touching zones
 * or table positions that are not there.
 */
#include "setup_editor/ZoneValues.h"

#include "model/MidiCntrState.h"
#include "model/ObjMultiClass.h"
#include "model/RawBytes.h"

namespace ZoneValues
{
    int read (const MidiCntrState& model, int zone, int groupCode, int id)
    {
        const auto* setup = model.store.multi;
        if (setup == nullptr)
            return 0;

        // The count is capped at the zones array's size, so a setup reporting more zones still
        // cannot index past it.
        const auto zoneCount = juce::jmin ((int) ObjMultiClass::maximumZones, setup->getCommonZoneCount());
        if (!juce::isPositiveAndBelow (zone, zoneCount) || setup->zones[zone] == nullptr)
            return 0;

        return setup->zones[zone]->getParameter (groupCode, id);
    }

    int keyVelocity (const MidiCntrState& model, int controllerNumber, int n)
    {
        const auto* setup = model.store.multi;
        if (setup == nullptr || controllerNumber < 0 || !juce::isPositiveAndBelow (n, keyVelocityCount))
            return 0;

        // The table holds eight bytes per controller, so controller 3, key 2 reads byte 3 × 8 + 2
        // = 26.
        return RawBytes::s8 (setup->switchValues, (juce::int64) controllerNumber * keyVelocityCount + n);
    }
} // namespace ZoneValues
