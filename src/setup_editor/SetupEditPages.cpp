/*
 * Builds the one setup page shown at a time. buildPage empties every page slot; for a page number
 * that builds something, it creates that page and puts it in its slot as a child. It then loads
 * the page for the zone, registers the editor as its change listener and sends the instrument the
 * request whose reply fills it. The arpeggiator page takes its own path through buildArpPage and
 * covers the whole editor. The first action button is kept above whatever page was added, and
 * currentPage records the number asked for.
 */
#include "arp_editor/Arp_Cont.h"
#include "setup_editor/SetupEdit.h"

#include "link/RequestBuilders.h"
#include "model/MidiCntrState.h"
#include "setup_editor/SetupPageRows.h"
#include "widgets/OrbBut.h"

namespace
{
    // The bounds of every page except the arpeggiator's, in the editor's coordinates.
    const juce::Rectangle<int> pageArea{110, 160, 840, 500};
    // Stored in the mix page's own area rather than used as its bounds; it equals the default area
    // of SetupRowPage.
    const juce::Rectangle<int> mixPlacement{-55, 20, 840, 500};

    // Numbers below zero, above the ribbon page, and 7, 10 and 16 build nothing; buildPage then
    // only clears the old page and records the number.
    bool buildsNoPage (int page)
    {
        return page < 0 || page > SetupEdit::ribbonPageNumber || page == 7 || page == 10 || page == 16;
    }
} // namespace

void SetupEdit::deletePages()
{
    // A control of the page being deleted can no longer be asked for its value.
    pendingControl = nullptr;

    keysPage.reset();
    arpPage.reset();
    zonePage.reset();
    mixPage.reset();
    commonPage.reset();
    wheelPage.reset();
    sliderPage.reset();
    knobPage.reset();
    switchPage.reset();
    ribbonPage.reset();
    swPedalPage.reset();
    riffPage.reset();
    padsPage.reset();
    multiFxPage.reset();
    ccPedalPage.reset();
    pressurePage.reset();
}

