/*
 * Runs the dialog that copies a zone from a stored setup into the current one. The grid lists the
 * stored setups. Its highlight or choice events load that setup into sourceSetup and fill the zone
 * table. A press on a table row sends that zone's bytes to the target zone through the model. The
 * target buttons move the target lamp, and EXIT or CANCEL queue a close word and notify listeners.
 * Nothing is painted until the owner sets shown.
 */
#include "setup_editor/Stp_Copy.h"

#include "model/MidiCntrState.h"
#include "model/ObjMultiClass.h"
#include "pickers/OrbGrid.h"
#include "setup_editor/ZonesArray.h"
#include "widgets/OrbBut.h"

namespace
{
    // Table height is max(28 × zones, 116) + 20. For example, 3 zones give 136 and 8 zones give
    // 244.
    constexpr int rowPitch = 28, shortestTableRows = 116, tableMargin = 20;

    int eventType (EventCode event) noexcept
    {
        // The event type sits in the bits from 48 up.
        return (int) (event >> 48);
    }
    int eventId (EventCode event) noexcept
    {
        // The low 16 bits are read as signed, so 0xffff gives -1.
        return (int) (juce::int16) (event & 0xffff);
    }
} // namespace

Stp_Copy::Stp_Copy (MidiCntrState* modelToUse, int target)
    : targetZone (target)
    , model (modelToUse)
{
    // The setup starts empty, so chooseSource always has an object to copy into.
    sourceSetup = std::make_unique<ObjMultiClass>();
    buildActionButtons();

    zoneTable = std::make_unique<ZonesArray> (model, true);
    addChildComponent (*zoneTable);
    zoneTable->addChangeListener (this);

    buildGrid();
    // The first height of 136 equals the formula for up to four zones.
    zoneTable->setBounds (tableX, tableY, tableWidth, 136);
    zoneTable->showAllRows();
    grid->addChangeListener (this);

    for (int i = 0; i < actionButtons.size(); ++i)
    {
        auto& button = *actionButtons[i];
        // The buttons stack upward: EXIT at y 600, CANCEL at y 550.
        button.setArea (860, 600 - 50 * i, 60, 36);
        button.textColour = juce::Colour (0xffffffff);
        button.addListener (this);
    }

    // CANCEL closes the dialog as EXIT does, but is never shown.
    actionButtons[0]->setVisible (true);

    buildStatusLine();
    buildTargetButtons();
}

Stp_Copy::~Stp_Copy()
{
    grid->removeChangeListener (this);
    zoneTable->removeChangeListener (this);

    // The owned arrays delete each button as it is removed, last first.
    for (auto* buttons : {&targetButtons, &actionButtons})
        for (int i = buttons->size(); --i >= 0;)
            buttons->remove (i);
}

void Stp_Copy::buildActionButtons()
{
    for (auto [text, id] : {std::pair<const char*, int>{"EXIT", exitId}, {"CANCEL", cancelId}})
        addChildComponent (actionButtons.add (new OrbBut (text, id, OrbBut::flatAliasStyle, true, 20, 12.0f)));
}

void Stp_Copy::buildGrid()
{
    auto* setups = model->store.setupBank;
    // Without a setup bank the grid gets a null list.
    grid = std::make_unique<OrbGrid> (setups != nullptr ? &setups->bank : nullptr);
    addChildComponent (*grid);
    grid->applyListLook();
    grid->setVisible (true);
    grid->designRect = gridDesign;
    grid->setBounds (gridDesign);
}

void Stp_Copy::buildStatusLine()
{
    status = std::make_unique<juce::Label>();
    addChildComponent (*status);
    status->setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    status->setJustificationType (juce::Justification::centredLeft);
    status->setEditable (false, false);
    status->setColour (juce::Label::textColourId, juce::Colour (0xffdcdcdc));
    status->setColour (juce::Label::textWhenEditingColourId, juce::Colour (0xff000000));
    status->setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
    status->setBounds (tableX + 20, 606, 439, 24);
}

void Stp_Copy::buildTargetButtons()
{
    for (int i = 0; i < targetCount; ++i)
    {
        auto* button =
            targetButtons.add (new OrbBut (juce::String (i + 1), i, OrbBut::flatAliasStyle, false, 20, 12.0f));
        addChildComponent (button);
        button->textColour = juce::Colour (0xddffffff);
        button->setArea (tableX + 38 * i, 40, 36, 30);
        button->addListener (this);
    }

    // OwnedArray's operator[] gives nullptr out of range, so a target outside 0–15 lights no
    // button.
    if (auto* target = targetButtons[targetZone])
    {
        target->setLed (true);
        target->repaint();
    }
}

