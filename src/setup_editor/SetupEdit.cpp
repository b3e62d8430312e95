/*
 * Builds the setup editor's fixed parts: sixteen zone buttons, a column of page tabs taken from a
 * table, the action buttons, the display and the description panel. It also shows a setup on them.
 * The constructor builds all of these and opens the zone page, and only then registers with the
 * setup edit buffer through listenToSetup. showSetup records the screen change, selects zone 0 and
 * moves the display. selectZone clamps the zone, updates the strip, and refreshes or requests data
 * for whichever page is open. The destructor unregisters first, then deletes the raw message box
 * and reload bar it owns.
 */
#include "setup_editor/SetupEdit.h"

#include "link/RequestBuilders.h"
#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "setup_editor/SetupPageRows.h"
#include "widgets/FeelAndLook.h"
#include "widgets/LCD_Comp.h"
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"
#include "widgets/progBarSM.h"

namespace
{
    // The strip always holds 16 buttons, and counts are clamped to this. Zones past the setup's
    // count are hidden buttons, so zoneButtons[zone] stays in range.
    constexpr int zoneButtonCount = 16;
    // Byte position of the category in the common data. showSetup reads it only when
    // RawBytes::holds says the block reaches it, and shows 0 otherwise.
    constexpr int categoryPosition = 53;
    constexpr int lcdHomeX = 14, lcdHomeY = 14;
    // showSetup moves the display this far right of its home, to x = 294, and the backdrop
    // rectangle follows it there.
    constexpr int lcdShift = 280;
    // Row of the model's parameter table that getSetupNumber reads.
    constexpr int setupNumberRow = 2304;

    // One tab: its label and the page number that becomes its button id, so buttonClicked can pass
    // getButtonId straight to buildPage.
    struct TabSpec
    {
        const char* text;
        int page;
    };

    // Table order sets each tab's position: entry n is drawn at y = 160 + 35 * n, so ARP, entry
    // 13, sits at y = 615. The riff and pads pages have no tab here.
    constexpr TabSpec tabSpecs[] = {
        {"ZONE", SetupEdit::zonePageNumber},        {"MIX", SetupEdit::mixPageNumber},
        {"COMMON", SetupEdit::commonPageNumber},    {"MULTI FX", SetupEdit::multiFxPageNumber},
        {"WHEEL", SetupEdit::wheelPageNumber},      {"SW PEDAL", SetupEdit::swPedalPageNumber},
        {"CC PEDAL", SetupEdit::ccPedalPageNumber}, {"PRESSURE", SetupEdit::pressurePageNumber},
        {"SWITCH", SetupEdit::switchPageNumber},    {"SLIDER", SetupEdit::sliderPageNumber},
        {"KNOB", SetupEdit::knobPageNumber},        {"KEYS", SetupEdit::keysPageNumber},
        {"RIBBON", SetupEdit::ribbonPageNumber},    {"ARP", SetupEdit::arpPageNumber},
    };

    struct ActionSpec
    {
        const char* text;
        int id;
        juce::Rectangle<int> area;
    };

    // exitIndex, duplicateIndex and deleteZoneIndex below index actionButtons by this order.
    // EXIT's area here is replaced by resized(), which pins it to the bottom right.
    const ActionSpec actionSpecs[] = {
        {"EXIT", SetupEdit::exitId, {906, 643, 60, 35}},
        {"WRITE", SetupEdit::writeId, {140, 14, 100, 35}},
        {"IMPORT ZONE", SetupEdit::importZoneId, {580, 14, 100, 35}},
        {"DUPLICATE", SetupEdit::duplicateId, {690, 14, 100, 35}},
        {"DELETE ZONE", SetupEdit::deleteZoneId, {800, 14, 100, 35}},
    };
    constexpr int exitIndex = 0, duplicateIndex = 3, deleteZoneIndex = 4;
} // namespace

