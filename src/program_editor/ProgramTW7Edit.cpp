/*
 * Builds and runs the program page for tone-wheel organ programs. It holds the FX band, the
 * drawbar panel, four command buttons, the display and the description line, with an arpeggiator
 * editor opened on demand. showForChannel accepts only organ programs, loads the parts and asks
 * the instrument for data. Edit-buffer broadcasts for the page's channel reload the FX band,
 * description or arpeggiator panel. One value-entry request from the FX band or the arpeggiator
 * panel reaches the owner's queue at a time.
 */
#include "program_editor/ProgramTW7Edit.h"
#include "program_editor/ChannelProgramNumber.h"

#include "app/ZephynAudioProcessor.h"
#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "link/RequestBuilders.h"
#include "model/ProgramCategoryNames.h"
#include "model/RawBytes.h"
#include "program_editor/B3drawers.h"
#include "program_editor/InfoDescClass.h"
#include "program_editor/ProgComm_FXCont.h"
#include "program_editor/ProgramBand.h"
#include "program_editor/ProgramPageParts.h"
#include "program_editor/ValueEntryEvents.h"
#include "widgets/LCD_Comp.h"
#include "widgets/OrbBut.h"

namespace
{
    constexpr int programParameterNumber = 11;
    // Change code that reloads the FX band; layer codes below it are ignored on this page.
    constexpr juce::uint16 fxBandChanged = 32;
    constexpr int lcdX = 40, lcdY = 2;

    // The first type-19 word of the queue, else its first type-18 word, or -1.
    int preferredRequest (const juce::Array<EventCode>& queue)
    {
        // Queue [18, 7, 19] gives 2 because list requests are searched first; queue [18] gives 0,
        // and an empty queue gives -1.
        for (int type : {ValueEntryEvents::listRequest, ValueEntryEvents::entryRequest})
            for (int i = 0; i < queue.size(); ++i)
                if (ValueEntryEvents::typeOf (queue.getUnchecked (i)) == type)
                    return i;

        return -1;
    }
} // namespace

ProgramTW7Edit::ProgramTW7Edit (ZephynAudioProcessor* processorToUse)
    : processor (processorToUse)
{
    auto& model = processor->model;
    setOpaque (true);

    fxSection = new ProgComm_FXCont (&model);
    addAndMakeVisible (fxSection);
    fxSection->addChangeListener (this);

    drawbars = new B3drawers (processor);
    addAndMakeVisible (drawbars);
    drawbars->addChangeListener (this);

    // In button positions: EXIT first.
    buttons = ProgramPageParts::addCommandButtons (
        *this, {{"EXIT", exitId}, {"INFO", infoId}, {"ARP", arpId}, {"WRITE", writeId}}, exitId, *this);

    lcd = ProgramPageParts::addDisplay (*this, lcdX, lcdY);
    ProgramPageParts::listenToChannelBuffers (model, *this, bufferCursors);
    infoPanel = ProgramPageParts::addDescriptionLine (*this, model);
}

ProgramTW7Edit::~ProgramTW7Edit()
{
    ProgramPageParts::stopListeningToChannelBuffers (processor->model, *this);

    // Deleting the editor first also removes it from the children, so deleteAllChildren does not
    // reach it again.
    delete arpEditor;
    arpEditor = nullptr;
    buttons.clear();
    deleteAllChildren();
}

//==============================================================================
void ProgramTW7Edit::showForChannel (int channelToShow, const juce::Array<int>& bounds)
{
    auto& model = processor->model;

    // The reverse of the plain page's check: here only organ programs open the page.
    if (!juce::isPositiveAndBelow (channelToShow, NV3Class::channelCount) ||
        !ProgramPageParts::isOrganProgram (model.store.programEdits[channelToShow]->data))
        return;

    channel = channelToShow;
    // With bounds { 0, 0, W, H } the x is (W - designWidth) / 2; fewer than three elements gives
    // -designWidth / 2.
    layoutArea.setX (bounds.size() > 2 ? (bounds[2] - designWidth) / 2 : -designWidth / 2);
    shown = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    model.previousScreenId = model.screenId;
    model.screenId = screenId;
    setVisible (true);

    // The display reads the buffer's current bytes, so it shows whatever the buffer held before
    // the requests below are answered.
    showDisplay();
    fxSection->loadChannel (channel);
    // The drawbars are bound to the channel before their entries are loaded from that channel's
    // buffer.
    drawbars->bindToChannel (channel);
    drawbars->loadEntries (*model.store.programEdits[channel]);

    model.sendSysEx (makeProgramEditRequest (channel));

    infoPanel->awaitedId = channel;
    infoPanel->text = "Program Description";
    infoPanel->repaint();

    // Bounds are applied after the parts are loaded, so the resulting resized call lays out parts
    // that already hold data.
    setBounds (bounds[0], bounds[1], bounds[2], bounds[3]);
    model.sendSysEx (makeProgramEditDataRequest (channel));
    repaint();
}

void ProgramTW7Edit::showDisplay()
{
    const auto& edit = *processor->model.store.programEdits[channel];
    const auto& program = edit.data;
    const auto mainCategory = RawBytes::s8 (program, 30);

    // The program number comes from the parameter table. Byte 30 is passed both as a number and as
    // the category name source, and byte 31 follows it as a number.
    lcd->setContent (channelProgramNumber (processor->model.parameterTable, channel), mainCategory,
                     RawBytes::s8 (program, 31), edit.getName(), getProgramCategoryName (mainCategory),
                     "Ch. " + juce::String (channel + 1), "TW7");
}

