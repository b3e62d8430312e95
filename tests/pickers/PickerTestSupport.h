#pragma once

#include "model/ModelFixture.h"
#include "pickers/OrbGrid.h"
#include "widgets/LCD_Comp.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PickerTest
{
    // The word a grid queues, spelled out field by field.
    inline EventCode expectedWord (int type, int gridId, int channel, int id)
    {
        return ((EventCode) type << 48) | ((EventCode) gridId << 32) | ((EventCode) gridId << 20)
             | ((EventCode) channel << 16) | (EventCode) id;
    }

    // A program record of the given name and categories; organ makes it a
    // tone-wheel program.
    inline juce::MemoryBlock namedProgram (const juce::String& name, int category, int subCategory = 0,
                                           bool organ = false)
    {
        fixtures::ProgramShape shape;
        shape.name = name;
        shape.category = category;
        shape.subCategory = subCategory;
        shape.organ = organ;
        return fixtures::buildProgram (shape).bytes;
    }

    // A display's four lines without the blanks that pad stored names.
    inline juce::StringArray shownLines (const LCD_Comp& display)
    {
        auto lines = display.getLines();
        lines.trim();
        return lines;
    }

    inline std::vector<int> typesOf (const juce::Array<EventCode>& words)
    {
        std::vector<int> types;

        for (auto word : words)
            types.push_back ((int) (word >> 48));

        return types;
    }

    // Records named "Item <id>" for the given ids; 60 bytes each.
    inline std::map<int, juce::MemoryBlock> namedRecords (std::initializer_list<int> ids)
    {
        std::map<int, juce::MemoryBlock> records;

        for (int id : ids)
            records[id] = fixtures::makeNamedBody ("Item " + juce::String (id), 60, id);

        return records;
    }

    inline std::map<int, juce::MemoryBlock> namedRecordsUpTo (int count)
    {
        std::map<int, juce::MemoryBlock> records;

        for (int id = 1; id <= count; ++id)
            records[id] = fixtures::makeNamedBody ("Item " + juce::String (id), 60, id);

        return records;
    }

    // A shift-pattern bank and a list-look grid of 274 x 476 over it, every
    // record listed: 14 rows in view.
    struct ListGrid
    {
        explicit ListGrid (const std::map<int, juce::MemoryBlock>& records, int typeCode = 163)
        {
            loadFixtureBank (holder, typeCode, records);
            grid.applyListLook();
            grid.gridId = typeCode;
            grid.setBounds (0, 0, 274, 476);
            grid.setContent (4, 0);
        }

        ObjPatShiftClass holder;
        OrbGrid grid { &holder.bank };
    };
}
