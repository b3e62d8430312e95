#include "app/MainComp.h"

#include "app/ZephynAudioProcessor.h"
#include "model/MidiCntrState.h"
#include "program_editor/Prg_Copy.h"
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

        // The setup editor, the program editors and the program and setup
        // lists follow the written id here once the main component holds them.
        if (writtenKind == WriteSnd::setupKind)
            processor->setDeviceMode (2);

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

void MainComp::openLayerCopyDialog (bool show, int channel, int targetLayer, int mode)
{
    if (! show)
    {
        delete layerCopyDialog;
        layerCopyDialog = nullptr;
        // The program editor of the channel comes back here once the main
        // component holds it.
        return;
    }

    if (layerCopyDialog != nullptr)
        return;

    layerCopyDialog = new Prg_Copy (&model, channel, targetLayer, mode);
    addChildComponent (layerCopyDialog);
    layerCopyDialog->addChangeListener (this);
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
