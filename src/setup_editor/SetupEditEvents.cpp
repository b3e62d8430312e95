/*
 * Handles the setup edit buffer's change codes and the pages' change messages. Codes below 16 name
 * a zone's data, 16 the header, 17 the common data, 100 to 115 controller data for zone code −
 * 100, and 200 the info text. Each code refreshes what is open and may ask the instrument for
 * more. A zone reload walks the zones after the current one, one request per zone-data reply. It
 * shows a progress bar, and a silence timer ends it. Each page message is cut down to its first
 * value-entry request, reposted on the editor's own queue, with the control it concerns noted.
 * Button clicks become zone selection, page building, events for the owner or a confirmation box.
 */
#include "arp_editor/Arp_Cont.h"
#include "setup_editor/SetupEdit.h"

#include <algorithm>

#include "link/RequestBuilders.h"
#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "setup_editor/SetupPageRows.h"
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"
#include "widgets/progBarSM.h"

namespace
{
    constexpr int headerCode = 16;
    constexpr int commonDataCode = 17;
    constexpr int firstControllerCode = 100;
    constexpr int infoCode = 200;
    constexpr int maximumZones = 16;

    // Event types matched by forwardPageEvent: 0x13 is 19 and 0x12 is 18.
    constexpr int valueEntryType = 0x13;
    constexpr int pageRequestType = 0x12;

    int eventType (EventCode event) noexcept
    {
        // The type lives in the 16 bits from bit 48 upward of the event word.
        return (int) ((event >> 48) & 0xffff);
    }

    int signedByteAt (const juce::MemoryBlock& block, int position)
    {
        // The byte is read as signed, so 0xFF gives -1. A position past the block's end gives 0.
        return RawBytes::holds (block, position) ? (int) (juce::int8) RawBytes::u8 (block, position) : 0;
    }
} // namespace

//==============================================================================
void SetupEdit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Checked in this order: the setup buffer first, then the pages, then the reload bar.
    if (source != nullptr && source == model->store.multi)
    {
        handleChangeCodes();
        return;
    }

    if (handlePageMessage (source))
        return;

    // A full bar's change message, sent by advanceZoneReload, ends the reload.
    if (reloadBar != nullptr && source == reloadBar)
        endZoneReload();
}

void SetupEdit::handleChangeCodes()
{
    auto& setup = *model->store.multi;
    // Codes are handled in the order takeSince returns them, so a header and zone data in one
    // batch are handled in that order.
    const auto codes = setup.changedParts.takeSince (changeCursor);

    for (const auto code : codes)
    {
        if (code == commonDataCode)
        {
            if (multiFxPage != nullptr)
                multiFxPage->refresh();
            if (zonePage != nullptr)
            {
                // The zone page's refresh skips Output, so Output is loaded only when common data
                // arrives.
                auto& output = *zonePage->controls[Setp_Zone::output];
                output.loadValueFromModel (output.addressB);
            }
        }
        else if (code == infoCode)
        {
            infoPanel->setInfoData (setup.info);
        }
        else if (code < maximumZones)
        {
            handleZoneData (code);
        }
        else if (code == headerCode)
        {
            handleHeader();
        }
        else if (code >= firstControllerCode && code < firstControllerCode + maximumZones)
        {
            handleControllerData (code - firstControllerCode);
        }
    }
}

void SetupEdit::handleZoneData (int zone)
{
    auto& setup = *model->store.multi;

    // The zone was changed on this side while it was stored: the instrument
    // gets it back as it now stands.
    if (juce::isPositiveAndBelow (currentZone, setup.zoneFixed.size()) && setup.zoneFixed[currentZone] != 0)
    {
        // The flag is cleared before sending, so each local change is sent back once.
        setup.zoneFixed.set (currentZone, 0);
        const auto zoneData = setup.zones[currentZone]->data;
        model->sendSetupZone (zoneData, currentZone);
    }

    // The mix page reloads on any zone's arrival; the other pages refresh only when the arriving
    // zone is the current one.
    reloadMixPage();

    if (zone == currentZone)
    {
        refreshOpenPage (currentZone);
        loadArpData (currentZone);
    }

    // During a reload, each arrival requests the next zone. Otherwise the current zone's controls
    // are asked for, and that reply comes back as a controller code.
    if (reloadingZones)
        advanceZoneReload();
    else
        sendRequest (makeSetupZoneControlsRequest (currentZone));
}

void SetupEdit::handleHeader()
{
    const int count = getZoneCount();

    // selectZone's clamp turns the count into the new last zone: count 3 and current zone 4 give
    // selectZone (3), which settles on zone 2.
    if (currentZone >= count)
        selectZone (count);

    if (commonPage != nullptr)
        commonPage->refresh();

    if (ribbonPage != nullptr)
    {
        ribbonPage->refresh();
        sendRequest (makeSetupZoneRequest (0));
    }
}