//==============================================================================
void ProgramTW7Edit::resized()
{
    const auto width = getWidth();
    // With a width of 1000 left is 28; below 984 it stays 20. The bands then sit 10 px left of it.
    const auto left = juce::jmax (20, (width - ProgramBand::width) / 2);

    lcd->setBounds (lcdX + left - 10, lcdY + 4, (int) (LCD_Comp::smallWidth * lcd->scale),
                    (int) (LCD_Comp::smallHeight * lcd->scale));
    fxSection->setBounds (left - 10, 58, ProgramBand::width, ProgramBand::height);
    drawbars->setBounds (left - 10, 180, B3drawers::panelWidth, B3drawers::panelHeight);

    // Positions 1-3 are 95 px apart from left + 345, each 80 wide: INFO at +345, ARP at +440,
    // WRITE at +535.
    for (int i = infoPosition; i <= writePosition; ++i)
        buttons[i]->setArea (left + 345 + 95 * (i - 1), 4, 80, 36);

    infoPanel->setBounds (left + 280, 37, 604, 20);

    // EXIT stays in front of everything, the arpeggiator editor included.
    ProgramPageParts::placeExitInFront (*buttons[exitPosition], width, getHeight());
}

void ProgramTW7Edit::paint (juce::Graphics& g)
{
    if (!shown)
        return;

    g.fillAll (juce::Colour (0xff191919));

    for (auto* b : buttons)
        b->drawShadow (g, 0, 0);
}

//==============================================================================
void ProgramTW7Edit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The FX band goes through takeSectionRequest, which prefers list requests over entry
    // requests.
    if (source == fxSection)
        return takeSectionRequest();

    const auto& edits = processor->model.store.programEdits;

    for (int c = 0; c < edits.size(); ++c)
        if (source == edits[c])
            return handleBufferCodes (c);

    if (arpEditor != nullptr && source == &arpEditor->getPanel())
    {
        auto& panel = arpEditor->getPanel();
        // This is the same forwarding the plain page uses, written inline because it handles only
        // this one panel.
        const auto type = ValueEntryEvents::forwardFirstRequest (panel.forwardedEvents, events);

        if (type == ValueEntryEvents::listRequest)
            requestingControl = panel.getControl (panel.clickedIndex);

        // A type of 0 means the panel's queue held nothing to forward, so the owner is not
        // notified.
        if (type != 0)
            sendChangeMessage();
    }
}

// A type-19 request wins over a type-18 one; the rest of the queue goes.
void ProgramTW7Edit::takeSectionRequest()
{
    auto& queue = fxSection->events;
    // -1 when the queue holds neither a list nor an entry request.
    const auto first = preferredRequest (queue);

    if (first >= 0)
    {
        const auto word = queue.getUnchecked (first);
        events.add (word);

        // Only a list request records the FX band's asking control; an entry request keeps the
        // previous one.
        if (ValueEntryEvents::typeOf (word) == ValueEntryEvents::listRequest)
            requestingControl = fxSection->control (fxSection->requestingControl);
    }

    // The whole queue is cleared even when nothing was forwarded, so leftover words never pile up.
    queue.clearQuick();

    // The owner hears only of a forwarded request.
    if (first >= 0)
        sendChangeMessage();
}

void ProgramTW7Edit::handleBufferCodes (int bufferChannel)
{
    auto& edit = *processor->model.store.programEdits[bufferChannel];

    // Every buffer's cursor moves on, so a channel shown later starts from its new codes only.
    const auto codes = edit.changedParts.takeSince (bufferCursors[bufferChannel]);

    // Codes of other channels are consumed above but never applied here.
    if (bufferChannel != channel)
        return;

    // Layer codes mean nothing here: the organ has no layer rows.
    for (auto code : codes)
    {
        if (code == ObjProgramEditClass::infoChanged)
            infoPanel->setProgramInfoData (edit.infoData);
        else if (code == fxBandChanged)
            fxSection->loadChannel (channel);
        else if (code == ObjProgramEditClass::arpChanged && arpEditor != nullptr)
            arpEditor->getPanel().loadArpData (edit.arpData);
    }
}

//==============================================================================
void ProgramTW7Edit::buttonClicked (OrbBut* button, int buttonId)
{
    // Only the arpeggiator panel's EXIT can arrive from outside the page's buttons.
    if (!buttons.contains (button))
    {
        if (arpEditor != nullptr && button == arpEditor->getPanel().getExitButton())
            closeArpeggiatorEditor();

        return;
    }

    switch (buttonId)
    {
        case exitId:
            // The words carry auxiliary 0; this page has no layer import.
            postWord (closeWord);
            break;
        case infoId:
            postWord (infoWord);
            break;
        case writeId:
            postWord (writeWord);
            break;
        case arpId:
            openArpeggiatorEditor();
            break;
        default:
            break;
    }
}

void ProgramTW7Edit::postWord (int type)
{
    // The program number comes from the parameter table rather than from the program bytes.
    events.add (makeEventCode (type, 0, programParameterNumber, channel,
                               channelProgramNumber (processor->model.parameterTable, channel)));
    sendChangeMessage();
}

void ProgramTW7Edit::openArpeggiatorEditor()
{
    ProgramPageParts::openArpeggiatorEditor (*this, arpEditor, processor->model, channel, *this, *this,
                                             *buttons[exitPosition]);
}

void ProgramTW7Edit::closeArpeggiatorEditor()
{
    delete arpEditor;
    arpEditor = nullptr;
    // With the arpeggiator editor as the only panel, closing it always brings EXIT back.
    buttons[exitPosition]->setVisible (true);
}
