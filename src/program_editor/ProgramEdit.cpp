/*
 * Builds and runs the program page for non-organ programs. The constructor creates the Common and
 * FX bands, the layer list, the command buttons, the display and the description line, and
 * subscribes to all 16 channel edit buffers. showForChannel opens the page and asks the instrument
 * for data. Each buffer broadcast then feeds handleBufferCodes, which reloads parts for the page's
 * channel only. Child value-entry requests funnel through takeRequest into the page's own queue,
 * which the owner reads after a change message.
 */
#include "program_editor/ProgramEdit.h"

#include "app/ZephynAudioProcessor.h"
#include "link/RequestBuilders.h"
#include "model/ProgramCategoryNames.h"
#include "model/RawBytes.h"
#include "program_editor/ButtonLayerClass.h"
#include "program_editor/LayerSumCont.h"
#include "program_editor/Pad_Edit.h"
#include "program_editor/ProgComm_CommonCont.h"
#include "program_editor/ProgComm_FXCont.h"
#include "program_editor/ProgramPageParts.h"
#include "program_editor/ValueEntryEvents.h"
#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "program_editor/InfoDescClass.h"
#include "widgets/LCD_Comp.h"
#include "widgets/OrbBut.h"

namespace
{
    // Change code for both bands at once; codes below the layer count name single layers and
    // reload everything.
    constexpr juce::uint16 bandsChanged = 32;   // the program's common and FX bytes
    // The display's design position; resized places it 10 px left of lcdX relative to the band
    // edge.
    constexpr int lcdX = 40, lcdY = 4;
}

ProgramEdit::ProgramEdit (ZephynAudioProcessor* processorToUse)
    : processor (processorToUse)
{
    auto& model = processor->model;
    setOpaque (true);

    commonSection = new ProgComm_CommonCont (&model);
    addAndMakeVisible (commonSection);
    commonSection->addChangeListener (this);

    fxSection = new ProgComm_FXCont (&model);
    addAndMakeVisible (fxSection);
    fxSection->addChangeListener (this);

    layerList = new LayerSumCont (&model);
    addAndMakeVisible (layerList);
    layerList->addChangeListener (this);

    // In button positions: EXIT first, then the five commands.
    const auto commands = ProgramPageParts::addCommandButtons (*this,
                                                               { { "EXIT", exitId },
                                                                 { "INFO", infoId },
                                                                 { "ARP", arpId },
                                                                 { "WRITE", writeId },
                                                                 { "IMPORT LAYER", importLayerId },
                                                                 { "PADS", padsId } },
                                                               exitId, *this);

    // The page takes ownership here; the destructor clears this array before deleteAllChildren, so
    // each button is deleted once.
    for (auto* b : commands)
        buttons.add (b);

    lcd = ProgramPageParts::addDisplay (*this, lcdX, lcdY);
    ProgramPageParts::listenToChannelBuffers (model, *this, bufferCursors);
    infoPanel = ProgramPageParts::addDescriptionLine (*this, model);
}

ProgramEdit::~ProgramEdit()
{
    // Unsubscribes first so no buffer can call back into a page whose children are being deleted.
    ProgramPageParts::stopListeningToChannelBuffers (processor->model, *this);

    buttons.clear();
    deleteAllChildren();
}

//==============================================================================
void ProgramEdit::showForChannel (int channelToShow, const juce::Array<int>& bounds)
{
    auto& model = processor->model;

    // The channel is checked before indexing programEdits, so an out-of-range value never reaches
    // the array.
    if (! juce::isPositiveAndBelow (channelToShow, NV3Class::channelCount)
        || ProgramPageParts::isOrganProgram (model.store.programEdits[channelToShow]->data))
        return;

    channel = channelToShow;
    shown = true;
    // Clearing the flag first turns the second call into a real change, which is the only kind the
    // component acts on.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);

    // Remembers the screen that was showing before this page takes over the screen id.
    model.previousScreenId = model.screenId;
    model.screenId = screenId;

    setVisible (true);
    // Runs after channel is set, since reloadChannel ignores any other channel.
    reloadChannel (channel);
    setBounds (bounds[0], bounds[1], bounds[2], bounds[3]);

    // The data request goes out after the parts hold the buffer's current contents; its answer
    // arrives later as buffer codes.
    model.sendSysEx (makeProgramEditDataRequest (channel));
    repaint();
}

void ProgramEdit::reloadChannel (int channelToLoad)
{
    // Buffer broadcasts for other channels can reach here, so they are dropped.
    if (channelToLoad != channel)
        return;

    auto& model = processor->model;
    auto& edit = *model.store.programEdits[channel];
    const auto& program = edit.data;

    // Byte 31 and byte 30 go to the display as numbers; byte 30 also selects the category name.
    // The channel label is 1-based, so channel 0 shows "Ch. 1".
    lcd->setContent (model.channelPrograms[channel], RawBytes::s8 (program, 31), RawBytes::s8 (program, 30),
                     edit.getName(), getProgramCategoryName (RawBytes::s8 (program, 30)),
                     "Ch. " + juce::String (channel + 1), ProgramPageParts::isOrganProgram (program) ? "TW7" : "Lyra");

    layerList->loadChannel (channel);
    fxSection->loadChannel (channel);
    commonSection->loadChannel (channel);

    // Every reload sends this request, including each reload triggered by a layer code.
    model.sendSysEx (makeProgramEditRequest (channel));

    // The line waits for this channel's description and shows the placeholder until an info code
    // delivers it through setProgramInfoData.
    infoPanel->awaitedId = channel;
    infoPanel->text = "Program Description";
    infoPanel->repaint();
}