void SetupEdit::handleControllerData (int zone)
{
    // Refreshes the zone the reply names, which can differ from currentZone.
    refreshOpenPage (zone);
    loadArpData (zone);

    // Single Pad is skipped by the zone page's refresh and is loaded here, from byte zone of
    // zoneBytes read as signed.
    if (zonePage != nullptr)
        zonePage->controls[Setp_Zone::singlePad]->setValue (signedByteAt (model->store.multi->zoneBytes, zone));

    const auto loadSwitchVelocities = [zone] (auto* page)
    {
        if (page == nullptr)
            return;

        // The page's zone is set before its rows load, so they read the replying zone.
        page->zone = zone;
        for (auto* row : page->rows)
            row->loadKeyVelocities();
    };
    loadSwitchVelocities (switchPage.get());
    loadSwitchVelocities (swPedalPage.get());
    loadSwitchVelocities (padsPage.get());

    loadKeyTriggerVelocities (zone);
}

// Each key trigger whose velocities show takes its eight from the table the
// controller reply filled; a velocity the table does not hold reads 0.
void SetupEdit::loadKeyTriggerVelocities (int zone)
{
    if (keysPage == nullptr)
        return;

    keysPage->zone = zone;
    for (auto* row : keysPage->rows)
        row->loadKeyVelocities();
}

void SetupEdit::reloadMixPage()
{
    if (mixPage == nullptr)
        return;

    auto& setup = *model->store.multi;
    const int count = getZoneCount();
    // indexZones runs once before the first zone and again after each zone's controls load.
    setup.indexZones();

    for (int zone = 0; zone < count; ++zone)
    {
        for (auto* controls : {&mixPage->statusControls, &mixPage->volumeControls, &mixPage->panControls,
                               &mixPage->programControls, &mixPage->transposeControls})
            if (auto* control = SetupPageRows::controlAt (*controls, zone))
                control->loadValueFromModel (zone);

        setup.indexZones();
    }

    // Every arrival sets the range: a setup that lost zones must not keep
    // the groups of the one before.
    auto& selector = *mixPage->pageSelector;
    // Four zones per group: 9 zones give (9 − 1) / 4 = 2, so groups 0 to 2; 4 zones or none give
    // 0. The selector shows only from 5 zones, when a second group exists.
    selector.maximum = juce::jmax (0, count - 1) / 4;
    selector.setVisible (count >= 5);
    // The mix page goes back to its first group on every arrival.
    mixPage->showZonePage (0);
    mixPage->repaint();
}

void SetupEdit::refreshOpenPage (int zone)
{
    if (zonePage != nullptr)
        zonePage->refresh (zone);

    refreshRowPages (zone);

    if (riffPage != nullptr)
        riffPage->refresh (zone);
    // The ribbon refreshes only for zone 0, the only zone it shows.
    if (ribbonPage != nullptr && zone == 0)
        ribbonPage->refresh();
    if (commonPage != nullptr)
        commonPage->refresh();
}

void SetupEdit::refreshRowPages (int zone)
{
    SetupPageRows::refreshSliderRows (*model, wheelPage.get(), zone, false);
    SetupPageRows::refreshSliderRows (*model, sliderPage.get(), zone, true);
    SetupPageRows::refreshSliderRows (*model, knobPage.get(), zone, true);
    SetupPageRows::refreshSwitchRows (*model, switchPage.get(), zone);
    SetupPageRows::refreshSwitchRows (*model, swPedalPage.get(), zone);
    SetupPageRows::refreshSwitchRows (*model, padsPage.get(), zone);

    if (keysPage != nullptr)
        keysPage->refresh (zone);

    SetupPageRows::refreshSliderRows (*model, ccPedalPage.get(), zone, false);
    SetupPageRows::refreshSliderRows (*model, pressurePage.get(), zone, false);
}

// The arpeggiator panel reads its section of the zone with a little of what
// lies around it: from 4 bytes before the section to 9 bytes into the next.
void SetupEdit::loadArpData (int zone)
{
    // Any zone outside 0..15 is ignored.
    if (arpPage == nullptr || !juce::isPositiveAndBelow (zone, maximumZones))
        return;

    const auto& zoneObject = *model->store.multi->zones[zone];
    // Example: section offsets 100 and 140 give start 96, end 149, and a copy of 53 bytes.
    const int start = zoneObject.arpSectionOffset - 4;
    const int end = zoneObject.riffSectionOffset + 9;
    arpPage->getPanel().loadArpData (copyBlockRange (zoneObject.data, start, end - start));
}

