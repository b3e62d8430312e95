#pragma once

#include "SetupEditorFixture.h"

#include <array>

// A setup whose zones hold every controller entry (0-27) and record (0-45),
// with short ones placed before those the rows read, so a read that steps
// over them wrongly shows. Values are written into the zone objects, as a
// zone reply leaves them. A mode of -1 (FF) written into a long entry or
// record shortens it for every read after it, as on the instrument.
struct Sequence
{
    int a, b, c, d, e, value; // the address parts and the value
    bool operator== (const Sequence& o) const
    {
        return a == o.a && b == o.b && c == o.c && d == o.d && e == o.e && value == o.value;
    }
};

inline std::ostream& operator<< (std::ostream& out, const Sequence& s)
{
    return out << "(" << s.a << "," << s.b << "," << s.c << "," << s.d << "," << s.e << " = " << s.value << ")";
}

class AssignmentRowTest : public SetupEditorTest
{
protected:
    static constexpr int entryTotal = 28, recordTotal = 46;

    void loadControllerSetup (int zoneCount = 4)
    {
        fixtures::ZoneShape zone;
        zone.shortEntries.assign (entryTotal, false);
        zone.shortEntries[0] = zone.shortEntries[11] = true; // before every row's own entry but "Pitch Up"
        zone.shortRecords.assign (recordTotal, false);
        zone.shortRecords[0] = zone.shortRecords[25] = true; // "Key 8" reads a short record

        fixtures::SetupShape shape;
        shape.zones.assign ((size_t) zoneCount, zone);
        shape.zoneCountOverride = zoneCount;
        setup().loadSetup (fixtures::buildSetup (shape).bytes);
    }

    void setEntry (int zone, int entry, int field, int value)
    {
        setup().zones[zone]->setEntryParameter (field + 10 * entry, value);
    }

    void setRecord (int zone, int number, int field, int value)
    {
        setup().zones[zone]->setZoneRecordParameter (field + 100 * number, value);
    }

    // The key-velocity table as the controller reply leaves it.
    void setKeyVelocities (int controllerNumber, std::array<juce::int8, 8> velocities)
    {
        auto& table = setup().switchValues;
        if ((int) table.getSize() < 500)
            table.setSize (500, true);
        for (int n = 0; n < 8; ++n)
            RawBytes::write8 (table, controllerNumber * 8 + n, (juce::uint8) velocities[(size_t) n]);
    }

    // Every parameter sequence sent, in order.
    std::vector<Sequence> sentSequences() const
    {
        std::vector<Sequence> sequences;
        std::array<int, 128> latest{};
        for (const auto& message : ports.sentMessages())
        {
            if (message.size() != 3 || message[0] != 0xb0)
                continue;
            latest[message[1]] = message[2];
            if (message[1] == 119)
                sequences.push_back ({latest[110], latest[111], latest[112], latest[113], latest[114],
                                      ((latest[118] << 7) | latest[119]) - 8192});
        }
        return sequences;
    }

    template <typename Row> static std::vector<int> visibleControls (const Row& row)
    {
        std::vector<int> visible;
        for (int i = 0; i < row.controls.size(); ++i)
            if (row.controls[i]->isVisible())
                visible.push_back (i);
        return visible;
    }

    static bool samePixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
    {
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    }

    static std::vector<int> range (int first, int last)
    {
        std::vector<int> numbers;
        for (int i = first; i <= last; ++i)
            numbers.push_back (i);
        return numbers;
    }

    static std::vector<int> joined (std::initializer_list<std::vector<int>> parts)
    {
        std::vector<int> all;
        for (const auto& part : parts)
            all.insert (all.end(), part.begin(), part.end());
        return all;
    }
};