SetupEdit::SetupEdit (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    // paint fills the whole area with fillAll, which is what an opaque component needs.
    setOpaque (true);
    buildZoneStrip();
    buildTabs();
    buildActionButtons();

    // The display is added hidden, given its home bounds at scale 1, and only then made visible.
    lcd = std::make_unique<LCD_Comp> (1, LCD_Comp::displayWidth, LCD_Comp::displayHeight);
    addChildComponent (*lcd);
    lcd->scale = 1.0f;
    lcd->setBounds (lcdHomeX, lcdHomeY, LCD_Comp::displayWidth, LCD_Comp::displayHeight);
    lcd->repaint();
    lcd->setVisible (true);

    // currentZone is still 0 here, so the editor opens on zone 1's ZONE page.
    buildPage (currentZone, zonePageNumber);

    infoPanel = std::make_unique<InfoDescClass> (11, true, true, model);
    addChildComponent (*infoPanel);
    // ARGB value: black at low alpha, so the panel barely darkens what lies behind it.
    infoPanel->backgroundColour = 0x22000000;
    infoPanel->setVisible (true);

    // Registered last, so no change of the setup reaches a half-built editor.
    listenToSetup();
    // Set last, after registration, once every part exists.
    constructed = true;
}

void SetupEdit::listenToSetup()
{
    auto* setup = model->store.multi;
    // Does nothing without a setup buffer or when already registered, so calling it again never
    // adds a second registration.
    if (setup == nullptr || isRegisteredWithSetup)
        return;

    // The cursor is taken before listening starts; handleChangeCodes later takes only the codes
    // recorded since this cursor.
    changeCursor = setup->changedParts.makeCursor();
    setup->addChangeListener (this);
    isRegisteredWithSetup = true;
}

SetupEdit::~SetupEdit()
{
    // Unregisters only if listenToSetup did register.
    if (auto* setup = model->store.multi; setup != nullptr && isRegisteredWithSetup)
        setup->removeChangeListener (this);

    // Stopped before the bar and pages go, so a late timerCallback cannot run endZoneReload on a
    // half-destroyed editor.
    reloadTimer.stopTimer();

    // Removing from an OwnedArray deletes each button, last to first.
    for (auto* array : {&zoneButtons, &tabs, &actionButtons})
        for (int i = array->size(); --i >= 0;)
            array->remove (i);

    deletePages();
    lcd.reset();
    infoPanel.reset();
    // messageBox and reloadBar are raw owning pointers. closeMessageBox and endZoneReload null
    // them when they release them, so nothing is deleted twice here.
    delete messageBox;
    messageBox = nullptr;
    delete reloadBar;
    reloadBar = nullptr;
}

OrbBut& SetupEdit::addButton (juce::OwnedArray<OrbBut>& array, const juce::String& text, int id)
{
    // Every zone button and tab uses this style. The button starts hidden and the caller decides
    // its visibility. buttonClicked tells buttons apart by which array holds them.
    auto* button = array.add (new OrbBut (text, id, OrbBut::flatAliasStyle, false, 20, 12.0f));
    addChildComponent (button);
    button->addListener (this);
    return *button;
}

void SetupEdit::buildZoneStrip()
{
    for (int i = 0; i < zoneButtonCount; ++i)
    {
        // Button i shows i + 1 and has id i. Its x is 114 + 52 * i, so zone 16 sits at x = 894.
        auto& button = addButton (zoneButtons, juce::String (i + 1), i);
        button.textColour = juce::Colour (0xddffffff);
        button.setArea (114 + 52 * i, 130, 48, 30);
    }

    // Only the first four show before a setup is known; updateZoneStrip later sets visibility from
    // the real count.
    for (int i = 0; i < 4; ++i)
        zoneButtons[i]->setVisible (true);
}

void SetupEdit::buildTabs()
{
    int index = 0;
    for (const auto& controlRow : tabSpecs)
    {
        auto& tab = addButton (tabs, controlRow.text, controlRow.page);
        tab.setArea (10, 160 + 35 * index++, 87, 35);
        tab.textColour = juce::Colour (0xfff0f0f0);
        tab.setVisible (true);
    }
}

