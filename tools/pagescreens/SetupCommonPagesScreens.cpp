/*
 * Loads hand-built setups into the model and saves five setup editor pages, each from a fresh
 * editor. loadSetupOfZones builds a setup with the requested zone count from the fixture builder,
 * then patches the common block and each zone's bytes so the pages show varied content. The openOn
 * lambda loads that setup, creates an editor over main, shows the setup, pumps, lets a per-picture
 * callback build and arrange the page, pumps again and saves. It then tears the editor down.
 * Results are ANDed, so a failed save does not stop later pictures.
 */
#include "SetupCommonPagesScreens.h"

#include "fixtures/SetupBuilder.h"
#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "setup_editor/SetupEdit.h"

namespace
{
    void loadSetupOfZones (MidiCntrState& model, int zoneCount)
    {
        fixtures::SetupShape shape;
        shape.name = "Layered Riffs";
        // zones[0] and zones[1] are written below, so zoneCount must be at least 2; the calls here
        // pass 3, 7 and 11.
        shape.zones.assign ((size_t) zoneCount, fixtures::ZoneShape());
        auto& setup = *model.store.multi;
        setup.loadSetup (fixtures::buildSetup (shape).bytes);

        auto& common = setup.common->data;
        RawBytes::write8 (common, 38, 1); // three ribbon sections
        // Sixteen 16-bit values two bytes apart from offset 134; channel c gets 10 * (c % 8), so
        // channels 0 to 7 get 0 to 70 and channels 8 to 15 repeat that.
        for (int channel = 0; channel < 16; ++channel)
            RawBytes::write16 (common, 134 + 2 * channel, 10 * (channel % 8));

        for (int zone = 0; zone < zoneCount; ++zone)
        {
            auto& z = *setup.zones[zone];
            // Only zone 5 gets 1, so it differs only in the 7- and 11-zone setups.
            RawBytes::write8 (z.data, 2, zone == 5 ? 1 : 2);
            // zone - 3 runs from -3 for zone 0 to 7 for zone 10 in the 11-zone setup.
            RawBytes::write16 (z.data, 21, zone - 3);
            RawBytes::write8 (z.data, z.tailOffset + 11, 90 + zone);
            RawBytes::write8 (z.data, z.tailOffset + 15, 64);
            RawBytes::write16 (z.data, z.tailOffset, 1 + zone);
        }

        auto& first = *setup.zones[0];
        RawBytes::write16 (first.data, first.arpSectionOffset + 16, 12050); // internal clock, 120.50 bpm

        // Zone 1's riff: on, 120 bpm, ranges that show on the strips.
        auto& riffZone = *setup.zones[1];
        const auto riff = riffZone.riffSectionOffset;
        // Offsets are relative to zone 1's riff section; each pair is one byte, and the 16-bit
        // fields are written after the loop.
        const std::pair<int, int> riffBytes[] = {{2, 1}, {7, 1}, {8, 1}, {9, 0}, {10, 60}, {11, 36}, {12, 59},
                                                 {13, 62}, {14, 84}, {15, 1}, {16, 0}, {17, 2}, {18, 3}, {23, 0},
                                                 {33, 100}};
        for (const auto& [offset, value] : riffBytes)
            RawBytes::write8 (riffZone.data, riff + offset, value);
        RawBytes::write16 (riffZone.data, riff + 19, 12000);
        RawBytes::write16 (riffZone.data, riff + 34, 100);
        RawBytes::write16 (riffZone.data, riff + 36, 0);
    }

    // What a zone reply does: the open page reloads.
    void announceZone (MidiCntrState& model, int zone)
    {
        // The zone is queued before the broadcast, so the listener finds it in changedParts; the
        // change message is asynchronous, so the reload happens only when the caller pumps.
        model.store.multi->changedParts.append ((juce::uint16) zone);
        model.store.multi->sendChangeMessage();
    }
} // namespace

bool saveSetupCommonPagesPictures (juce::Component& main, MidiCntrState& model, const juce::File& folder,
                                   const std::function<bool (juce::Component&, const juce::File&)>& save,
                                   const std::function<void (int)>& pump)
{
    bool saved = true;

    const auto openOn = [&] (int zoneCount, auto&& show, const char* fileName)
    {
        loadSetupOfZones (model, zoneCount);
        // The editor is on the stack, so it is removed from main at the end of each picture before
        // it is destroyed.
        SetupEdit editor (&model);
        main.addAndMakeVisible (editor);
        editor.showSetup (12, 0, 64, 1024, 704);
        pump (100);
        show (editor);
        pump (200);
        // The editor itself is saved, not main.
        saved = save (editor, folder.getChildFile (fileName)) && saved;
        editor.endZoneReload();
        main.removeChildComponent (&editor);
    };

    // The common page uses the editor's current zone, and zone 0 carries the internal clock value.
    openOn (7, [] (SetupEdit& e) { e.buildPage (e.currentZone, SetupEdit::commonPageNumber); },
            "setup_common_internal.png");

    openOn (7,
            [&model, &pump] (SetupEdit& e)
            {
                e.buildPage (e.currentZone, SetupEdit::mixPageNumber);
                e.endZoneReload();
                // The zone 0 reply is faked after endZoneReload and pumped, so the mix page
                // reloads as it would after a device reply before the group is switched.
                announceZone (model, 0);
                pump (50);
                // Selector and page are both set to the second group so control and content agree
                // in the picture.
                e.mixPage->pageSelector->value = 1;
                e.mixPage->showZonePage (1);
            },
            "setup_mix_second_group.png");

    openOn (11,
            [] (SetupEdit& e)
            {
                e.buildPage (e.currentZone, SetupEdit::multiFxPageNumber);
                // As for the mix page, selector and shown half are both set to 1.
                e.multiFxPage->halfSelector->value = 1;
                e.multiFxPage->showChannelHalf (1);
            },
            "setup_multifx_second_half.png");

    openOn (3, [] (SetupEdit& e) { e.buildPage (0, SetupEdit::ribbonPageNumber); }, "setup_ribbon_three.png");

    openOn (3,
            [] (SetupEdit& e)
            {
                // The riff data was written to zone 1, so that zone is selected and its page
                // built.
                e.selectZone (1);
                e.buildPage (1, SetupEdit::riffPageNumber);
            },
            "setup_riff_active.png");

    return saved;
}
