/*
 * Shows or hides the program selection page, built on first use with this component as its
 * listener. Showing places it below the top strip, records its screen id and reopens any panel it
 * had open. Hiding moves it off-screen and, when the device mode row holds 1, brings the mixer
 * back. An open keyboard panel is then raised above it.
 */
#include "app/MainComp.h"

#include "app/ZephynAudioProcessor.h"
#include "performance/KeyBrd.h"
#include "pickers/PrgSelClass.h"

namespace
{
    // Same value as programListScreen, so restoreScreen with this id brings back the program list.
    constexpr int programPageScreenId = 122;
    // The page sits below the app bar and the strip that shows the mixer's
    // channel row in program mode.
    constexpr int programPageTop = 152;
}

void MainComp::openProgramPage (bool show, int channel, int program)
{
    if (programPage == nullptr)
    {
        programPage = new PrgSelClass (zephynProcessor);
        addChildComponent (programPage);
        programPage->addListener (this);
    }

    programPageShown = show;

    if (show)
    {
        programPage->channel = channel;
        programPage->shown = true;
        programPage->setAlwaysOnTop (true);
        programPage->toFront (false);
        programPage->setVisible (true);
        model.previousScreenId = model.screenId;
        model.screenId = programPageScreenId;
        programPage->pageWidth = getWidth();
        programPage->setBounds (0, programPageTop, getWidth(), getHeight() - programPageTop);

        if (programPage->panelOpen)
        {
            programPage->getPanel().showAt (programPage->getWidth(), programPage->getHeight());
            programPage->getDisplay().toFront (false);
        }

        programPage->showProgram (channel, program);
    }
    else
    {
        programPage->shown = false;
        programPage->setVisible (false);
        programPage->setBounds (-3600, -3000, 50, 50);

        const auto& values = model.parameterTable.value;
        if (values.contains (deviceModeRow) && values[deviceModeRow] == 1)
            openMixer (true);
    }

    // Raised last, so the page just put on top does not cover the keyboard panel.
    if (model.keyboardPanelFlag != 0 && keyboard != nullptr)
    {
        keyboard->setAlwaysOnTop (true);
        keyboard->toFront (false);
    }
}
