/*
 * Shows and parks the performance pages: the mixer, the controllers page and the keyboard panel.
 * Showing the mixer or the controllers parks any open program editor and records its screen id.
 * Hiding either saves its bounds and moves it off-screen, where restoreScreen later finds it. The
 * mixer's program slots are refreshed on every show or hide.
 */
#include "app/MainComp.h"

#include "app/ZephynAudioProcessor.h"
#include "arp_editor/Edit_Arp.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/kontrols.h"
#include "program_editor/ProgramEdit.h"
#include "widgets/OrbBut.h"

namespace
{
    // The same values as mixerScreen and controllersScreen, which restoreScreen uses.
    constexpr int mixerScreenId = 113;
    constexpr int controllersScreenId = 111;
}

// The mixer is shown without being brought to the front.
void MainComp::openMixer (bool show)
{
    mixerShown = show;

    if (show)
    {
        parkProgramEditors();
        mixer->setBoundsAndLayout (0, barHeight, getWidth(), getHeight() - barHeight);
        mixer->shown = true;
        mixer->setVisible (true);
        model.previousScreenId = model.screenId;
        model.screenId = mixerScreenId;
    }
    else
    {
        mixer->savedBounds = mixer->getBounds();
        mixer->shown = false;
        mixer->setBounds (-4000, 50, 50, 50);
        mixer->setVisible (false);
    }

    refreshMixerProgramRows();
}

void MainComp::openControllers (bool show)
{
    // Editors are parked even when hiding, and the page is built on first use whether it is shown
    // or not.
    parkProgramEditors();
    controlsShown = show;

    if (controls == nullptr)
    {
        controls = new kontrols (zephynProcessor);
        addChildComponent (controls);
        controls->addChangeListener (this);
    }

    if (show)
    {
        // Each show starts on channel 0 and reads every value again.
        controls->selectChannel (0);
        controls->layOut (0, barHeight, getWidth(), getHeight() - barHeight);
        model.previousScreenId = model.screenId;
        model.screenId = controllersScreenId;
        controls->setVisible (true);
        controls->refreshAllValues();
    }
    else
    {
        controls->savedBounds = controls->getBounds();
        controls->setBounds (-2000, -2000, 50, 50);
        controls->setVisible (false);
    }
}

// Shown or parked, the mixer keeps its program slots current.
void MainComp::refreshMixerProgramRows()
{
    const auto& values = model.parameterTable.value;

    // Sixteen channels, one program row each; for example channel 3 shows the value stored at
    // channelParameterRow (3, programParameter).
    for (int channel = 0; channel < 16; ++channel)
    {
        const int row = ParameterTable::channelParameterRow (channel, ParameterTable::programParameter);
        mixer->showParameter (row, values[row]);
    }
}

void MainComp::openKeyboard (bool show)
{
    // A hidden panel waits at the bottom, where closing it leaves it; the first
    // one was built before this component had a size, so put it there too.
    if (show && ! keyboard->isVisible())
        placeKeyboard (getHeight() - keyboardHeight);

    model.keyboardPanelFlag = show ? 1 : 0;

    if (show)
    {
        layOut();

        if (model.keyboardPanelFlag != 0)
            keyboard->showChannelLabel();
        else
            keyboard->setVisible (false);

        return;
    }

    placeKeyboard (getHeight() - keyboardHeight);
    layOut();
    keyboard->setVisible (false);
}
