#include "app/MainComp.h"

#include "app/ZephynAudioProcessor.h"
#include "performance/ChMixerComp.h"
#include "performance/kontrols.h"

namespace
{
    constexpr int mixerScreenId = 113;
    constexpr int controllersScreenId = 111;
}

// The program editor pages that both openers park do not exist yet; the
// mixer is shown without being brought to the front.
void MainComp::openMixer (bool show)
{
    mixerShown = show;

    if (show)
    {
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
    controlsShown = show;

    if (controls == nullptr)
    {
        controls = new kontrols (processor);
        addChildComponent (controls);
        controls->addChangeListener (this);
    }

    if (show)
    {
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

// Until the page manager closes the current page, the two performance pages
// close each other.
void MainComp::closePerformancePages()
{
    if (mixerShown)
        openMixer (false);

    if (controlsShown)
        openControllers (false);
}

// Shown or parked, the mixer keeps its program slots current.
void MainComp::refreshMixerProgramRows()
{
    const auto& values = model.parameterTable.value;

    for (int channel = 0; channel < 16; ++channel)
    {
        const int row = ParameterTable::channelParameterRow (channel, ParameterTable::programParameter);
        mixer->showParameter (row, values[row]);
    }
}
