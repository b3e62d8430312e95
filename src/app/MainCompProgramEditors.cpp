#include "app/MainComp.h"

#include "app/ZephynAudioProcessor.h"
#include "arp_editor/Edit_Arp.h"
#include "model/MidiCntrState.h"
#include "program_editor/FxEditClass.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramPageParts.h"
#include "program_editor/ProgramTW7Edit.h"
#include "program_editor/VinfoPclass.h"
#include "widgets/OrbBut.h"
#include "widgets/TesCont.h"

namespace
{
    int typeOf (EventCode e)
    {
        return (int) (e >> 48);
    }
    int auxOf (EventCode e)
    {
        return (int) ((e >> 32) & 0xffff);
    }
    int numberOf (EventCode e)
    {
        return (int) ((e >> 20) & 0xfff);
    }
    int channelOf (EventCode e)
    {
        return (int) ((e >> 16) & 0xf);
    }
    int valueOf (EventCode e)
    {
        return (int) (juce::int16) (e & 0xffff);
    }

    enum Word
    {
        closeWord = 13,
        tableWord = 16,
        valueEntryWord = 19,
        writeWord = 20,
        writeAsWord = 21,
        layerCopyWord = 22,
        layerImportWord = 23
    };

    // The FX chain boxes of the "Program FX" band: insert, AUX 1 and AUX 2.
    bool isFxChainField (int fieldCode)
    {
        return fieldCode == 84 || fieldCode == 96 || fieldCode == 108;
    }

    // Slot kind 0, 3 or 6 of an FX chain box.
    int fxSlotOf (int fieldCode)
    {
        return (fieldCode - 84) / 4;
    }

    // A closed editor page keeps everything but the panels it opened over
    // itself and waits off-screen with EXIT showing.
    template <typename Page> void parkEditorPage (Page& page)
    {
        page.closePanels();
        page.savedBounds = page.getBounds();
        page.shown = false;
        page.setVisible (false);
        page.setBounds (-4000, -3000, 50, 50);
    }

    template <typename Page> juce::Array<EventCode> takeWords (Page& page)
    {
        auto words = page.events;
        page.events.clearQuick();
        return words;
    }
} // namespace

//==============================================================================
// Closing an editor returns to the program list of the selected channel.
// Its flag is cleared first, so the page change does not close it again.
void MainComp::openProgramEditor (bool show, int channel)
{
    if (!show)
    {
        if (organEditorShown && organEditor != nullptr)
            closeEditorPage (*organEditor, organEditorShown);

        if (programEditorShown && programEditor != nullptr)
            closeEditorPage (*programEditor, programEditorShown);

        organEditorShown = programEditorShown = false;
        return;
    }

    if (!juce::isPositiveAndBelow (channel, NV3Class::channelCount))
        return;

    const juce::Array<int> area{0, barHeight, getWidth(), getHeight() - barHeight};
    parkProgramListWindow();

    if (ProgramPageParts::isOrganProgram (model.store.programEdits[channel]->data))
    {
        organEditorShown = true;

        if (organEditor == nullptr)
        {
            organEditor = new ProgramTW7Edit (zephynProcessor);
            addChildComponent (organEditor);
            organEditor->addChangeListener (this);
        }

        organEditor->showForChannel (channel, area);
        return;
    }

    programEditorShown = true;

    if (programEditor == nullptr)
    {
        programEditor = new ProgramEdit (zephynProcessor);
        addChildComponent (programEditor);
        programEditor->addChangeListener (this);
    }

    programEditor->showForChannel (channel, area);
}

template <typename Page> void MainComp::closeEditorPage (Page& page, bool& pageShown)
{
    parkEditorPage (page);
    pageShown = false;

    const int selectedChannel = model.keyboardChannel - 1;
    const int program = parameterValueOr (
        ParameterTable::channelParameterRow (selectedChannel, ParameterTable::programParameter), 1);
    closeCurrentPage();

    // An FX chain list opened from the editor shows the editor again as it
    // closes; the editor is leaving, so it goes back to its park.
    if (pageShown)
    {
        parkEditorPage (page);
        pageShown = false;
    }

    openProgramList (true, selectedChannel, program > 1 ? program : 1);
}

// The performance pages take the place of an open program editor, the
// organ editor first: each is parked and its flag cleared.
void MainComp::parkProgramEditors()
{
    if (organEditorShown && organEditor != nullptr)
    {
        parkEditorPage (*organEditor);
        organEditorShown = false;
    }

    if (programEditorShown && programEditor != nullptr)
    {
        parkEditorPage (*programEditor);
        programEditorShown = false;
    }
}

