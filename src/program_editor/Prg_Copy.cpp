/*
 * Runs a dialog that copies one layer of a stored program into a chosen layer of a channel's edit
 * buffer. A pick in the program grid reads that bank record into a scratch program and fills the
 * small layer rows from it. A press on a row writes that layer into the channel's edit buffer and
 * sends it to the instrument at once. Each layer press repeats the copy, so the dialog stays open
 * until EXIT or CANCEL queues the closed event for the owner.
 */
#include "program_editor/Prg_Copy.h"

#include "link/ObjectMessages.h"
#include "model/MidiCntrState.h"
#include "model/ObjProgramEditClass.h"
#include "model/RawBytes.h"
#include "pickers/OrbGrid.h"
#include "program_editor/ButtonLayerSm.h"
#include "program_editor/LayerSumSm.h"
#include "widgets/LscrollClass.h"
#include "widgets/OrbBut.h"

namespace
{
    constexpr int programMessageType = 2, layerSelector = 1;
    constexpr int shortestStoredRecord = 21;
    constexpr int layerCountByte = 60, shortestWithLayerCount = 50;
    constexpr int rowsWithoutScrolling = 16;
    constexpr int listX = 342, listY = 84, listWidth = 556, listHeight = 600;
    const juce::Rectangle<int> gridDesign { 0, 0, 274, 476 };
}

Prg_Copy::Prg_Copy (MidiCntrState* modelToUse, int channelToUse, int layer, int modeToUse)
    : model (modelToUse), targetLayer (layer), channel (channelToUse), mode (modeToUse)
{
    sourceProgram = std::make_unique<ObjProgramEditClass>();

    // EXIT is added first and CANCEL second, so buttons[0] is EXIT. CANCEL is added as a hidden
    // child and is never placed or shown.
    for (auto [text, id] : { std::pair<const char*, int> { "EXIT", exitId }, { "CANCEL", cancelId } })
    {
        auto* b = buttons.add (new OrbBut (text, id, OrbBut::flatAliasStyle, true, 20, 12.0f));
        addChildComponent (b);
        b->addListener (this);
    }

    // The layer list and its header start hidden. They appear only on the first pick, in
    // pickSource.
    layerList = std::make_unique<LayerSumSm> (model);
    layerList->setBounds (listX, listY, listWidth, listHeight);
    addChildComponent (*layerList);
    layerList->addChangeListener (this);

    // With no program bank loaded, the grid gets a null bank.
    grid = std::make_unique<OrbGrid> (model->store.programBank != nullptr ? &model->store.programBank->bank : nullptr);
    grid->applyListLook();
    grid->designRect = gridDesign;
    grid->setBounds (gridDesign);
    addAndMakeVisible (*grid);
    grid->addChangeListener (this);

    header = std::make_unique<juce::Label>();
    header->setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    header->setJustificationType (juce::Justification::centredLeft);
    header->setColour (juce::Label::textColourId, juce::Colour (0xffdcdcdc));
    header->setColour (juce::Label::textWhenEditingColourId, juce::Colour (0xff000000));
    header->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    header->setBounds (listX + 20, 50, 500, 24);
    addChildComponent (*header);

    scrollBar = std::make_unique<LscrollClass>();
    scrollBar->setup (920, listY, 36, listHeight, 0, false);
    // This is a starting range only. showSourceLayers replaces it whenever a picked program has
    // enough layers to scroll.
    scrollBar->maximum = 1300;
    addAndMakeVisible (*scrollBar);
    scrollBar->addChangeListener (this);

    buttons[0]->setArea (820, layerList->getBottom() + 20, 80, 36);
    buttons[0]->setVisible (true);
}

Prg_Copy::~Prg_Copy()
{
    // Unhooks this dialog from each broadcaster before the unique_ptr members are destroyed after
    // this body.
    grid->removeChangeListener (this);
    layerList->removeChangeListener (this);
    scrollBar->removeChangeListener (this);
}

void Prg_Copy::show (int width)
{
    grid->channel = 0;
    grid->gridId = 11;
    grid->setContent (4, 0);
    visible = true;
    setVisible (true);
    toFront (false);

    // Centres a 950-wide layout in the window. For example, a width of 1200 gives x0 = 125, so the
    // grid starts at x = 135 and keeps its design size.
    const auto x0 = (width - 950) / 2;
    gridBounds = { x0 + 10, 80, gridDesign.getWidth(), gridDesign.getHeight() };
    grid->setBounds (gridBounds);
    setBounds (0, 0, width, height);
    repaint();
}

int Prg_Copy::scrollMaximumFor (int count)
{
    // 600 shows every row up to 30; the last rows of longer programs need more.
    return juce::jmax (600, LayerSumSm::rowStep * count - listHeight);
}

juce::String Prg_Copy::titleText() const
{
    // If the channel has no edit buffer, the name is empty. With targetLayer 2 the title reads
    // "Copy to  Layer 3 From:", because layers are shown from 1.
    const auto* target = juce::isPositiveAndBelow (channel, model->store.programEdits.size())
                             ? model->store.programEdits[channel] : nullptr;
    const auto programName = target != nullptr ? target->getName().trim() : juce::String();
    return "Copy to " + programName + " Layer " + juce::String (targetLayer + 1) + " From:";
}