//==============================================================================
// The zone reload: the zones from the current one to the last are asked for
// one after another, one reply each, while the bar fills.
void SetupEdit::beginZoneReload (int segments)
{
    // A count of 0 or less leaves nothing to read, so no bar is made and no reload starts.
    if (segments <= 0)
        return;

    reloadSegments = segments;
    // The bar covers the whole editor while the reload runs.
    reloadBar = new progBarSM (segments, getWidth(), getHeight());
    addChildComponent (reloadBar);
    reloadBar->setBounds (getLocalBounds());
    reloadBar->addChangeListener (this);
    reloadBar->setVisible (true);
    reloadingZones = true;

    // If no zone reply comes within 3000 ms, timerCallback ends the reload.
    reloadTimer.startTimer (reloadSilenceMs);
}

void SetupEdit::advanceZoneReload()
{
    if (reloadBar == nullptr)
    {
        endZoneReload();
        return;
    }

    // mirrorDelete already asked for the current zone, so the first reply leads here with filled
    // 0: current zone 2 asks for zone 3, then zone 4, and so on.
    const int next = currentZone + reloadBar->filled + 1;

    // The reload stops at the last zone even if segments are left, since the setup may have fewer
    // zones than the bar expected.
    if (next >= getZoneCount())
    {
        endZoneReload();
        return;
    }

    sendRequest (makeSetupZoneRequest (next));
    ++reloadBar->filled;
    // Each request restarts the silence timer.
    reloadTimer.startTimer (reloadSilenceMs);

    // A full bar notifies the editor, and changeListenerCallback then calls endZoneReload.
    // Otherwise only the newly filled segment is repainted.
    if (reloadBar->filled >= reloadSegments)
        reloadBar->sendChangeMessage();
    else
        reloadBar->repaint (reloadBar->getSegmentBounds (reloadBar->filled - 1));
}

void SetupEdit::endZoneReload()
{
    // Cleared first, so a call from the timer with no bar left still ends the reload.
    reloadingZones = false;
    reloadTimer.stopTimer();

    if (reloadBar == nullptr)
        return;

    // The bar may be the one whose change message is being delivered: it is
    // let go now and deleted once that delivery is over.
    reloadBar->removeChangeListener (this);
    removeChildComponent (reloadBar);
    // The shared_ptr owns the bar from here. The empty lambda keeps a copy, so the bar is deleted
    // when the queued call has run and its lambda is destroyed.
    std::shared_ptr<progBarSM> retired (reloadBar);
    reloadBar = nullptr;
    reloadSegments = 0;
    juce::MessageManager::callAsync ([retired] {});
}

//==============================================================================
bool SetupEdit::handlePageMessage (juce::ChangeBroadcaster* source)
{
    using SetupPageRows::controlAt;
    using SetupPageRows::rowControlAt;

    if (source == nullptr)
        return false;

    if (riffPage != nullptr && source == riffPage.get())
    {
        // The riff, zone, mix and arpeggiator pages also pass type 18 requests; the other pages
        // pass only type 19.
        forwardPageEvent (riffPage->events, true,
                          [this] { pendingControl = controlAt (riffPage->controls, riffPage->requestControl); });
        return true;
    }

    if (zonePage != nullptr && source == zonePage.get())
    {
        forwardPageEvent (zonePage->events, true,
                          [this] { pendingControl = controlAt (zonePage->controls, zonePage->valueEntryControl); });
        return true;
    }

    if (mixPage != nullptr && source == mixPage.get())
    {
        forwardPageEvent (mixPage->events, true,
                          [this]
                          {
                              // The rows are in click order, which differs from reloadMixPage's
                              // order: clickedRow 1 is program and 2 is volume.
                              juce::OwnedArray<TesCont>* byRow[] = {&mixPage->statusControls, &mixPage->programControls,
                                                                    &mixPage->volumeControls, &mixPage->panControls,
                                                                    &mixPage->transposeControls};
                              // A clicked row outside 0..4 leaves pendingControl unchanged.
                              if (juce::isPositiveAndBelow (mixPage->clickedRow, 5))
                                  pendingControl = controlAt (*byRow[mixPage->clickedRow], mixPage->clickedZone);
                          });
        return true;
    }

    if (commonPage != nullptr && source == commonPage.get())
    {
        forwardPageEvent (commonPage->events, false,
                          [this] { pendingControl = controlAt (commonPage->controls, commonPage->clickedIndex); });
        return true;
    }

    // The pages made of rows report a row and a control within it.
    const auto forwardRows = [this, source] (auto* page)
    {
        // Returns false when the page is not open or did not send the message, so the chain goes
        // on to the next page.
        if (page == nullptr || source != page)
            return false;
        forwardPageEvent (page->events, false,
                          [this, page]
                          { pendingControl = rowControlAt (page->rows, page->clickedRowIndex, page->clickedControl); });
        return true;
    };

    if (forwardRows (wheelPage.get()) || forwardRows (swPedalPage.get()) || forwardRows (switchPage.get()) ||
        forwardRows (padsPage.get()) || forwardRows (sliderPage.get()))
        return true;

    if (ribbonPage != nullptr && source == ribbonPage.get())
    {
        forwardPageEvent (ribbonPage->events, false,
                          [this] {
                              pendingControl =
                                  rowControlAt (ribbonPage->rows, ribbonPage->requestRow, ribbonPage->requestControl);
                          });
        return true;
    }

    if (forwardRows (knobPage.get()) || forwardRows (keysPage.get()))
        return true;

    if (multiFxPage != nullptr && source == multiFxPage.get())
    {
        forwardPageEvent (multiFxPage->events, false,
                          [this] { pendingControl = controlAt (multiFxPage->controls, multiFxPage->clickedIndex); });
        return true;
    }

    if (forwardRows (ccPedalPage.get()) || forwardRows (pressurePage.get()))
        return true;

    // Here the arpeggiator's panel, not its page, sends the messages and holds the queue.
    if (arpPage != nullptr && source == &arpPage->getPanel())
    {
        auto& panel = arpPage->getPanel();
        forwardPageEvent (panel.forwardedEvents, true,
                          [this, &panel] { pendingControl = panel.getControl (panel.clickedIndex); });
        return true;
    }

    // Returning false lets changeListenerCallback go on to check the reload bar.
    return false;
}

