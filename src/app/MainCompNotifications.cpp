/*
 * Routes change messages from the children to their handlers, and runs the port page's actions and
 * the app bar's window tools. changeListenerCallback gives the open keyboard panel first claim on
 * every message. Most later rules also require the sender's shown flag, so reports from hidden
 * pages are dropped. Drags move the keyboard panel and a release docks it, while the wheels send
 * modulation and pitch bend on the keyboard channel. Closing the start-up About panel switches to
 * program view and then reports unread user files.
 */
#include "app/MainComp.h"

#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/OctaveKeyClass.h"
#include "performance/WheelCnt.h"
#include "link/MIDI_Setup.h"
#include "link/RecTrn.h"
#include "pickers/FxcSelClass.h"
#include "program_editor/Prg_Copy.h"
#include "program_editor/WriteSnd.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/Stp_Copy.h"
#include "performance/kontrols.h"
#include "model/MidiCntrState.h"
#include "widgets/OrbBut.h"

namespace
{
    constexpr int keyboardClosesBelowY = 449;
    constexpr int keyboardOpensFromDrag = -171;
    constexpr int pitchWheelStep = 128;
}

// The first rule that matches the sender handles the message.
void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // While the keyboard panel is open, the panel's reports and its wheels' reports are handled
    // here before any other rule.
    if (model.keyboardPanelFlag != 0 && handleKeyboardPanelReport (source))
        return;

    if (source == appBar)
    {
        handleAppBarCommand (appBar->command);
        return;
    }

    if (libraryManagerWindow != nullptr && source == libraryManagerWindow->content)
    {
        // Other result codes leave the window open; only the close result saves the library and
        // deletes the window.
        if (libraryManagerWindow->content->resultCode == Lib_Manager_Comp::closeResult)
        {
            if (auto* panel = libraryManagerWindow->content->getLibraryPanel())
                reportFailedSave (Lib_Manager_Comp::getLibraryFile(), panel->saveOnClose());

            libraryManagerWindow.reset();
        }

        return;
    }

    if (source == footer)
    {
        // While the keyboard panel is open, the footer's reports are consumed and ignored.
        if (model.keyboardPanelFlag == 0)
            handleFooterReport();

        return;
    }

    if (mixerShown && mixer != nullptr && source == mixer)
    {
        handleMixerRequests();
        return;
    }

    // Reports from the controls page are consumed without action.
    if (controlsShown && controls != nullptr && source == controls)
        return;

    if (aboutShown && aboutPanel != nullptr && source == aboutPanel)
    {
        closeAboutPanel();
        return;
    }

    if (drainTemplateListReport (source))
        return;

    if (fxChainListShown && fxChainList != nullptr && source == fxChainList)
    {
        handleFxChainListEvents (fxChainList->events);
        return;
    }

    if (transferDialogShown && transferDialog != nullptr && source == transferDialog)
    {
        // Any other exit code leaves the dialog open.
        if (transferDialog->exitCode == RecTrn::exitButtonId)
            openTransferDialog (false, 0);

        return;
    }

    if (handleProgramEditorReports (source))
        return;

    if (setupEditorShown && setupEditor != nullptr && source == setupEditor)
    {
        handleSetupEditorReport();
        return;
    }

    if (zoneCopyShown && zoneCopyDialog != nullptr && source == zoneCopyDialog)
    {
        openZoneCopy (false, 0);
        return;
    }

    if (writeDialog != nullptr && source == writeDialog)
    {
        handleWriteDialogReport();
        return;
    }

    if (layerCopyDialog != nullptr && source == layerCopyDialog)
    {
        handleLayerCopyReport();
        return;
    }
}

