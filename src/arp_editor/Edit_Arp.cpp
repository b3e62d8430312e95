/*
 * Hosts the arpeggiator panel and opens a preset grid over the whole page whenever the panel's
 * preset selector changes. A choice in the grid is written to the panel's hidden Arp Preset
 * control and shown on the selector, and the panel then asks for fresh arpeggiator data. A done
 * event, or a change message from the container, closes the grid, and its deletion waits for the
 * async update.
 */
#include "arp_editor/Edit_Arp.h"

#include "arp_editor/APC_Container.h"
#include "arp_editor/ArpPGrid.h"
#include "arp_editor/Arp_Cont.h"
#include "widgets/TesCont.h"

Edit_Arp::Edit_Arp (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    panel = std::make_unique<Arp_Cont> (model);
    panel->buildControls();
    addAndMakeVisible (*panel);
    panel->getPresetSelector()->addChangeListener (this);
    panel->requestArpData();
}

Edit_Arp::~Edit_Arp()
{
    cancelPendingUpdate();
    closedContainers.clear();
    gridContainer.reset();
    panel->getPresetSelector()->removeChangeListener (this);
}

void Edit_Arp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == panel->getPresetSelector())
        openGrid();

    if (gridContainer != nullptr && source == gridContainer->getGrid())
        handleGridEvents();
    else if (gridContainer != nullptr && source == gridContainer.get())
        closeGrid();
}

void Edit_Arp::openGrid()
{
    // The selector queues a click event each time; nothing else reads it.
    panel->getPresetSelector()->events.clear();

    if (gridContainer != nullptr)
        closeGrid();

    gridContainer = std::make_unique<APC_Container> (model);
    gridContainer->setOpaque (true);
    auto& grid = gridContainer->createGrid();
    addChildComponent (*gridContainer);
    gridContainer->setBounds (0, 0, getWidth(), getHeight());
    grid.addChangeListener (this);
    gridContainer->addChangeListener (this);
    gridContainer->setVisible (true);
}

void Edit_Arp::handleGridEvents()
{
    auto& grid = *gridContainer->getGrid();
    // Works on a copy of the queue because a done event closes the grid inside the loop. The queue
    // is cleared, and this page's change message sent, only when no done event arrived.
    const auto queued = grid.events;

    for (auto event : queued)
    {
        const auto type = (int) (event >> 48);

        if (type == ArpPGrid::choiceEvent)
        {
            // The low 16 bits are read as signed, e.g. 0x0005 gives preset 5 and 0xffff gives -1.
            const auto preset = (int) (juce::int16) (event & 0xffff);
            panel->getControl (Arp_Cont::arpPreset)->setValueAndNotify (preset, false, true);
            panel->getPresetSelector()->setValueAndNotify (preset, false, false);
            panel->requestArpData();
        }
        else if (type == ArpPGrid::doneEvent)
        {
            closeGrid();
            return;
        }
    }

    grid.events.clear();
    sendChangeMessage();
}

void Edit_Arp::closeGrid()
{
    if (gridContainer == nullptr)
        return;

    gridContainer->setVisible (false);
    removeChildComponent (gridContainer.get());
    closedContainers.add (gridContainer.release());
    triggerAsyncUpdate();
}

void Edit_Arp::handleAsyncUpdate()
{
    closedContainers.clear();
}
