#include "app/MainComp.h"

#include "app/EventCodeFields.h"
#include "app/ZephynAudioProcessor.h"
#include "setup_editor/SetupEdit.h"

namespace
{
    enum SetupEditorWord
    {
        closeWord = 13,
        valueEntryWord = 19,
        writeWord = 20,
        writeAsWord = 21,
        zoneCopyWord = 22
    };
}

// The setup editor is opened from the setup list and closes back to it, in
// multi mode.
void MainComp::openSetupEditor (bool show, int setupNumber)
{
    setupEditorShown = show;

    if (setupEditor == nullptr)
    {
        setupEditor = new SetupEdit (&model);
        addChildComponent (setupEditor);
        setupEditor->addChangeListener (this);
    }

    if (show)
    {
        setupEditor->setAlwaysOnTop (false);
        setupEditor->setAlwaysOnTop (true);
        setupEditor->shown = true;
        setupEditor->showSetup (setupNumber, 0, barHeight, getWidth(), getHeight() - barHeight);
        return;
    }

    parkSetupEditor();

    // Without a setup list there is nothing to go back to.
    restoreScreen (123);
    zephynProcessor->setDeviceMode (2);
}

void MainComp::handleSetupEditorReport()
{
    const auto words = setupEditor->events;
    setupEditor->events.clearQuick();

    for (auto e : words)
    {
        const auto word = EventCodeFields::of (e);

        switch (word.type)
        {
            case closeWord:
                openSetupEditor (false, 0);
                break;

            case writeWord:
            case writeAsWord:
                openWriteDialog (true, word.number, 0, word.value, word.type);
                break;

            case zoneCopyWord:
                openZoneCopy (true, word.channel);
                break;

            case valueEntryWord:
                showValueEntryPanel (setupEditor->pendingControl);
                break;

            default:
                break;
        }
    }
}

// Out of sight with its arpeggiator editor gone, ready to come back where it
// was.
void MainComp::parkSetupEditor()
{
    if (setupEditor == nullptr)
        return;

    // A question left open would greet the user on the editor's next showing.
    setupEditor->arpPage.reset();
    setupEditor->withdrawUnansweredQuestion();
    setupEditor->savedBounds = setupEditor->getBounds();
    setupEditor->shown = false;
    setupEditor->setVisible (false);
    setupEditor->setBounds (-4150, -3000, 50, 50);
}