void SetupEdit::buildPage (int zone, int page)
{
    // Every slot is emptied first, since only one slot gets a new page below; a page left from an
    // earlier number would otherwise stay on screen beneath the new one.
    deletePages();

    if (constructed)
        listenToSetup();

    if (!buildsNoPage (page))
    {
        if (page == arpPageNumber)
        {
            buildArpPage (zone);
        }
        else
        {
            // Every other page: placed, shown, loaded for the zone, listened
            // to, and then the instrument is asked for what it shows.
            const auto place = [this](auto& slot, auto* newPage) -> auto&
            {
                // The slot is already empty after deletePages, so reset only takes ownership: the
                // editor's slot owns the page, the component tree only refers to it.
                slot.reset (newPage);
                addChildComponent (*newPage);
                newPage->setBounds (pageArea);
                newPage->setVisible (true);
                // Shown again because buildArpPage hides it.
                actionButtons[0]->setVisible (true);
                return *newPage;
            };
            const auto listen = [this] (juce::ChangeBroadcaster& broadcaster) { broadcaster.addChangeListener (this); };
            const auto askZone = [this] { sendRequest (makeSetupZoneRequest (currentZone)); };

            switch (page)
            {
                case zonePageNumber:
                    place (zonePage, new Setp_Zone (model)).refresh (zone);
                    listen (*zonePage);
                    // The zone page is filled through requestZoneData, not the single zone request
                    // the row pages use.
                    requestZoneData (model, currentZone);
                    break;
                case commonPageNumber:
                    place (commonPage, new Setp_Common (model)).refresh();
                    listen (*commonPage);
                    sendRequest (makeSetupEditRequest());
                    // Common settings come with the setup's edit data and zone 0, whatever the
                    // current zone is.
                    sendRequest (makeSetupZoneRequest (0));
                    break;
                case wheelPageNumber:
                    // place returns a reference, so the page handed to the row loader is never
                    // null and its early return does not happen here.
                    SetupPageRows::refreshSliderRows (*model, &place (wheelPage, new Setp_Wheel (model)), zone, false);
                    listen (*wheelPage);
                    askZone();
                    break;
                case sliderPageNumber:
                    SetupPageRows::refreshSliderRows (*model, &place (sliderPage, new Setp_Sliders (model)), zone,
                                                      true);
                    listen (*sliderPage);
                    askZone();
                    break;
                case switchPageNumber:
                    SetupPageRows::refreshSwitchRows (*model, &place (switchPage, new Setp_Switches (model)), zone);
                    listen (*switchPage);
                    askZone();
                    break;
                case riffPageNumber:
                    place (riffPage, new Setp_Riff (model)).refresh (zone);
                    listen (*riffPage);
                    askZone();
                    break;
                case multiFxPageNumber:
                    place (multiFxPage, new Setp_FX (model)).refresh();
                    listen (*multiFxPage);
                    // Multi FX asks only for the edit data, for no zone.
                    sendRequest (makeSetupEditDataRequest());
                    break;
                case swPedalPageNumber:
                    SetupPageRows::refreshSwitchRows (*model, &place (swPedalPage, new Setp_PedalSW (model)), zone);
                    listen (*swPedalPage);
                    askZone();
                    break;
                case padsPageNumber:
                    SetupPageRows::refreshSwitchRows (*model, &place (padsPage, new Setp_Pads (model)), zone);
                    listen (*padsPage);
                    askZone();
                    break;
                case keysPageNumber:
                    place (keysPage, new Setp_KeyTrig (model)).refresh (zone);
                    listen (*keysPage);
                    askZone();
                    break;
                case ccPedalPageNumber:
                    SetupPageRows::refreshSliderRows (*model, &place (ccPedalPage, new Setp_CCPedal (model)), zone,
                                                      false);
                    listen (*ccPedalPage);
                    askZone();
                    break;
                case pressurePageNumber:
                    SetupPageRows::refreshSliderRows (*model, &place (pressurePage, new Setp_Pressure (model)), zone,
                                                      false);
                    listen (*pressurePage);
                    askZone();
                    break;
                case mixPageNumber:
                    place (mixPage, new Setp_Mix (model)).area = mixPlacement;
                    listen (*mixPage);
                    // Until the zones' replies come the page shows what the model holds for them.
                    reloadMixPage();
                    // The zones from the current one to the last are read again, one segment each.
                    beginZoneReload (getZoneCount() - currentZone);
                    requestZoneData (model, currentZone);
                    break;
                case knobPageNumber:
                    SetupPageRows::refreshSliderRows (*model, &place (knobPage, new Setp_Knobs (model)), zone, true);
                    listen (*knobPage);
                    askZone();
                    break;
                case ribbonPageNumber:
                    place (ribbonPage, new Setp_Ribbon (model)).refresh();
                    ribbonPage->repaint();
                    listen (*ribbonPage);
                    sendRequest (makeSetupEditRequest());
                    break;
                default:
                    break;
            }
        }
    }

    // Recorded even when buildsNoPage left the editor empty.
    currentPage = page;
    actionButtons[0]->setAlwaysOnTop (false);
    // Turning the flag off and on again brings the button to the front, above the page just added
    // as a child.
    actionButtons[0]->setAlwaysOnTop (true);
}

// The arpeggiator editor covers the whole editor, zone strip included, and
// brings its own EXIT.
void SetupEdit::buildArpPage (int zone)
{
    // The arpeggiator is pointed at this zone before Edit_Arp is made from the model.
    model->arpSource = 13;
    model->arpChannel = (juce::uint8) zone;

    arpPage = std::make_unique<Edit_Arp> (model);
    addChildComponent (*arpPage);

    auto& panel = arpPage->getPanel();
    // The editor hears the panel's EXIT and its changes.
    panel.getExitButton()->addListener (this);
    panel.addChangeListener (this);

    arpPage->setBounds (0, 0, getWidth(), getHeight());
    panel.setBounds (0, 0, getWidth(), getHeight());

    arpPage->setVisible (true);
    // For every other page, place in buildPage shows it again.
    actionButtons[0]->setVisible (false);
}
