/*
 * Drives the setup editor through a zone delete and a zone import and saves three pictures of the
 * main component: the delete confirmation, the reload before it ends, and the zone copy dialog.
 * The editor is built and attached to main by hand, and zone data arrival is simulated through the
 * model's multi store. Every step is followed by pump so queued messages, layout and painting run
 * before the next step or save. The editor is detached from main before it is deleted.
 */
#include "ZoneCopyScreens.h"

#include "app/MainComp.h"
#include "model/MidiCntrState.h"
#include "pickers/OrbGrid.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/Stp_Copy.h"
#include "setup_editor/ZonesArray.h"
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"
#include "widgets/progBarSM.h"

namespace
{
    // Calls the editor's click handler directly for each action button with this id.
    void pressAction (SetupEdit& editor, int id)
    {
        for (auto* button : editor.actionButtons)
            if (button->getButtonId() == id)
                editor.buttonClicked (button, id);
    }

    // Zone data arriving as the instrument's replies would announce it.
    void announceZone (MidiCntrState& model, int zone)
    {
        // The change message is delivered asynchronously, so callers pump afterwards.
        model.store.multi->changedParts.append ((juce::uint16) zone);
        model.store.multi->sendChangeMessage();
    }
} // namespace

bool saveZoneCopyPictures (MainComp& main, MidiCntrState& model, const juce::File& folder,
                           const std::function<bool (juce::Component&, const juce::File&)>& save,
                           const std::function<void (int)>& pump)
{
    bool saved = true;

    // The setup editor as its opener leaves it.
    auto* editor = new SetupEdit (&model);
    main.setupEditor = editor;
    main.setupEditorShown = true;
    main.addChildComponent (editor);
    editor->addChangeListener (&main);
    editor->showSetup (12, 0, 64, main.getWidth(), main.getHeight() - 64);
    pump (200);

    editor->selectZone (1);
    pressAction (*editor, SetupEdit::deleteZoneId);
    pump (200);
    // Writing save first keeps every picture attempted after an earlier failure.
    saved = save (main, folder.getChildFile ("setup_delete_confirm.png")) && saved;

    // Answers the confirmation with OK, then runs the timeout at once instead of waiting for the
    // box's timer.
    if (auto* box = editor->messageBox)
    {
        editor->okClicked (box, box->getContext());
        box->stopTimer();
        editor->timedOut (box, box->getContext());
    }

    announceZone (model, 1);
    pump (100);
    announceZone (model, 2);
    pump (200);
    // Saved before endZoneReload, so the reload still shows.
    saved = save (main, folder.getChildFile ("setup_delete_reload.png")) && saved;
    editor->endZoneReload();
    pump (100);

    pressAction (*editor, SetupEdit::importZoneId);
    pump (200);

    if (auto* dialog = main.zoneCopyDialog)
    {
        dialog->grid->selectIndex (1);
        pump (200);
        // Sets the row directly and notifies the dialog as a table selection would.
        dialog->zoneTable->selectedRow = 0;
        dialog->changeListenerCallback (dialog->zoneTable.get());
        dialog->zoneTable->repaint();
        pump (200);
        saved = save (main, folder.getChildFile ("zone_copy_dialog.png")) && saved;
        main.openZoneCopy (false, 0);
    }
    else
    {
        // No dialog opened, so its picture counts as failed.
        saved = false;
    }

    // Main's pointer and flag are cleared before deletion so main never refers to a deleted
    // editor.
    main.setupEditor = nullptr;
    main.setupEditorShown = false;
    delete editor;
    pump (100);
    return saved;
}