bool MainComp::handleKeyboardPanelReport (juce::ChangeBroadcaster* source)
{
    const int keyboardChannel = model.keyboardChannel;

    if (source == keyboard)
    {
        switch (keyboard->eventCode)
        {
            case AppFoot::releaseCode:
                // A release with the panel's top at y 449 or higher on screen leaves it open; any
                // lower position closes it.
                dockKeyboard (keyboard->getY() <= keyboardClosesBelowY);
                break;

            case AppFoot::dragCode:
                // The panel follows the drag at 20 pixels above the dragged footer; for example,
                // footer at y 700 dragged by -100 puts the panel at 580.
                placeKeyboard (footer->getY() + footer->dragPosition.y - 20);
                break;

            case AppFoot::pressCode:
                keyboard->setAlwaysOnTop (false);
                keyboard->setAlwaysOnTop (true);
                placeKeyboard (footer->getY());
                layOut();
                keyboard->setVisible (true);
                break;

            default:
                break;
        }

        return true;
    }

    if (source == &keyboard->getModWheel())
    {
        const int value = (int) keyboard->getModWheel().value;
        model.sendModWheel (keyboardChannel, value);

        if (controlsShown && controls != nullptr)
            controls->showModWheel (keyboardChannel - 1, value);

        return true;
    }

    if (source == &keyboard->getPitchWheel())
    {
        const int value = (int) keyboard->getPitchWheel().value;
        // Pitch bend is the wheel value times 128, so 64 sends 8192, while the controls page gets
        // the unscaled value and a zero-based channel.
        model.sendPitchBend (keyboardChannel, value * pitchWheelStep);

        if (controlsShown && controls != nullptr)
            controls->showPitchBend (keyboardChannel - 1, value);

        return true;
    }

    return false;
}

// The footer is the handle of the closed keyboard panel: a press brings the
// panel up at the footer, a drag moves it, and a release leaves it open only
// when the footer was pulled far enough up.
void MainComp::handleFooterReport()
{
    switch (footer->mouseCode)
    {
        case AppFoot::releaseCode:
            // Upward drags are negative: an offset of -200 (at most -171) leaves the panel open,
            // and -100 closes it.
            dockKeyboard (footer->dragPosition.y <= keyboardOpensFromDrag);
            break;

        case AppFoot::dragCode:
            placeKeyboard (footer->getY() + footer->dragPosition.y - 20);
            break;

        case AppFoot::pressCode:
            placeKeyboard (footer->getY());
            layOut();
            keyboard->showChannelLabel();
            break;

        default:
            break;
    }
}

void MainComp::closeAboutPanel()
{
    // Read before closing, because openAboutPanel deletes the panel.
    const bool wasStartupPanel = aboutPanel->isStartupPanel;
    openAboutPanel (false, 0);

    if (wasStartupPanel)
    {
        setViewMode (1);
        setViewMode (1);
        showUnreadFiles();
    }
}

// Once, after the start-up About panel: the user files that start-up found
// but could not read, all in one message. Files read later (favourites, the
// library) that cannot be read are told the same way when first read.
void MainComp::showUnreadFiles()
{
    // Banks read after the first screen note their unread files when read.
    model.store.loadDeferredBanks();
    const auto text = UnreadUserFiles::describe (UnreadUserFiles::takeUnreported (FileMan::getUserFolder()));

    // An empty description shows no notice.
    if (text.isNotEmpty())
        notice.show (*this, text);

    // Each later notice re-runs this method asynchronously on the message thread; the SafePointer
    // drops the call once this component has been deleted.
    UnreadUserFiles::setNotedCallback ([self = juce::Component::SafePointer<MainComp> (this)]
    {
        juce::MessageManager::callAsync ([self]
        {
            if (self != nullptr)
                self->showUnreadFiles();
        });
    });
}

void MainComp::openLibraryManager (bool show)
{
    // Show false does nothing here; the window closes through changeListenerCallback when it
    // reports its close result.
    if (show && mainWindow != nullptr && zephynProcessor != nullptr)
        openLibraryManagerWindow (libraryManagerWindow, *mainWindow, *zephynProcessor, this);
}

namespace
{
    void lightTab (OrbBut* tab, bool on)
    {
        // The tab is set and repainted only when its lamp actually changes.
        if (tab->ledOn != on)
        {
            tab->setLed (on);
            tab->repaint();
        }
    }
}

