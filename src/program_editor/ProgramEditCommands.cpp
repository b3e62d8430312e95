/*
 * Handles the program page's commands. Page buttons either post an event word to the owner or open
 * a panel that covers the page. Buttons that are not the page's own belong to an open panel's EXIT
 * and close that panel. Each panel is created on first use, reused while it exists and deleted on
 * close. EXIT reappears only when no panel remains open.
 */
#include "program_editor/ProgramEdit.h"

#include "app/ZephynAudioProcessor.h"
#include "model/RawBytes.h"
#include "program_editor/Pad_Edit.h"
#include "program_editor/ProgramPageParts.h"
#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "widgets/OrbBut.h"
#include "widgets/PopupMenuLook.h"

namespace
{
    // The parameter number carried by every event word the page posts.
    constexpr int programParameterNumber = 11;
    // Offset of the layer count inside the program object.
    constexpr int layerCountByte = 60;
    constexpr int padSettingsSelector = 0x0b;

    // The request for a channel's pad settings, header placeholders first.
    juce::MemoryBlock makePadSettingsRequest (int channel)
    {
        const juce::uint8 bytes[] { 0, 0, 0, 0, 0x02, 0, 0, (juce::uint8) channel, padSettingsSelector, 0, 0, 0xf7 };
        return { bytes, sizeof (bytes) };
    }
}

void ProgramEdit::buttonClicked (OrbBut* button, int buttonId)
{
    // Anything not in the page's own array can only be a panel's EXIT, since panels register the
    // page only for that button.
    if (! buttons.contains (button))
    {
        // A panel's own EXIT: the panel goes at once, its button with it.
        if (arpEditor != nullptr && button == arpEditor->getPanel().getExitButton())
            closeArpeggiatorEditor();
        else if (padPanel != nullptr && button == padPanel->exitButton)
            closePadPanel();

        return;
    }

    switch (buttonId)
    {
        case exitId:        postWord (closeWord, 0); break;
        case infoId:        postWord (infoWord, 0); break;
        case writeId:       postWord (writeWord, 0); break;
        case importLayerId: offerLayerImport(); break;
        case arpId:         openArpeggiatorEditor(); break;
        case padsId:        openPadPanel(); break;
        default:            break;
    }
}

int ProgramEdit::programNumberOfChannel() const
{
    const auto& values = processor->model.parameterTable.value;
    const auto row = ParameterTable::channelParameterRow (channel, ParameterTable::programParameter);
    // A missing row or any value below 2 counts as program 1: 0 gives 1, 5 gives 5.
    const auto number = values.contains (row) ? values[row] : 1;
    return number < 2 ? 1 : number;
}

void ProgramEdit::postWord (int type, int auxiliary)
{
    // The owner reads the word from events after the change message; the page never removes words
    // itself.
    events.add (makeEventCode (type, auxiliary, programParameterNumber, channel, programNumberOfChannel()));
    sendChangeMessage();
}

void ProgramEdit::offerLayerImport()
{
    const auto& program = processor->model.store.programEdits[channel]->data;
    // A program too short to hold byte 60, or a negative count there, offers no layers.
    const auto layers = (int) program.getSize() < layerCountByte + 1 ? 0 : juce::jmax (0, RawBytes::s8 (program, layerCountByte));

    if (layers == 0)
        return;

    juce::PopupMenu menu;

    // Item ids are 1-based so that 0 stays free for "nothing chosen".
    for (int k = 1; k <= layers; ++k)
        menu.addItem (k, "Copy to Layer " + juce::String (k));

    const auto chosen = showPopupMenu (menu, *this);

    // Choosing "Copy to Layer 2" has id 2 and posts auxiliary 1; any result below 1 posts nothing.
    if (chosen >= 1)
        postWord (importLayerWord, chosen - 1);
}

void ProgramEdit::openArpeggiatorEditor()
{
    ProgramPageParts::openArpeggiatorEditor (*this, arpEditor, processor->model, channel, *this, *this,
                                             *buttons[exitPosition]);
}

void ProgramEdit::openPadPanel()
{
    // Created once and then reused across openings until closePadPanel deletes it.
    if (padPanel == nullptr)
    {
        padPanel = new Pad_Edit (&processor->model);
        addChildComponent (padPanel);
        padPanel->exitButton->addListener (this);
        padPanel->addChangeListener (this);
    }

    // Covers the whole page and comes to the front each time it opens.
    padPanel->setBounds (0, 0, getWidth(), getHeight());
    padPanel->setVisible (true);
    padPanel->toFront (false);
    // The panel brings its own EXIT; the page's would lie over it and close the page.
    buttons[exitPosition]->setVisible (false);

    // Every opening asks the instrument for the channel's pad settings; the panel refreshes when
    // the pads code arrives.
    processor->model.sendSysEx (makePadSettingsRequest (channel));
}

void ProgramEdit::closeArpeggiatorEditor()
{
    // Deleting the component also removes it from the page's children; deleting a null pointer
    // does nothing, so closing twice is harmless.
    delete arpEditor;
    arpEditor = nullptr;
    giveExitBack();
}

void ProgramEdit::closePadPanel()
{
    delete padPanel;
    padPanel = nullptr;
    giveExitBack();
}

void ProgramEdit::closePanels()
{
    closeArpeggiatorEditor();
    closePadPanel();
}

void ProgramEdit::giveExitBack()
{
    // With both panels open, closing one keeps EXIT hidden until the other closes too.
    buttons[exitPosition]->setVisible (arpEditor == nullptr && padPanel == nullptr);
}
