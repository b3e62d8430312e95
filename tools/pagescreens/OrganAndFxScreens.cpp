/*
 * Puts two fixture-built programs into channel 1's program edit and opens three pages through
 * MainComp's openers: the program editor, the virtual parameter table and the FX editor. Each page
 * is opened, given 200 ms of message loop, saved from main and then closed before the next one
 * opens. Each save result is ANDed into the returned flag.
 */
#include "OrganAndFxScreens.h"

#include "app/MainComp.h"
#include "fixtures/ProgramRecordBuilder.h"
#include "model/MidiCntrState.h"

namespace
{
    // The same channel selects the edit slot and is passed to every opener.
    constexpr int channel = 1;

    // An organ registration in the controller entries: 88 8000 000.
    fixtures::ProgramShape organShape()
    {
        fixtures::ProgramShape shape;
        shape.organ = true;
        shape.name = "Full Organ";
        shape.category = 3;
        shape.controls = {{1, 0, "Percussion"}, {2, 0, "Vibrato Depth"}};
        shape.entries = {{1, 1, 127, 12}, {1, 2, 127, 13}, {1, 3, 127, 22}, {1, 4, 100, 23}, {1, 5, 60, 24},
                         {1, 6, 30, 25},  {1, 7, 0, 26},   {1, 8, 0, 27},   {1, 9, 12, 28}};
        return shape;
    }

    // A program with a dozen virtual parameters over the sub-systems.
    fixtures::ProgramShape tableShape()
    {
        fixtures::ProgramShape shape;
        shape.name = "Table Demo";
        shape.layerCount = 2;
        shape.controls = {{5, 3, "Brightness"}, {6, 0, "Attack"}, {7, 0, "Release"}, {64, 0xffff, "Sustain"}};
        const int controllers[] = {1, 74, 71, 64, 11, 0xff, 12, 13, 22, 80, 127, 4};

        // Twelve entries, for r = 0 to 11: the second field cycles 5 to 8, the third runs -1, 9
        // ... 109, and the fourth comes from controllers. For example, r = 0 gives {0, 5, -1, 1}.
        for (int r = 0; r < 12; ++r)
            shape.entries.push_back ({r % 13, 5 + r % 4, r * 10 - 1, controllers[r]});

        return shape;
    }
} // namespace

bool saveOrganAndFxPictures (MainComp& main, MidiCntrState& model, const juce::File& folder,
                             const std::function<bool (juce::Component&, const juce::File&)>& save,
                             const std::function<void (int)>& pump)
{
    auto& edit = *model.store.programEdits[channel];
    edit.setData (fixtures::buildProgram (organShape()).bytes);
    model.parameterTable.setValue (ParameterTable::channelParameterRow (channel, 11), 1042);

    main.openProgramEditor (true, channel);
    pump (200);
    bool saved = save (main, folder.getChildFile ("program_organ.png"));
    main.openProgramEditor (false, 0);

    edit.setData (fixtures::buildProgram (tableShape()).bytes);
    // The channel's program values are applied after the new data is set and before the table
    // opens on them.
    model.applyChannelProgramValues (channel, 0, 0, 0);
    main.openVirtualParameterTable (true, channel);
    pump (200);
    saved = save (main, folder.getChildFile ("virtual_parameter_table.png")) && saved;
    main.openVirtualParameterTable (false, 0);

    main.openFxEditor (true, 156, channel, 3);
    pump (200);
    saved = save (main, folder.getChildFile ("fx_chain_page.png")) && saved;
    main.openFxEditor (false, 0, 0, 0);
    // A short pump after the last close lets the page go before the caller goes on.
    pump (50);
    return saved;
}
