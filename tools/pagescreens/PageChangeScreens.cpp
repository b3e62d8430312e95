/*
 * Drives the main component's page changes through its app-bar command handler, the mixer's change
 * callback and its panel openers, in a fixed order. Each change is followed by 200 ms of message
 * loop and a snapshot of main. Some states first go to the mixer and then queue a request on it or
 * open a panel from it, as a click there would. At the end the current page is closed.
 */
#include "PageChangeScreens.h"

#include "app/AppBar.h"
#include "app/MainComp.h"
#include "model/MidiCntrState.h"
#include "performance/ChMixerComp.h"
#include "pickers/FavoriteCont.h"
#include "pickers/StpSelClass.h"
#include "pickers/i_Control.h"

bool savePageChangePictures (MainComp& main, const juce::File& folder,
                             const std::function<bool (juce::Component&, const juce::File&)>& save,
                             const std::function<void (int)>& pump)
{
    bool saved = true;
    auto& model = main.model;

    // Runs the change, pumps 200 ms so the page paints, then saves. The save comes before the &&
    // so every picture is attempted.
    auto saveAfter = [&] (const std::function<void()>& change, const char* name)
    {
        change();
        pump (200);
        saved = save (main, folder.getChildFile (name)) && saved;
    };

    // The code is captured by value because the returned closure outlives this call.
    auto command = [&] (int code) { return [&main, code] { main.handleAppBarCommand (code); }; };

    model.keyboardChannel = 2;
    saveAfter (command (AppBar::programCommand), "page_program_view.png");
    saveAfter (command (AppBar::multiCommand), "page_multi_view.png");
    saveAfter (command (AppBar::mixerCommand), "page_mixer.png");
    saveAfter (command (AppBar::controlsCommand), "page_controls.png");
    saveAfter (command (AppBar::keysCommand), "page_keys.png");

    // Goes to the mixer first, so the queued request with the mixer's change callback acts as a
    // program-slot click there.
    saveAfter (
        [&]
        {
            main.handleAppBarCommand (AppBar::mixerCommand);
            model.store.deviceMode = 1;
            main.mixer->requests.add (makeEventCode (12, 0, 11, 4, 0));
            main.changeListenerCallback (main.mixer);
        },
        "page_program_list_after_slot_click.png");

    saveAfter (
        [&]
        {
            main.handleAppBarCommand (AppBar::mixerCommand);
            main.openPanel (0, true, 133, 3, 1);
        },
        "page_key_map_list.png");

    saveAfter ([&] { main.openPanel (114, true, 0, 0, 0); }, "page_setup_editor.png");

    // The value-entry panel over the multi view, for the setup favourites'
    // assignment control.
    saveAfter (
        [&]
        {
            main.setViewMode (2);
            main.setupList->openFavorites();
            main.showValueEntryPanel (&main.setupList->getFavorites()->getAssignmentControl());
        },
        "page_value_entry.png");
    // Hidden after the picture so the value-entry panel does not cover the pages that follow.
    main.valueEntryPanel->hidePanel();

    saveAfter (
        [&]
        {
            main.handleAppBarCommand (AppBar::mixerCommand);
            main.openPanel (0, true, 3, 1, 1);
        },
        "page_fx_chain_list.png");

    main.closeCurrentPage();
    pump (100);
    return saved;
}
