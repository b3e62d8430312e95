// The zone copy dialog: the setup editor asks for it with the zone it shows,
// the dialog takes the editor's place until it asks to close, and the editor
// then comes back.

#include "app/MainComp.h"

#include "model/MidiCntrState.h"
#include "pickers/OrbGrid.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/Stp_Copy.h"

namespace
{
    constexpr int setupGridId = 114;
    constexpr int panelWidth = 950;
} // namespace

void MainComp::openZoneCopy (bool show, int zone)
{
    zoneCopyShown = show;

    if (!show)
    {
        // The main component is the dialog's only listener: deleting it from
        // inside its own change message leaves the framework nothing to touch.
        delete zoneCopyDialog;
        zoneCopyDialog = nullptr;

        // The editor comes back with the current setup's number on its display.
        if (setupEditor != nullptr)
        {
            setupEditor->shown = true;
            setupEditor->showSetup (setupEditor->getSetupNumber(), 0, barHeight, getWidth(), getHeight() - barHeight);
        }

        return;
    }

    // An open dialog is shown again as it stands: target, choice and all.
    if (zoneCopyDialog == nullptr)
    {
        zoneCopyDialog = new Stp_Copy (&model, zone);
        addChildComponent (zoneCopyDialog);
        zoneCopyDialog->addChangeListener (this);
    }

    parkSetupEditor();

    auto& grid = *zoneCopyDialog->grid;
    grid.channel = 0;
    grid.gridId = setupGridId;
    grid.setContent (4, 0);

    zoneCopyDialog->shown = true;
    zoneCopyDialog->setAlwaysOnTop (false);
    zoneCopyDialog->setAlwaysOnTop (true);
    zoneCopyDialog->setVisible (true);

    const int panelX = (getWidth() - panelWidth) / 2;
    grid.setBounds (grid.designRect.translated (panelX + 30, 40));
    zoneCopyDialog->gridFrame = grid.getBounds();
    zoneCopyDialog->setBounds (0, 0, getWidth(), Stp_Copy::height);
    zoneCopyDialog->repaint();
}