juce::String Prg_Copy::headerText() const
{
    // Before any valid row is chosen, the name is empty. For example, a chosenLayer of -1 yields
    // "<source>: layer 0: ".
    const auto chosen = layerList->chosenLayer;
    const auto name = juce::isPositiveAndBelow (chosen, layerList->rows.size()) ? layerList->rows[chosen]->layerName
                                                                                : juce::String();
    return sourceName + ": layer " + juce::String (chosen + 1) + ": " + name;
}

//==============================================================================
void Prg_Copy::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The source decides the action: grid events pick a program, the scroll bar moves the rows,
    // and a layer-list change copies the chosen layer.
    if (source == grid.get())
        takeGridEvents();
    else if (source == scrollBar.get())
        layerList->placeRows (scrollBar->value);
    else if (source == layerList.get())
        copyChosenLayer();
}

void Prg_Copy::takeGridEvents()
{
    // Takes a copy and empties the queue before handling it, so each word is handled exactly once.
    const auto words = grid->events;
    grid->events.clearQuick();

    for (auto word : words)
    {
        // Each event word carries its type in the top 16 bits and a program id in the low 16 bits.
        // The id is read as signed, so 0xffff becomes -1.
        const auto type = (int) (word >> 48);

        if (type == OrbGridCore::highlightedEvent || type == OrbGridCore::chosenEvent)
            pickSource ((int) (juce::int16) (word & 0xffff));
    }
}

void Prg_Copy::pickSource (int id)
{
    // The list is revealed even when the picked record then proves too short to load.
    if (! layerListShown)
    {
        layerList->setVisible (true);
        header->setVisible (true);
        layerListShown = true;
        repaint();
    }

    const auto& bank = model->store.programBank->bank;

    // A record too short to be a program keeps the source picked before.
    if (bank.getRecordLength (id) < shortestStoredRecord)
        return;

    // The record is kept both as the scratch program (for copying) and raw (for the row display).
    const auto record = bank.copyRecord (id);
    sourceProgram->setData (record);
    sourceId = id;
    showSourceLayers (record);
}

void Prg_Copy::showSourceLayers (const juce::MemoryBlock& record)
{
    // Records under 50 bytes count as having no layers. The count is capped at the number of rows
    // the list owns.
    const auto byte60 = record.getSize() < (size_t) shortestWithLayerCount ? 0 : RawBytes::u8 (record, layerCountByte);
    const auto count = juce::jmin (byte60, LayerSumSm::rowCount);

    // The scroll bar shows only for 16 or more layers. For example, 20 layers give a range of
    // scrollMaximumFor(min(20, rowCount)) with the rows back at the top.
    if (record.getSize() <= (size_t) layerCountByte || byte60 < rowsWithoutScrolling)
        scrollBar->setVisible (false);
    else
    {
        scrollBar->maximum = scrollMaximumFor (count);
        scrollBar->value = 0;
        layerList->placeRows (0);
        scrollBar->setVisible (true);
    }

    layerList->loaded = true;
    layerList->layerCount = count;

    // Every row is visited, so rows left over from a longer program are hidden.
    for (int i = 0; i < LayerSumSm::rowCount; ++i)
    {
        auto* row = layerList->rows[i];
        row->setVisible (i < count);

        if (i < count)
            row->loadFromRecord (record);
    }

    layerList->repaint();
    sourceName = sourceProgram->getName().trim();
    header->setText (headerText(), juce::dontSendNotification);
}

void Prg_Copy::copyChosenLayer()
{
    // The header is refreshed first, so a copy that is then refused still shows the current
    // choice.
    header->setText (headerText(), juce::dontSendNotification);
    const auto chosen = layerList->chosenLayer;

    // Nothing is copied until a valid source is picked and the chosen row names one of its layers.
    if (sourceId < 0 || chosen < 0 || chosen >= sourceProgram->layers.size())
        return;

    const auto block = sourceProgram->layers[chosen]->layerData;

    if (block.isEmpty())
        return;

    // The local edit buffer is updated before the message goes out, so the screen and the
    // instrument receive the same bytes.
    if (auto* buffer = model->store.programEdits[channel])
        buffer->setLayerData (block, targetLayer);

    juce::MemoryBlock message;
    buildObjectMessage (0, programMessageType, channel, layerSelector, targetLayer, block, 1, message);
    model->sendSysEx (message);

    header->setText (headerText() + " - Copied.", juce::dontSendNotification);
}

void Prg_Copy::buttonClicked (OrbBut*, int buttonId)
{
    if (buttonId == exitId || buttonId == cancelId)
    {
        // Uses the same layout the grid's event words use: the type goes in the top 16 bits and
        // the low bits stay zero.
        events.add ((EventCode) closedEvent << 48);
        sendChangeMessage();
    }
}

//==============================================================================
void Prg_Copy::paint (juce::Graphics& g)
{
    // Painting depends on this flag, which only show() sets, not on the component's own
    // visibility.
    if (! visible)
        return;

    g.fillAll (juce::Colour (0xff191919));
    auto& skin = model->feelAndLook;
    skin.drawFrame (g, gridBounds.getX(), gridBounds.getY(), gridBounds.getWidth(), gridBounds.getHeight());

    // The list's frame is drawn 4 pixels outside it, and only once a program has been picked.
    if (layerListShown)
    {
        const auto around = layerList->getBounds().expanded (4);
        skin.drawFrame (g, around.getX(), around.getY(), around.getWidth(), around.getHeight());
    }

    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    // Names the program that takes the layer, in a box deep enough for descenders.
    g.drawText (titleText(), titleArea, juce::Justification::centredLeft, false);
}