// Passes the first value-entry request (type 19, and for some pages 18) of a
// page's queue up unchanged; the rest of the queue is dropped.
void SetupEdit::forwardPageEvent (juce::Array<EventCode>& queue, bool takesType18,
                                  const std::function<void()>& recordControl)
{
    // Only the first matching event in queue order is taken.
    const auto taken = std::find_if (queue.begin(), queue.end(),
                                     [takesType18] (EventCode event)
                                     {
                                         const auto type = eventType (event);
                                         return type == valueEntryType || (takesType18 && type == pageRequestType);
                                     });

    // With nothing to forward, the queue is emptied and the owner is not notified.
    if (taken == queue.end())
    {
        queue.clearQuick();
        return;
    }

    const auto event = *taken;
    events.add (event);
    // Only a type 19 request records a control; a type 18 request leaves pendingControl as it was.
    if (eventType (event) == valueEntryType)
        recordControl();

    queue.clearQuick();
    sendChangeMessage();
}

//==============================================================================
void SetupEdit::postEvent (EventCode event)
{
    // The owner is told through the change message and reads the editor's events.
    events.add (event);
    sendChangeMessage();
}

void SetupEdit::buttonClicked (OrbBut* button, int)
{
    // A zone button's position in the strip is its zone.
    if (const int zone = zoneButtons.indexOf (button); zone >= 0)
    {
        selectZone (zone);
        return;
    }

    if (tabs.contains (button))
    {
        buildPage (currentZone, button->getButtonId());
        return;
    }

    if (actionButtons.contains (button))
    {
        switch (button->getButtonId())
        {
            case exitId:
                // EXIT carries no other fields. WRITE and IMPORT ZONE carry screenId and the setup
                // number, and IMPORT ZONE also carries the current zone.
                postEvent (makeEventCode (13, 0, 0, 0, 0));
                break;
            case writeId:
                postEvent (makeEventCode (20, 0, screenId, 0, getSetupNumber()));
                break;
            case importZoneId:
                postEvent (makeEventCode (22, 0, screenId, currentZone, getSetupNumber()));
                break;
            case duplicateId:
                // Uses the buffer's raw zone count, not the clamped one; 29 is duplicateContext.
                if (model->store.multi->getCommonZoneCount() <= maximumZones)
                    openConfirmation ("Duplicate Zone " + juce::String (currentZone + 1) + "  ?", 29);
                break;
            case deleteZoneId:
                // Same 4-zone rule as the hidden DELETE ZONE button; 27 is deleteContext.
                if (getZoneCount() != 4)
                    openConfirmation ("Delete Zone " + juce::String (currentZone + 1) + " ?", 27);
                break;
            default:
                break;
        }
        return;
    }

    if (arpPage != nullptr && button == arpPage->getPanel().getExitButton())
    {
        // Leaving the arpeggiator shows EXIT again and returns to the zone page.
        actionButtons[0]->setVisible (true);
        buildPage (currentZone, zonePageNumber);
    }
}

void SetupEdit::openConfirmation (const juce::String& text, int context)
{
    // Only one box is open at a time; a second request while one is open is ignored.
    if (messageBox != nullptr)
        return;

    // The box is sized to the whole editor.
    messageBox = new Message_Box (text, context, getWidth(), getHeight());
    addChildComponent (messageBox);
    messageBox->addListener (this);
    messageBox->setVisible (true);
    messageBox->setAlwaysOnTop (false);
    messageBox->setAlwaysOnTop (true);
}