void SetupEdit::buildActionButtons()
{
    for (const auto& controlRow : actionSpecs)
    {
        const bool exit = controlRow.id == exitId;
        // EXIT alone is built with the fourth constructor argument false.
        auto* button = actionButtons.add (new OrbBut (controlRow.text, controlRow.id, OrbBut::flatAliasStyle, !exit, 20, 12.0f));
        addChildComponent (button);
        button->textColour = juce::Colour (0xffffffff);
        button->setArea (controlRow.area.getX(), controlRow.area.getY(), controlRow.area.getWidth(), controlRow.area.getHeight());
        button->setVisible (true);
        button->addListener (this);
    }
}

int SetupEdit::getZoneCount() const
{
    const auto* setup = model->store.multi;
    // 0 with no setup buffer; otherwise the common zone count clamped to 0..16, so a count of 20
    // reads 16.
    return setup != nullptr ? juce::jlimit (0, zoneButtonCount, setup->getCommonZoneCount()) : 0;
}

int SetupEdit::getSetupNumber() const
{
    // A table value of 0 or less reads as setup 1.
    return juce::jmax (1, (int) model->parameterTable.value[setupNumberRow]);
}

void SetupEdit::sendRequest (const juce::MemoryBlock& request)
{
    model->sendSysEx (request);
}

// Static, so it needs no editor. It sends four requests in this order: zone header, zone controls,
// edit data, stored setup 0.
void SetupEdit::requestZoneData (MidiCntrState* model, int zone)
{
    model->sendSysEx (makeSetupZoneRequest (zone));
    model->sendSysEx (makeSetupZoneControlsRequest (zone));
    model->sendSysEx (makeSetupEditDataRequest());
    model->sendSysEx (makeStoredSetupRequest (0));
}

void SetupEdit::showSetup (int setupNumber, int x, int y, int width, int height)
{
    // The old screen id is saved before it is overwritten, so the owner can go back to it.
    model->previousScreenId = model->screenId;
    model->screenId = screenId;
    selectZone (0);

    // Rebuilds only when another page is open, so an open zone page is not rebuilt.
    if (currentPage != zonePageNumber)
        buildPage (currentZone, zonePageNumber);

    // The display's size follows its scale, and its x is shifted from its home.
    lcd->setBounds (lcdHomeX + lcdShift, lcdHomeY, (int) (LCD_Comp::displayWidth * lcd->scale),
                    (int) (LCD_Comp::displayHeight * lcd->scale));
    infoPanel->setBounds (10, lcd->getY() + 34, 238, 80);
    // The backdrop is 280 by 150 at the display's origin; paint draws its black box 20 pixels
    // shorter.
    lcdBackdrop = {lcd->getX(), lcd->getY(), 280, 150};

    // With no setup or no common object, the category shows as 0 and the name as empty.
    const auto* common = model->store.multi != nullptr ? model->store.multi->common : nullptr;
    const int category = common != nullptr && RawBytes::holds (common->data, categoryPosition)
                             ? RawBytes::u8 (common->data, categoryPosition)
                             : 0;
    const auto name = common != nullptr ? common->getName() : juce::String();
    lcd->setContent (juce::jmax (0, setupNumber), category, 0, name, {}, {}, {});

    setVisible (true);
    setBounds (x, y, width, height);
    sendRequest (makeStoredSetupRequest (0));
    repaint();
}

