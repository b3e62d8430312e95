/*
 * Builds the arpeggiator preset grid on request and keeps it centred in the backdrop, forwarding
 * presses on the bare backdrop as a change message.
 */
#include "arp_editor/APC_Container.h"

#include "arp_editor/ArpPGrid.h"

APC_Container::APC_Container (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);
}

APC_Container::~APC_Container() = default;

ArpPGrid& APC_Container::createGrid()
{
    // Any earlier grid is destroyed and replaced; its rows are loaded before it is shown.
    grid = std::make_unique<ArpPGrid> (model);
    grid->columnWidths = { 40, 160, 120, 0 };
    grid->columnCount = 2;
    grid->rowHeight = rowHeight;
    grid->loadRows();
    addAndMakeVisible (*grid);
    // Called directly because adding a child does not resize the container, and resized returns
    // early until a grid exists.
    resized();
    return *grid;
}

void APC_Container::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void APC_Container::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff141618));
}

void APC_Container::resized()
{
    if (grid == nullptr)
        return;

    // With the default 34-pixel rows the grid is 16 × 34 = 544 pixels high.
    const auto gridHeight = visibleRows * rowHeight;
    grid->setBounds ((getWidth() - gridWidth) / 2, (getHeight() - gridHeight) / 2, gridWidth, gridHeight);
}