// The editors wait parked with their flags set: closing the list restores
// the one it came from through the previous screen id.
void MainComp::openFxChainListFromEditor (bool show, int slotKind, int channel, int id)
{
    if (programEditorShown && programEditor != nullptr && programEditor->shown)
        parkEditorPage (*programEditor);

    if (organEditorShown && organEditor != nullptr && organEditor->shown)
        parkEditorPage (*organEditor);

    openFxChainList (show, slotKind, channel, id);
}

void MainComp::openVirtualParameterTable (bool show, int channel)
{
    parameterTablePageShown = show;

    if (parameterTablePage == nullptr)
    {
        parameterTablePage = new VinfoPclass (&model);
        addChildComponent (parameterTablePage);
        parameterTablePage->addChangeListener (this);
    }

    if (show)
        parameterTablePage->showForChannel (channel, getWidth(), getHeight());
    else
        parameterTablePage->park();
}

void MainComp::openFxEditor (bool show, int number, int channel, int value)
{
    if (show && fxEditor == nullptr)
    {
        fxEditor = new FxEditClass (&model);
        addChildComponent (fxEditor);
        fxEditor->addChangeListener (this);
        fxEditor->channel = channel;
        fxEditor->number = number;
        fxEditor->value = value;
        fxEditor->setAlwaysOnTop (false);
        fxEditor->setAlwaysOnTop (true);
        fxEditor->shown = true;
        model.previousScreenId = model.screenId;
        model.screenId = FxEditClass::screenId;
        fxEditor->setVisible (true);
        fxEditor->setBounds (0, barHeight, getWidth(), getHeight() - barHeight);
    }
    else if (!show && fxEditorShown && fxEditor != nullptr)
    {
        fxEditor->shown = false;
        fxEditor->setVisible (false);
        fxEditor->setBounds (-3200, -3000, 50, 50);
        delete fxEditor;
        fxEditor = nullptr;
        fxEditorShown = false;
        restoreScreen (model.previousScreenId);
        return;
    }

    fxEditorShown = show;
}

//==============================================================================
bool MainComp::handleProgramEditorReports (juce::ChangeBroadcaster* source)
{
    if (fxEditorShown && fxEditor != nullptr && source == fxEditor)
    {
        handleFxEditorReport();
        return true;
    }

    if (programEditorShown && programEditor != nullptr && source == programEditor)
    {
        auto words = takeWords (*programEditor);
        handleEditorWords (words, programEditor->requestingControl);
        return true;
    }

    if (organEditorShown && organEditor != nullptr && source == organEditor)
    {
        auto words = takeWords (*organEditor);
        handleEditorWords (words, organEditor->requestingControl);
        return true;
    }

    if (parameterTablePageShown && parameterTablePage != nullptr && source == parameterTablePage)
    {
        handleParameterTableReport();
        return true;
    }

    return false;
}

// The words of either program editor page, in order.
void MainComp::handleEditorWords (juce::Array<EventCode>& words, TesCont* requestingControl)
{
    for (auto e : words)
    {
        switch (typeOf (e))
        {
            case closeWord:
                openProgramEditor (false, 0);
                break;

            case tableWord:
                openVirtualParameterTable (true, channelOf (e));
                break;

            case valueEntryWord:
                // An FX chain box opens the chain list instead of value
                // entry, and whatever was queued behind it is dropped.
                if (requestingControl != nullptr && isFxChainField (requestingControl->fieldCode))
                {
                    openFxChainListFromEditor (true, fxSlotOf (requestingControl->fieldCode),
                                               requestingControl->channel, requestingControl->getValue());
                    return;
                }

                showValueEntryPanel (requestingControl);
                break;

            case writeWord:
            case writeAsWord:
                openWriteDialog (true, numberOf (e), channelOf (e), valueOf (e), typeOf (e));
                break;

            case layerCopyWord:
            case layerImportWord:
                openLayerCopyDialog (true, channelOf (e), auxOf (e), typeOf (e) - layerCopyWord);
                break;

            default:
                break;
        }
    }
}

void MainComp::handleParameterTableReport()
{
    for (auto e : takeWords (*parameterTablePage))
    {
        const auto type = typeOf (e);

        if (type == valueEntryWord)
            showValueEntryPanel (parameterTablePage->entryControl);

        if (type == closeWord || type == writeWord || type == writeAsWord)
            openVirtualParameterTable (false, 0);

        if (type == writeWord || type == writeAsWord)
            openWriteDialog (true, numberOf (e), channelOf (e), valueOf (e), type);
    }
}

// A close shuts the current page, the FX edit page among it, and then the
// list of the word's slot.
void MainComp::handleFxEditorReport()
{
    for (auto e : takeWords (*fxEditor))
        if (typeOf (e) == FxEditClass::closeWord)
            openPanel (1171, false, numberOf (e), channelOf (e), valueOf (e));
}
