#pragma once

class MidiCntrState;

// Reads of the current setup for the assignment rows. A row may be asked for
// a zone the setup does not have (a stale selection, an index from outside):
// such a zone, like a setup that is not there, reads 0 instead of indexing
// past the zones.
namespace ZoneValues
{
    // The zone's parameter by group code and id, or 0 for a zone outside
    // 0-15 or not below the setup's zone count.
    int read (const MidiCntrState& model, int zone, int groupCode, int id);

    // Key velocity n (0-7) of a controller: a signed byte of the table the
    // controller reply fills, 0 where the table is empty or short.
    int keyVelocity (const MidiCntrState& model, int controllerNumber, int n);

    constexpr int keyVelocityCount = 8;
} // namespace ZoneValues