void MainComp::lightModeTabs (int mode)
{
    // Only modes 1 and 2 light a tab; any other mode turns both tabs off.
    lightTab (appBar->getTab (AppBar::programTab), mode == 1);
    lightTab (appBar->getTab (AppBar::multiTab), mode == 2);
}

void MainComp::refreshMixerLamp()
{
    if (appBar != nullptr && mixer != nullptr)
        lightTab (appBar->getTab (AppBar::mixerTab), mixerPageInFront());
}

// The mixer at full size, not only its strip, with no page over its middle;
// the keyboard panel is no page and may lie over it.
bool MainComp::mixerPageInFront() const
{
    // A mixer no taller than the strip is only the strip and does not count as the mixer page.
    if (! mixerShown || ! mixer->isVisible() || mixer->getHeight() <= mixerStripHeight)
        return false;

    const auto middle = mixer->getBounds().getCentre();
    const auto& children = getChildren();

    // Children after the mixer in the list lie in front of it; any visible one except the keyboard
    // that covers the mixer's centre hides the page.
    for (int i = children.indexOf (mixer) + 1; i < children.size(); ++i)
    {
        const auto* page = children[i];
        if (page != keyboard && page->isVisible() && page->getBounds().contains (middle))
            return false;
    }

    return true;
}

void MainComp::windowToolClicked (int code)
{
    if (mainWindow == nullptr)
        return;

    switch (code)
    {
        // 120 minimises the window, 121 toggles full screen, and 122 quits.
        case 120:
            mainWindow->setMinimised (true);
            break;

        case 121:
            mainWindow->setFullScreen (! mainWindow->isFullScreen());
            break;

        case 122:
            // Quit the way closing the window does, so the files are saved first.
            if (auto* app = juce::JUCEApplicationBase::getInstance())
                app->systemRequestedQuit();
            else
                juce::MessageManager::getInstance()->stopDispatchLoop();

            break;

        case AppBar::moveWindowCommand:
            // The window moves by the app bar drag; for example, a press at x 100 dragged to x 140
            // moves it 40 pixels right.
            mainWindow->setBounds (mainWindow->getX() - appBar->downPosition.x + appBar->dragPosition.x,
                                   mainWindow->getY() - appBar->downPosition.y + appBar->dragPosition.y,
                                   mainWindow->getWidth(), mainWindow->getHeight());
            break;

        default:
            break;
    }
}

void MainComp::midiSetupAction (int action, int value)
{
    // Port actions that arrive while the page is closed are ignored.
    if (! midiSetupShown || midiSetup == nullptr)
        return;

    auto& devices = *model.midiDevices;

    switch (action)
    {
        case 300:
        case 302:
        {
            // 300 selects an input port and 302 an output port; both store the choice on the page,
            // set its lamp from the device's enabled state and save the settings.
            const bool input = action == 300;

            if (input)
                model.selectInputPort (value);
            else
                model.selectOutputPort (value);

            (input ? midiSetup->selectedInput : midiSetup->selectedOutput) = value;
            (input ? midiSetup->inputLamp : midiSetup->outputLamp) = input ? devices.inputEnabled : devices.outputEnabled;
            midiSetup->repaint (214, 120, 600, 425);
            model.sendIdentityRequest();
            model.syncSettingsFile (1);
            break;
        }

        case 301:
            model.sendIdentityRequest();
            model.syncSettingsFile (1);
            break;

        case 201:
            model.sendIdentityRequest();
            break;

        case 203:
        case 2012:
        case 2013:
            // All three actions close the page first, which also saves the ports file; 2012 and
            // 2013 then open the transfer dialog with the action as its mode.
            openMidiSetup (false);

            if (action == 203)
            {
                model.sendIdentityRequest();
            }
            else
            {
                model.syncSettingsFile (1);
                openTransferDialog (true, action);
            }

            break;

        default:
            break;
    }
}