//==============================================================================
juce::String Stp_Copy::zoneText() const
{
    const int row = zoneTable->selectedRow;

    if (!juce::isPositiveAndBelow (row, ZonesArray::rowCount))
        return {};

    // For example, row 2 of a setup named Pad gives "Pad: zone 3: " plus the program text.
    return sourceName + ": zone " + juce::String (row + 1) + ": " + zoneTable->getProgram (row).getValueText();
}

juce::String Stp_Copy::titleText() const
{
    // With no current setup or common part, the name is empty.
    const auto* common = model->store.multi != nullptr ? model->store.multi->common : nullptr;
    const auto name = common != nullptr ? common->getName().trim() : juce::String();
    return "Copy to " + name + " Zone " + juce::String (targetZone + 1) + " From:";
}

//==============================================================================
void Stp_Copy::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid.get())
        takeGridEvents();
    else if (source == zoneTable.get() && zoneTable->selectedRow >= 0)
        copySelectedZone();
}

void Stp_Copy::takeGridEvents()
{
    for (const auto word : grid->events)
    {
        // Each grid event clears the table selection, so a new source starts with no zone chosen.
        zoneTable->selectedRow = -1;
        zoneTable->repaint();

        const auto type = eventType (word);
        // Highlighting and choosing both load the source, so the table follows the list cursor.
        if (type == OrbGridCore::highlightedEvent || type == OrbGridCore::chosenEvent)
            chooseSource (eventId (word));
    }

    // The list is emptied so the next change message does not replay these events.
    grid->events.clearQuick();
}

void Stp_Copy::chooseSource (int id)
{
    // The table and status line appear on the first choice only.
    if (!zonesShown)
    {
        zoneTable->setVisible (true);
        status->setVisible (true);
        zonesShown = true;
        repaint();
    }

    sourceId = id;

    // Without a bank, sourceSetup keeps what it held, yet sourceId still takes the new id.
    if (auto* setups = model->store.setupBank)
        setups->copySetupTo (id, *sourceSetup);

    const auto name = sourceSetup->common->getName();
    zoneTable->loadSetup (*sourceSetup);
    sourceName = name.trim();
    status->setText (zoneText(), juce::dontSendNotification);

    const int count = sourceSetup->getCommonZoneCount();
    zoneTable->setBounds (tableX, tableY, tableWidth, juce::jmax (rowPitch * count, shortestTableRows) + tableMargin);

    // Only targets below the source's zone count stay visible.
    for (int i = 0; i < targetCount; ++i)
        targetButtons[i]->setVisible (i < count);
}

// Each press on a zone copies it again. The current setup's zone count
// decides whether the target exists: a copy to a zone it lacks is neither
// stored nor sent, and the status line does not claim it.
void Stp_Copy::copySelectedZone()
{
    const int row = zoneTable->selectedRow;
    status->setText (zoneText(), juce::dontSendNotification);

    // The status line is already updated when these cases return without copying.
    if (row >= ObjMultiClass::maximumZones || sourceId < 0)
        return;

    const auto bytes = sourceSetup->zones[row]->data;

    if (bytes.isEmpty())
        return;

    // "Copied." appears only when the model reports the zone was sent.
    if (model->sendSetupZone (bytes, targetZone))
        status->setText (zoneText() + " - Copied.", juce::dontSendNotification);
}

//==============================================================================
void Stp_Copy::buttonClicked (OrbBut* button, int buttonId)
{
    // Action presses return here, so their ids never reach the target lookup.
    if (actionButtons.contains (button))
    {
        if (buttonId == exitId || buttonId == cancelId)
        {
            // The close word carries type 13 in its top bits and zero below.
            events.add ((EventCode) closedEvent << 48);
            sendChangeMessage();
        }
        return;
    }

    if (const int zone = targetButtons.indexOf (button); zone >= 0)
        selectTarget (zone);
}

void Stp_Copy::selectTarget (int zone)
{
    // The old lamp goes out first. A null from operator[] skips this step.
    if (auto* previous = targetButtons[targetZone])
    {
        previous->setLed (false);
        previous->repaint();
    }

    targetZone = zone;
    // zone comes from indexOf, so it is always a valid index here.
    targetButtons[zone]->setLed (true);
    targetButtons[zone]->repaint();
    // Only the title band repaints, since the title shows the target number.
    repaint (titleBand);
}

void Stp_Copy::paint (juce::Graphics& g)
{
    if (!shown)
        return;

    g.fillAll (juce::Colour (0xff161616));
    // gridFrame is set by the owner. Before that, the frame is drawn with an empty rectangle.
    model->feelAndLook.drawFrame (g, gridFrame.getX(), gridFrame.getY(), gridFrame.getWidth(), gridFrame.getHeight());

    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText (titleText(), titleBand, juce::Justification::centredLeft, false);
}
