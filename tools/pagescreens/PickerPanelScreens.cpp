/*
 * Drives three picker panels into the states a user would reach and saves each through the
 * caller's save callback. Each helper opens or builds a panel on the main component, pushes it
 * into the wanted state, runs the pump so queued messages and painting settle, saves, then removes
 * or closes what it opened. savePickerPanelPictures runs the helpers in a fixed order on the
 * processor's model. It folds their results together, so one failed save makes the result false
 * while the later pictures are still attempted.
 */
#include "PickerPanelScreens.h"

#include "app/MainComp.h"
#include "app/ZephynAudioProcessor.h"
#include "pickers/FxcSelClass.h"
#include "pickers/PrgSelClass.h"
#include "pickers/StpSelClass.h"
#include "pickers/i_Control.h"
#include "widgets/OrbResor.h"

namespace
{
    using Save = std::function<bool (juce::Component&, const juce::File&)>;
    using Pump = std::function<void (int)>;

    // Goes through the picker's own click handler with the real button and its id, so the usual
    // selection path runs rather than a direct state change.
    void pressCategory (FxcSelClass& picker, int index)
    {
        auto& button = picker.getCategoryButton (index);
        picker.buttonClicked (&button, button.getButtonId());
    }

    bool saveFxChainPickers (MainComp& main, MidiCntrState& model, const juce::File& folder, const Save& save,
                             const Pump& pump)
    {
        // The picker lives on the stack, so it is removed from main before the program page is
        // opened and long before it is destroyed.
        FxcSelClass picker (&model);
        main.addChildComponent (picker);
        picker.prepareList (FxcSelClass::aux1Slot, 0, 3);
        // Sits 64 pixels down, with the main height less 84; a 768-high main gives a 684-high
        // picker.
        picker.showAt (0, FxcSelClass::aux1Slot, 0, 64, main.getWidth(), main.getHeight() - 84, 3);
        pressCategory (picker, 1);
        pump (150);
        // Kept and ANDed in later, so the second capture still runs if this one fails.
        bool saved = save (main, folder.getChildFile ("fx-chain-picker.png"));
        main.removeChildComponent (&picker);

        // The page is opened and pumped before its popup is requested, so the popup opens on a
        // laid-out page.
        main.openProgramPage (true, 0, 5);
        pump (200);
        auto& page = *main.programPage;
        page.openFxChainPopup (0);

        // With no popup the category press is skipped, and the page is saved as it stands.
        if (auto* popup = page.getFxChainPopup())
            pressCategory (*popup, 8);

        pump (150);
        saved = save (main, folder.getChildFile ("fx-chain-picker-program-page.png")) && saved;
        // Resets the page and closes it so the next helper starts from main without the program
        // page.
        page.showProgram (0, 5);
        main.openProgramPage (false, 0, 1);
        return saved;
    }

    bool saveValueEntryPanel (MainComp& main, MidiCntrState& model, const juce::File& folder, const Save& save,
                              const Pump& pump)
    {
        // The images and the control exist only for this capture, and the panel is filled from
        // this control's range, kind, label and value.
        OrbResor images;
        TesCont control (&model, images);
        control.minimum = 1;
        control.maximum = 8191;
        control.displayKind = 2100;
        control.label = "Program";
        control.setValue (42);

        // The mixer stays open under the panel and is closed again once the panel is removed.
        main.openMixer (true);
        i_Control panel (&model);
        main.addChildComponent (panel);
        panel.fillFor (&control, main.getLocalBounds());
        panel.handleKey (4);
        pump (150);
        bool saved = save (main, folder.getChildFile ("value-entry-list.png"));

        // The same filled panel is switched to slider mode, so both pictures show the same
        // control.
        panel.toggleSliderMode();
        pump (150);
        saved = save (main, folder.getChildFile ("value-entry-slider.png")) && saved;
        main.removeChildComponent (&panel);
        main.openMixer (false);
        return saved;
    }

    bool saveSetupPicker (MainComp& main, MidiCntrState& model, const juce::File& folder, const Save& save,
                          const Pump& pump)
    {
        StpSelClass page (model);
        main.addChildComponent (page);
        auto& grid = page.getGrid();
        grid.gridId = StpSelClass::listNumber;
        grid.setContent (4, 0);

        // Selects the row whose id is 3; if several match the last one stays selected, and if none
        // does no row is selected.
        for (int row = 0; row < grid.getIds().size(); ++row)
            if (grid.getIds()[row] == 3)
                grid.selectIndex (row);

        page.getZones().loadSetup (*model.store.multi);
        // addChildComponent leaves the page hidden, so shown, bounds, visibility and z-order are
        // set here as an opener would.
        page.shown = true;
        page.setBounds (0, 64, main.getWidth(), main.getHeight() - 64);
        page.setVisible (true);
        page.toFront (false);
        pump (150);
        bool saved = save (main, folder.getChildFile ("setup-picker.png"));

        page.openFavorites();
        pump (200);
        saved = save (main, folder.getChildFile ("setup-picker-favorites.png")) && saved;
        main.removeChildComponent (&page);
        return saved;
    }
}

bool savePickerPanelPictures (MainComp& main, ZephynAudioProcessor& processor, const juce::File& folder,
                              const Save& save, const Pump& pump)
{
    auto& model = processor.model;
    // Each later save is called before && saved, so every helper runs whatever the earlier results
    // were.
    bool saved = saveFxChainPickers (main, model, folder, save, pump);
    saved = saveValueEntryPanel (main, model, folder, save, pump) && saved;
    saved = saveSetupPicker (main, model, folder, save, pump) && saved;
    return saved;
}
