/*
 * Opens and closes the MIDI port page and the transfer dialog, both laid over the main component
 * below the app bar. Each show creates the page, adds this component as its listener and raises it
 * in front. Each close hides the page, deletes it and clears its pointer. The shown flags set here
 * are what handleAppBarCommand and changeListenerCallback test before they act.
 */
#include "app/MainComp.h"

#include "link/MIDI_Setup.h"
#include "link/RecTrn.h"
#include "model/MidiCntrState.h"

// Both pages are built on every show and deleted on every close.

void MainComp::openMidiSetup (bool show)
{
    if (! show)
    {
        midiSetupShown = false;
        // Every close saves the ports file and reports a failed save, even when no page exists.
        reportFailedSave (MidiCntrState::getPortsFile(), model.syncPortsFile (1));

        if (midiSetup != nullptr)
        {
            midiSetup->setVisible (false);
            delete midiSetup;
            midiSetup = nullptr;
        }

        return;
    }

    // One page at a time: a second one would stay hidden behind the first.
    if (midiSetup != nullptr)
    {
        midiSetupShown = true;
        return;
    }

    midiSetupShown = true;
    midiSetup = new MIDI_Setup();
    addChildComponent (midiSetup);
    midiSetup->addListener (this);

    refreshMidiSetupPorts();

    // Turning always-on-top off and on again brings the page in front of other always-on-top
    // siblings such as the keyboard.
    midiSetup->setAlwaysOnTop (false);
    midiSetup->setAlwaysOnTop (true);

    midiSetup->statusLabel.setBounds (214, 130, 600, 40);
    midiSetup->okButton->setBounds (684, 480, 100, 36);
    midiSetup->pollButton->setBounds (534, 480, 100, 36);
    midiSetup->receiveButton->setBounds (234, 480, 140, 36);
    midiSetup->transmitButton->setBounds (394, 480, 140, 36);
    midiSetup->pollButton->setVisible (false);

    // The page reaches below the main component by the bar's height.
    midiSetup->setBounds (0, barHeight, getWidth(), getHeight());
    midiSetup->setVisible (true);

    model.sendIdentityRequest();
}

void MainComp::openTransferDialog (bool show, int mode)
{
    if (! show)
    {
        // The dialog is deleted only while the flag says it is shown; the flag is cleared either
        // way.
        if (transferDialogShown && transferDialog != nullptr)
        {
            transferDialog->setVisible (false);
            delete transferDialog;
            transferDialog = nullptr;
        }

        transferDialogShown = false;
        return;
    }

    // A second show while the dialog is open keeps the existing dialog and its first mode.
    if (transferDialogShown)
        return;

    transferDialog = new RecTrn (&model);
    addChildComponent (transferDialog);
    transferDialog->addChangeListener (this);
    transferDialog->setAlwaysOnTop (false);
    transferDialog->setAlwaysOnTop (true);
    // When opened from the port page, this is the action that opened it, 2012 or 2013.
    transferDialog->mode = mode;
    transferDialog->setBounds (0, barHeight, getWidth(), getHeight());
    transferDialog->setVisible (true);
    transferDialogShown = true;
}
