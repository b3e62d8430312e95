// The editor's answers to its confirmation box for DUPLICATE and DELETE ZONE.
// The instrument carries the zone command out itself; after a fixed wait the
// editor repeats the change in its own copy of the setup and asks for what
// changed, and the replies correct whatever the instrument really did.

#include "setup_editor/SetupEdit.h"

#include "link/RequestBuilders.h"
#include "model/MidiCntrState.h"
#include "setup_editor/SetupZoneMirror.h"
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"

namespace
{
    constexpr int duplicateCommand = 9, deleteCommand = 10;
    constexpr int duplicateWaitMs = 2000, receivingNoticeMs = 500, deleteWaitMs = 1200;
    constexpr int boxTextHeight = 30;

    void showWorking (Message_Box& box, const juce::String& text)
    {
        box.message = text;
        box.repaint (0, box.getTextY(), box.getWidth(), boxTextHeight);
        box.getOkButton().setVisible (false);
        box.getCancelButton().setVisible (false);
    }
} // namespace

void SetupEdit::okClicked (Message_Box* box, int context)
{
    if (box == nullptr || box != messageBox)
        return;

    if (context == duplicateContext)
    {
        showWorking (*box, "Duplicating...");
        model->sendControllerCommand (duplicateCommand, currentZone);
        box->startTimer (duplicateWaitMs);
    }
    else if (context == deleteContext)
    {
        showWorking (*box, "Deleting...");
        box->startTimer (deleteWaitMs);
        model->sendControllerCommand (deleteCommand, currentZone);
    }
}

void SetupEdit::cancelClicked (Message_Box* box, int)
{
    if (box == nullptr || box != messageBox)
        return;

    closeMessageBox();
}

void SetupEdit::timedOut (Message_Box* box, int context)
{
    if (box == nullptr || box != messageBox)
        return;

    switch (context)
    {
        case duplicateContext:
            mirrorDuplicate();
            box->setContext (receivingContext);
            showWorking (*box, "Receiving...");
            box->startTimer (receivingNoticeMs);
            break;
        case receivingContext:
            closeMessageBox();
            break;
        case deleteContext:
            closeMessageBox();
            mirrorDelete();
            break;
        default:
            break;
    }
}

void SetupEdit::withdrawUnansweredQuestion()
{
    if (messageBox != nullptr && messageBox->getOkButton().isVisible())
        closeMessageBox();
}

// The box is deleted from inside its own callback: it touches nothing of
// itself once its listener returns.
void SetupEdit::closeMessageBox()
{
    removeChildComponent (messageBox);
    delete messageBox;
    messageBox = nullptr;
}

// The zone that took the deleted one's place, or the new last zone, is the
// one shown, its button lit and the open page loaded from the mirrored setup.
// Nothing is asked for here: the reload that follows asks zone by zone.
void SetupEdit::showZoneAfterDelete (int remaining, int deletedZone)
{
    currentZone = juce::jlimit (0, juce::jmax (0, remaining - 1), deletedZone);
    updateZoneStrip (remaining, currentZone);
    reloadMixPage();
    refreshOpenPage (currentZone);
    loadArpData (currentZone);
    repaint();
}

void SetupEdit::mirrorDuplicate()
{
    auto& setup = *model->store.multi;
    const int count = setup.getCommonZoneCount();
    const int newZone = SetupZoneMirror::duplicateZone (setup, currentZone);

    if (newZone >= 0)
        updateZoneStrip (count + 1, currentZone);

    sendRequest (makeSetupEditRequest());

    if (newZone >= 0)
        sendRequest (makeSetupZoneRequest (newZone));
}

// From 5 zones on the setup is mirrored at once; below that only the strip
// shows the lower count and the replies bring the setup. The zones from the
// deleted one on are then read back one reply at a time.
void SetupEdit::mirrorDelete()
{
    auto& setup = *model->store.multi;

    if (!setup.holdsCommonZoneCount())
    {
        sendRequest (makeSetupEditRequest());
        return;
    }

    // A reload still running would lose its bar to the new one.
    if (reloadBar != nullptr)
        endZoneReload();

    const int count = juce::jmin (setup.getCommonZoneCount(), (int) ObjMultiClass::maximumZones);
    const int zone = currentZone;
    const int remaining = juce::jmax (0, count - 1);
    const bool mirrored = SetupZoneMirror::deleteZone (setup, zone);

    showZoneAfterDelete (remaining, zone);
    sendRequest (makeSetupEditRequest());

    // Deleting the last zone leaves nothing after it to read back.
    if (zone >= remaining)
        return;

    beginZoneReload (mirrored ? remaining - zone : count - zone);
    sendRequest (makeSetupZoneRequest (zone));
}
