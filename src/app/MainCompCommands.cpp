#include "app/MainComp.h"

#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/ZephynAudioProcessor.h"
#include "performance/KeyBrd.h"

namespace
{
    constexpr int aboutCommand = 102;
}

void MainComp::handleAppBarCommand (int command)
{
    if (transferDialogShown || model.transferRouting)
        return;

    // An open port page takes every command as its close.
    if (midiSetupShown)
    {
        openMidiSetup (false);
        return;
    }

    switch (command)
    {
        case AppBar::moveWindowCommand:
            windowToolClicked (AppBar::moveWindowCommand);
            break;
        case AppBar::programCommand:
            setViewMode (1);
            break;
        case AppBar::multiCommand:
            setViewMode (2);
            break;
        case AppBar::midiCommand:
            openMidiSetup (true);
            break;
        case AppBar::aboutCommand:
            openPanel (aboutCommand, !aboutShown, 0, 0, 0);
            break;
        case AppBar::keysCommand:
            openKeyboard (model.keyboardPanelFlag == 0);
            break;
        case AppBar::libraryManagerCommand:
            openLibraryManager (true);
            break;
        case AppBar::mixerCommand:
            closeCurrentPage();
            openMixer (true);
            break;
        case AppBar::controlsCommand:
            closeCurrentPage();
            openControllers (true);
            break;
        default:
            break;
    }
}

// The program view lists the selected channel's programs below the mixer
// strip; the multi view lists the setups.
void MainComp::setViewMode (int mode)
{
    viewMode = mode;

    if (mode == 1)
    {
        zephynProcessor->setDeviceMode (1);
        lightModeTabs (1);
        const int channel = model.keyboardChannel - 1;
        const int program = juce::jmax (
            1, parameterValueOr (ParameterTable::channelParameterRow (channel, ParameterTable::programParameter), 1));
        closeCurrentPage();
        openProgramList (true, channel, program);
    }
    else if (mode == 2)
    {
        zephynProcessor->setDeviceMode (2);
        lightModeTabs (2);
        const int setup = juce::jmax (1, parameterValueOr (currentSetupRow, 1));
        closeCurrentPage();
        openSetupList (true, 0, setup);
    }

    if (model.keyboardPanelFlag != 0)
        bringKeyboardToFront();
}

// A device-mode change that the view did not ask for shows the mixer; the
// view mode stays, so a later change back to it does nothing.
void MainComp::timerCallback()
{
    stopTimer();

    if (pendingEvent != deviceModeRow)
        return;

    pendingEvent = 0;

    if (parameterValueOr (deviceModeRow, 0) != viewMode)
    {
        closeCurrentPage();
        openMixer (true);
    }
}

int MainComp::parameterValueOr (int row, int fallback) const
{
    const auto& values = model.parameterTable.value;
    return values.contains (row) ? values[row] : fallback;
}

void MainComp::bringKeyboardToFront()
{
    keyboard->setAlwaysOnTop (false);
    keyboard->setAlwaysOnTop (true);
}

// With a timer the panel closes itself when it fires; without one it stays
// until it reports or the ABOUT tab is pressed again.
void MainComp::openAboutPanel (bool show, int timerMilliseconds)
{
    if (!show)
    {
        aboutShown = false;

        if (aboutPanel == nullptr)
            return;

        aboutPanel->stopTimer();
        aboutPanel->setVisible (false);
        aboutPanel->exitModalState (0);
        aboutPanel->removeChangeListener (this);
        delete aboutPanel;
        aboutPanel = nullptr;
        return;
    }

    if (aboutPanel != nullptr)
        return;

    aboutShown = true;
    aboutPanel = new AboutPanel (&model, timerMilliseconds);
    addAndMakeVisible (aboutPanel);
    aboutPanel->setBounds (0, 0, getWidth(), getHeight());
    aboutPanel->setAlwaysOnTop (true);
    aboutPanel->addChangeListener (this);
    // Keyboard focus can only be taken once the window is on screen.
    aboutPanel->enterModalState (aboutPanel->isShowing(), nullptr, false);
}
