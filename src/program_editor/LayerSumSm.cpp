/*
 * Shows 32 small layer rows in a column and remembers the one pressed last. A change message from
 * a row sets chosenLayer and tells the owner. It also clears loaded, so paintOverChildren draws a
 * highlight over that row until loaded is set again.
 */
#include "program_editor/LayerSumSm.h"

#include "program_editor/ButtonLayerSm.h"

LayerSumSm::LayerSumSm (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    for (int i = 0; i < rowCount; ++i)
    {
        // ownedRows deletes the rows; rows is the public view of the same objects in the same
        // order.
        auto* row = ownedRows.add (new ButtonLayerSm (model, i));
        rows.add (row);
        addAndMakeVisible (row);
        row->addChangeListener (this);
    }

    placeRows (0);
}

LayerSumSm::~LayerSumSm()
{
    for (auto* row : rows)
        row->removeChangeListener (this);
}

void LayerSumSm::placeRows (int scrollPosition)
{
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (0, rowStep * i - scrollPosition, ButtonLayerSm::width, ButtonLayerSm::height);
}

void LayerSumSm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const auto index = rows.indexOf (dynamic_cast<ButtonLayerSm*> (source));

    if (index < 0)
        return;

    chosenLayer = index;
    sendChangeMessage();
    loaded = false;
    repaint();
}

void LayerSumSm::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
}

void LayerSumSm::paintOverChildren (juce::Graphics& g)
{
    if (loaded || ! juce::isPositiveAndBelow (chosenLayer, rows.size()))
        return;

    // The highlight follows the row's current y, so it moves when placeRows scrolls the rows.
    const auto area = juce::Rectangle<int> (0, rows[chosenLayer]->getY(), ButtonLayerSm::width, ButtonLayerSm::height);
    g.setColour (juce::Colour (0x593c5a6a));
    g.fillRect (area);
    g.setColour (juce::Colour (0x88ffffff));
    g.drawRect (area, 1);
}