//==============================================================================
void ProgramEdit::placeButton (int position, int x)
{
    buttons[position]->setArea (x, 2, 100, 36);
}

void ProgramEdit::resized()
{
    // With a width of 1200, left is (1200 - 944) / 2 = 128. With a width of 900 the centred value
    // would be -22, so left becomes 20.
    const auto left = leftFor (getWidth());

    commonSection->setBounds (left, 58, ProgramBand::width, ProgramBand::height);
    fxSection->setBounds (left, 174, ProgramBand::width, ProgramBand::height);
    layerList->setBounds (left, 290, LayerSumCont::width, LayerSumCont::height);
    lcd->setBounds (left + lcdX - 10, lcdY, (int) (LCD_Comp::smallWidth * lcd->scale),
                    (int) (LCD_Comp::smallHeight * lcd->scale));

    // Positions 1-5 sit 115 px apart from left + 365; PADS lands at left + 825 and its 100 px
    // reach left + 925, inside the 944 px bands.
    for (int i = infoPosition; i <= padsPosition; ++i)
        placeButton (i, left + 365 + 115 * (i - 1));

    infoPanel->setBounds (left + 280, 37, 604, 20);

    // EXIT stays in front of everything, the panels opened later included.
    ProgramPageParts::placeExitInFront (*buttons[exitPosition], getWidth(), getHeight());
}

void ProgramEdit::paint (juce::Graphics& g)
{
    // Until showForChannel has run once, nothing is drawn.
    if (! shown)
        return;

    g.fillAll (juce::Colour (0xff191919));

    for (auto* b : buttons)
        b->drawShadow (g, 0, 0);
}

//==============================================================================
void ProgramEdit::takeRequest (juce::Array<EventCode>& childQueue, TesCont* askingControl)
{
    // A type of 0 means the child's queue held nothing to forward.
    const auto type = ValueEntryEvents::forwardFirstRequest (childQueue, events);

    // Only a list request records the asking control; other types leave the previous one in place.
    if (type == ValueEntryEvents::listRequest)
        requestingControl = askingControl;

    if (type != 0)
        sendChangeMessage();
}

void ProgramEdit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == fxSection)
        return takeRequest (fxSection->events, fxSection->control (fxSection->requestingControl));

    if (source == commonSection)
        return takeRequest (commonSection->events, commonSection->control (commonSection->requestingControl));

    // The layer list reports a row and a control within it, so both indices pick the asking
    // control.
    if (source == layerList)
        return takeRequest (layerList->events,
                            layerList->row (layerList->requestingRow)->control (layerList->requestingControl));

    const auto& edits = processor->model.store.programEdits;

    // Each channel's edit buffer broadcasts on its own; the matching index is the buffer's
    // channel.
    for (int c = 0; c < edits.size(); ++c)
        if (source == edits[c])
            return handleBufferCodes (c);

    if (arpEditor != nullptr && source == &arpEditor->getPanel())
    {
        auto& panel = arpEditor->getPanel();
        return takeRequest (panel.forwardedEvents, panel.getControl (panel.clickedIndex));
    }

    // A source matching none of these branches is ignored.
    if (padPanel != nullptr && source == padPanel)
        return takeRequest (padPanel->events, padPanel->controlAt (padPanel->requestingPosition));
}

void ProgramEdit::handleBufferCodes (int bufferChannel)
{
    auto& edit = *processor->model.store.programEdits[bufferChannel];

    // Every buffer's cursor moves on, so a channel shown later starts from its new codes only.
    const auto codes = edit.changedParts.takeSince (bufferCursors[bufferChannel]);

    // Codes of other channels were still consumed above, so they are not replayed when that
    // channel is shown later.
    if (bufferChannel != channel)
        return;

    for (auto code : codes)
    {
        // A single layer change reloads the whole page, bands included, and sends a fresh edit
        // request.
        if (code < ObjProgramEditClass::layerCount)
            reloadChannel (channel);
        else if (code == bandsChanged)
        {
            fxSection->loadChannel (channel);
            commonSection->loadChannel (channel);
        }
        else if (code == ObjProgramEditClass::infoChanged)
            infoPanel->setProgramInfoData (edit.infoData);
        else if (code == ObjProgramEditClass::arpChanged && arpEditor != nullptr)
            arpEditor->getPanel().loadArpData (edit.arpData);
        else if (code == ObjProgramEditClass::padsChanged && padPanel != nullptr)
            refreshPadPanel();
    }
}

void ProgramEdit::refreshPadPanel()
{
    // The panel shows the page's channel: the keyboard's channel may differ meanwhile.
    padPanel->loadChannel (channel);
}
