#include "app/MainComp.h"

#include "app/ZephynAudioProcessor.h"
#include "model/MidiCntrState.h"
#include "pickers/OrbGrid_Prg.h"
#include "pickers/StpSelClass.h"
#include "pickers/iPrgSelClass.h"
#include "program_editor/Prg_Copy.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramTW7Edit.h"
#include "program_editor/WriteSnd.h"

namespace
{
    int typeOf (EventCode e) { return (int) (e >> 48); }
}

// Both dialogs are built for each opening and deleted from their own change
// message: the main component is their only listener, so nothing touches a
// dialog after its deletion.

void MainComp::openWriteDialog (bool show, int kind, int channel, int id, int mode)
{
    if (! show)
    {
        writeDialogShown = false;

        if (writeDialog == nullptr)
            return;

        const auto writtenKind = writeDialog->kind;
        delete writeDialog;
        writeDialog = nullptr;
        showWrittenObject (writtenKind, id);
        return;
    }

    if (kind != WriteSnd::programKind && kind != WriteSnd::setupKind)
        return;

    writeDialogShown = true;

    if (writeDialog == nullptr)
    {
        writeDialog = new WriteSnd (&model, kind, channel, id, mode);
        addChildComponent (writeDialog);
        writeDialog->addChangeListener (this);
    }

    writeDialog->show (getWidth(), getHeight(), mode);
}

void MainComp::handleWriteDialogReport()
{
    const auto words = writeDialog->events;
    writeDialog->events.clearQuick();

    for (auto e : words)
    {
        if (typeOf (e) == WriteSnd::writtenEvent)
        {
            openWriteDialog (false, (int) ((e >> 20) & 0xfff), 0, (int) (e & 0xffff), 0);
            return;
        }

        if (typeOf (e) == WriteSnd::cancelledEvent)
        {
            writeDialogShown = false;
            delete writeDialog;
            writeDialog = nullptr;
            return;
        }
    }
}

// After a write the list of its kind shows the written object in the user
// range: the setup list over the setup editor, the program list over the
// program editors.
void MainComp::showWrittenObject (int kind, int id)
{
    if (kind == WriteSnd::setupKind)
    {
        if (setupEditor != nullptr)
            openSetupEditor (false, 0);

        zephynProcessor->setDeviceMode (2);

        if (setupList != nullptr)
        {
            auto& userButton = setupList->getRangeButton (1);
            setupList->buttonClicked (&userButton, userButton.getButtonId());
            setupList->getGrid().selectByValue (id, true);
            setupList->buttonClicked (&userButton, userButton.getButtonId());
        }
    }
    else if (kind == WriteSnd::programKind)
    {
        if (programEditor != nullptr || organEditor != nullptr)
            openProgramEditor (false, 0);

        if (programList != nullptr && programList->getCategoryButtons().size() >= 2)
        {
            auto* userButton = programList->getCategoryButtons()[1];
            programList->buttonClicked (userButton, userButton->getButtonId());
            programList->getGrid().selectByValue (id, true);
            programList->buttonClicked (userButton, userButton->getButtonId());
        }
    }
}

void MainComp::openLayerCopyDialog (bool show, int channel, int targetLayer, int mode)
{
    if (! show)
    {
        delete layerCopyDialog;
        layerCopyDialog = nullptr;

        if (programEditor != nullptr)
        {
            programEditorShown = true;
            programEditor->showForChannel (programEditor->channel,
                                           {0, barHeight, getWidth(), getHeight() - barHeight});
        }

        return;
    }

    if (layerCopyDialog != nullptr)
        return;

    // The dialog takes the editor's place: the editor waits parked, and the
    // dialog goes in front of the pages kept on top, or it would open behind
    // them and outlive the editor with its EXIT out of reach.
    parkProgramEditors();

    layerCopyDialog = new Prg_Copy (&model, channel, targetLayer, mode);
    addChildComponent (layerCopyDialog);
    layerCopyDialog->addChangeListener (this);
    layerCopyDialog->setAlwaysOnTop (false);
    layerCopyDialog->setAlwaysOnTop (true);
    layerCopyDialog->show (getWidth());
}

void MainComp::handleLayerCopyReport()
{
    const auto words = layerCopyDialog->events;
    layerCopyDialog->events.clearQuick();

    for (auto e : words)
    {
        if (typeOf (e) == Prg_Copy::closedEvent)
        {
            openLayerCopyDialog (false, layerCopyDialog->channel, 0);
            return;
        }
    }
}