void SetupEdit::selectZone (int zone)
{
    // Examples: count 3 and zone 5 give 2; count 3 and zone -1 give 0; count 0 gives 0.
    const int count = getZoneCount();
    // With no zone at all the requests still name a real zone: the first.
    currentZone = zone < count ? juce::jmax (0, zone) : juce::jmax (0, count - 1);
    // -1 with no zones, so no button lights.
    updateZoneStrip (count, count > 0 ? currentZone : -1);

    if (zonePage != nullptr)
        zonePage->refresh (currentZone);

    // The common page takes setup-level requests only and returns before the per-zone pages and
    // requestZoneData.
    if (commonPage != nullptr)
    {
        sendRequest (makeSetupEditRequest());
        sendRequest (makeGlobalObjectRequest());
        commonPage->refresh();
        return;
    }

    SetupPageRows::refreshSliderRows (*model, wheelPage.get(), currentZone, false);
    SetupPageRows::refreshSliderRows (*model, sliderPage.get(), currentZone, true);
    SetupPageRows::refreshSliderRows (*model, knobPage.get(), currentZone, true);
    SetupPageRows::refreshSliderRows (*model, ccPedalPage.get(), currentZone, false);
    SetupPageRows::refreshSliderRows (*model, pressurePage.get(), currentZone, false);

    if (riffPage != nullptr)
        riffPage->refresh (currentZone);

    SetupPageRows::refreshSwitchRows (*model, switchPage.get(), currentZone);
    SetupPageRows::refreshSwitchRows (*model, swPedalPage.get(), currentZone);
    SetupPageRows::refreshSwitchRows (*model, padsPage.get(), currentZone);

    if (keysPage != nullptr)
        keysPage->refresh (currentZone);

    // The ribbon belongs to the first zone only.
    if (ribbonPage != nullptr)
    {
        if (currentZone == 0)
        {
            ribbonPage->refresh();
            ribbonPage->repaint();
            sendRequest (makeSetupEditRequest());
        }
        // With the ribbon page open, a zone other than 0 gets no refresh and no request at all.
        return;
    }

    // Reached only when neither the common page nor the ribbon page is open.
    requestZoneData (model, currentZone);

    if (multiFxPage != nullptr)
        multiFxPage->refresh();
    else
        repaint();
}

void SetupEdit::updateZoneStrip (int zoneCount, int zone)
{
    // Callers may pass any count; the loop below and zoneButtons[zone] stay within 16.
    const int count = juce::jlimit (0, zoneButtonCount, zoneCount);

    for (int i = 0; i < zoneButtonCount; ++i)
    {
        auto& button = *zoneButtons[i];
        button.setVisible (i < count);
        // setLed is called only on buttons whose state changes: every lit button except zone goes
        // dark.
        if (button.ledOn && i != zone)
            button.setLed (false);
    }

    if (juce::isPositiveAndBelow (zone, count) && !zoneButtons[zone]->ledOn)
        zoneButtons[zone]->setLed (true);

    // DELETE ZONE hides at exactly 4 zones and DUPLICATE at 16, matching the checks in
    // buttonClicked.
    actionButtons[deleteZoneIndex]->setVisible (count != 4);
    actionButtons[duplicateIndex]->setVisible (count != zoneButtonCount);
}

void SetupEdit::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    // The box is 20 pixels shorter than the backdrop rectangle.
    paintCentredBlackBox (g, lcdBackdrop.getX(), lcdBackdrop.getY(), lcdBackdrop.getWidth(),
                          lcdBackdrop.getHeight() - 20, LCD_Comp::displayWidth, LCD_Comp::displayHeight);

    // Shadows are painted by the editor beneath the buttons, since paint runs before the children
    // draw.
    for (auto* button : zoneButtons)
        button->drawShadow (g, 0, 0);

    const auto& first = *zoneButtons[0];
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    // The label occupies the 60 pixels left of zone 1's button, from x = 54 to 114.
    g.drawText ("ZONE:", first.getX() - 60, first.getY(), 60, first.getHeight(), juce::Justification::centred, false);

    for (auto* array : {&tabs, &actionButtons})
        for (auto* button : *array)
            button->drawShadow (g, 0, 0);
}

void SetupEdit::resized()
{
    // OwnedArray's operator[] yields null out of range, so this skips the move if it runs before
    // the buttons exist.
    if (auto* exit = actionButtons[exitIndex])
        exit->setArea (getWidth() - 80, getHeight() - 46, 60, 36);
}
