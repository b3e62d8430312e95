/*
 * Lists a program's layers as rows that scroll beside a bar on the right. loadChannel reads the
 * layer count from the program data, fills only that many rows and resets the scroll; moving the
 * bar shifts the rows through scrollOffset. A row's first value-entry request is copied into
 * events together with the row and control that asked, and a change message passes it on.
 */
#include "program_editor/LayerSumCont.h"

#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "program_editor/ButtonLayerClass.h"
#include "program_editor/ScrollSnap.h"
#include "program_editor/ValueEntryEvents.h"
#include "widgets/LscrollClass.h"

namespace
{
    constexpr int layerCountByte = 60;
}

LayerSumCont::LayerSumCont (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    model->feelAndLook.loadMixerImages();

    scrollBar = new LscrollClass();
    scrollBar->setup (910, 20, 50, 300, 2, false);
    // The range is 1300 until loadChannel sets it from the layer count.
    scrollBar->maximum = 1300;
    scrollBar->wheelStep = 20;
    scrollBar->thumbShown = true;
    addAndMakeVisible (scrollBar);
    scrollBar->addChangeListener (this);

    for (int i = 0; i < rowCount; ++i)
    {
        auto* r = new ButtonLayerClass (model, i);
        rows.add (r);
        addAndMakeVisible (r);
        r->addChangeListener (this);
    }

    placeRows();
}

LayerSumCont::~LayerSumCont()
{
    scrollBar->removeChangeListener (this);

    for (auto* r : rows)
        r->removeChangeListener (this);

    deleteAllChildren();
}

int LayerSumCont::shownLayerCount (const juce::MemoryBlock& program)
{
    // Byte 60 is read as signed and clamped, so -1 gives no rows and 40 gives 32.
    return juce::jlimit (0, rowCount, RawBytes::s8 (program, layerCountByte));
}

void LayerSumCont::loadChannel (int channel)
{
    const auto& edit = *model->store.programEdits[channel];
    const auto count = shownLayerCount (edit.data);

    for (int i = 0; i < rowCount; ++i)
    {
        rows[i]->setVisible (i < count);

        if (i < count)
            rows[i]->loadLayer (channel, edit.layers[i]->layerData);
    }

    // Every load starts back at the top, with the bar's value matching the offset.
    scrollOffset = 0;
    scrollBar->value = 0;
    scrollBar->repaint();
    placeRows();

    scrollBar->setVisible (count > rowsInView);

    // The range is the height of the rows beyond the seven in view, so 10 layers give 3 row steps.
    if (count > rowsInView)
        scrollBar->maximum = count * ScrollSnap::rowStep - rowsInView * ScrollSnap::rowStep;
}

void LayerSumCont::placeRows()
{
    for (int i = 0; i < rowCount; ++i)
        rows[i]->setBounds (0, ScrollSnap::rowStep * i - scrollOffset, ButtonLayerClass::width, ButtonLayerClass::height);
}

// A wheel over the rows scrolls them as over the bar.
void LayerSumCont::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! scrollBar->takeOwnersWheel (wheel))
        juce::Component::mouseWheelMove (event, wheel);
}

void LayerSumCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == scrollBar)
    {
        // ScrollSnap turns the bar's value into the row offset.
        scrollOffset = ScrollSnap::positionOf (*scrollBar);
        placeRows();
        return;
    }

    for (int i = 0; i < rows.size(); ++i)
    {
        if (source != rows[i])
            continue;

        // Only a forwarded request records the requesting row and control and tells the owner.
        if (ValueEntryEvents::forwardFirstRequest (rows[i]->events, events) != 0)
        {
            requestingControl = rows[i]->requestingControl;
            requestingRow = i;
            sendChangeMessage();
        }

        return;
    }
}

void LayerSumCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
}
