/*
 * Loads a two-zone controller setup and saves nine controller pages of the setup editor, all from
 * one editor. loadControllerSetup builds the setup with the fixture builder, then fills zone 0's
 * 28 entries, records 1 to 45 and 500 switch values with patterned values so rows differ on
 * screen. saveSetupRowPagePictures shows the editor once. For each page the show lambda builds it
 * for zone 0, runs an optional arrange step, pumps and saves the editor, ANDing the result. The
 * editor is removed from main before return because it lives on the stack.
 */
#include "SetupRowPageScreens.h"

#include "fixtures/SetupBuilder.h"
#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "setup_editor/SetupEdit.h"

namespace
{
    // Slot counts filled below; the shape's short flag lists are sized to match.
    constexpr int entryTotal = 28, recordTotal = 46;

    // Two zones; zone 0's entries and records take turns over the modes, and
    // every controller's key velocities rise.
    void loadControllerSetup (MidiCntrState& model)
    {
        fixtures::ZoneShape zone;
        zone.shortEntries.assign (entryTotal, false);
        zone.shortRecords.assign (recordTotal, false);

        fixtures::SetupShape shape;
        shape.name = "Controllers";
        shape.zones.assign (2, zone);
        auto& setup = *model.store.multi;
        setup.loadSetup (fixtures::buildSetup (shape).bytes);

        auto& first = *setup.zones[0];
        for (int entry = 0; entry < entryTotal; ++entry)
        {
            // Entry parameters use a stride of 10: entry e's field p is at p + 10 * e, so entry
            // 3's field 2 is 32. Field 7 is -1 for entries 2, 5, 8 and so on.
            first.setEntryParameter (7 + 10 * entry, entry % 3 == 2 ? -1 : 0);
            first.setEntryParameter (0 + 10 * entry, entry + 1);
            first.setEntryParameter (2 + 10 * entry, 100 - entry);
            first.setEntryParameter (3 + 10 * entry, entry);
            first.setEntryParameter (6 + 10 * entry, 1 + entry % 9);
            first.setEntryParameter (4 + 10 * entry, 64);
            first.setEntryParameter (5 + 10 * entry, -1);
        }

        // Record 0 keeps its built values; records use a stride of 100, so record 2's field 8 is
        // at 208.
        for (int record = 1; record < recordTotal; ++record)
        {
            // Records 1, 2, 3, 4 get 0, 1, 1, -1, and that cycle repeats with record % 4.
            const int mode = record % 4 == 0 ? -1 : (record % 4 == 1 ? 0 : 1);
            first.setZoneRecordParameter (7 + 100 * record, mode);
            first.setZoneRecordParameter (6 + 100 * record, record % 2);
            first.setZoneRecordParameter (0 + 100 * record, 64 + record);
            first.setZoneRecordParameter (2 + 100 * record, 127);
            first.setZoneRecordParameter (3 + 100 * record, 0);
            first.setZoneRecordParameter (4 + 100 * record, 1);
            first.setZoneRecordParameter (5 + 100 * record, -1);
            first.setZoneRecordParameter (8 + 100 * record, 36 + record);
            first.setZoneRecordParameter (9 + 100 * record, record % 2);
            // -1 for records 3, 7, 11 and so on, 100 otherwise.
            first.setZoneRecordParameter (18 + 100 * record, record % 4 == 3 ? -1 : 100);
            // Eight key fields at 10 to 17; keys 2 and 5 get -1, the rest 48 + 4 * key, so key 0
            // is 48 and key 7 is 76.
            for (int key = 0; key < 8; ++key)
                first.setZoneRecordParameter (10 + key + 100 * record, key % 3 == 2 ? -1 : 48 + 4 * key);
        }

        // Sized to 500 before the writes, which reach index 499; values cycle 40, 50 and on up to
        // 110 every eight bytes.
        setup.switchValues.setSize (500, true);
        for (int i = 0; i < 500; ++i)
            RawBytes::write8 (setup.switchValues, i, 40 + (i % 8) * 10);
    }

    // Acts like a user releasing the bar at value, calling the page's change callback directly and
    // synchronously rather than sending a change message.
    void moveBar (LscrollClass& bar, juce::ChangeListener& page, int value)
    {
        bar.value = value;
        bar.eventCode = LscrollClass::releasedCode;
        page.changeListenerCallback (&bar);
    }
} // namespace

bool saveSetupRowPagePictures (juce::Component& main, MidiCntrState& model, const juce::File& folder,
                               const std::function<bool (juce::Component&, const juce::File&)>& save,
                               const std::function<void (int)>& pump)
{
    loadControllerSetup (model);

    SetupEdit editor (&model);
    main.addAndMakeVisible (editor);
    editor.showSetup (3, 0, 64, 1024, 704);
    // Every page below is built for zone 0, which is the zone that holds the patterned data.
    editor.selectZone (0);
    pump (100);

    bool saved = true;
    const auto show = [&] (int page, const char* file, const std::function<void()>& arrange)
    {
        editor.buildPage (0, page);
        // Pages with nothing to arrange pass an empty function, which is skipped.
        if (arrange)
            arrange();
        pump (150);
        saved = save (editor, folder.getChildFile (file)) && saved;
    };
    // Generic so it works on each row page type that exposes rows.
    const auto loadVelocities = [&] (auto* rowPage)
    {
        for (auto* row : rowPage->rows)
            row->loadKeyVelocities();
    };

    show (SetupEdit::wheelPageNumber, "setup_wheel.png", {});
    show (SetupEdit::sliderPageNumber, "setup_slider_scrolled.png",
          [&] { moveBar (*editor.sliderPage->scrollBar, *editor.sliderPage, 100); });
    show (SetupEdit::ccPedalPageNumber, "setup_cc_pedal.png", {});
    show (SetupEdit::pressurePageNumber, "setup_pressure.png", {});
    show (SetupEdit::knobPageNumber, "setup_knob.png", {});
    show (SetupEdit::switchPageNumber, "setup_switch.png", [&] { loadVelocities (editor.switchPage.get()); });
    show (SetupEdit::swPedalPageNumber, "setup_sw_pedal.png", [&] { loadVelocities (editor.swPedalPage.get()); });
    show (SetupEdit::padsPageNumber, "setup_pads.png", [&] { loadVelocities (editor.padsPage.get()); });
    show (SetupEdit::keysPageNumber, "setup_keys.png", [&] { loadVelocities (editor.keysPage.get()); });

    main.removeChildComponent (&editor);
    pump (50);
    return saved;
}
