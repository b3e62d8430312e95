// Opens the main window, shows the mixer with notes lighting two meters,
// the controllers page with some values, the six number-pad pickers over the
// factory banks, a touch-style program list, the program list window with its
// favourites, the program page for a standard and an organ program and the
// page's program panel, and saves each window content as a PNG into the
// folder given as the first argument.
#include "app/AboutPanel.h"
#include "app/MainComp.h"
#include "app/ZephynAudioProcessor.h"
#include "performance/ChMixerComp.h"
#include "performance/kontrols.h"
#include "pickers/ObjectPickers.h"
#include "pickers/OrbGrid_Prg.h"
#include "pickers/PickerPreparation.h"
#include "pickers/PrgSelClass.h"
#include "pickers/iPrgSelClass.h"
#include "support/RealDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <iostream>

namespace
{
    void pump (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    bool saveImage (const juce::Image& image, const juce::File& file);

    bool save (juce::Component& content, const juce::File& file)
    {
        const auto image = content.createComponentSnapshot (content.getLocalBounds());
        return saveImage (image, file);
    }

    bool saveImage (const juce::Image& image, const juce::File& file)
    {
        file.deleteFile();
        juce::FileOutputStream stream (file);
        return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
    }

    // A picker as its opener shows it in the main window, the row of id
    // selected and, when asked, a number typed on its pad.
    bool savePicker (MainComp& main, TemplateSelClass& picker, int id, std::initializer_list<int> typed,
                     const juce::File& file)
    {
        main.addChildComponent (picker);
        preparePickerForShow (picker, 0, id, main.getWidth(), main.getHeight());

        for (int digit : typed)
            for (int i = 0; i < picker.getKeypadCount(); ++i)
                if (auto* key = picker.getKeypadButton (i); key->getButtonId() == digit)
                    picker.buttonClicked (key, digit);

        pump (100);
        const bool saved = save (main, file);
        main.removeChildComponent (&picker);
        return saved;
    }

    // The touch-style program list's grid as its window sets it up, scrolled
    // a little with one program selected.
    juce::Image paintProgramGrid (ObjBankData& programs)
    {
        OrbGrid_Prg grid (&programs);
        grid.applyProgramListLook();
        grid.setBounds (0, 0, 330, 58 * 9);
        grid.setContent (4, 0);
        grid.selectIndex (12);
        return grid.createComponentSnapshot (grid.getLocalBounds());
    }

    // The first program with a tone-wheel organ record, else 1.
    int firstOrganProgram (const ObjBankData& programs)
    {
        for (int id = 1; id < 8192; ++id)
            if (programs.readRecordByte (id, 157, 50) == 'x')
                return id;
        return 1;
    }

    // The program list window where its opener shows it, with a program
    // selected and typed digits; then its favourites over it.
    bool saveProgramList (MainComp& main, MidiCntrState& model, const juce::File& folder)
    {
        iPrgSelClass list (&model);
        main.addChildComponent (list);
        list.channel = 0;
        list.getGrid().gridId = iPrgSelClass::eventNumber;
        list.contentKind = 4;
        list.getGrid().setContent (4, 0);
        list.shown = true;
        list.setBounds (0, 152, main.getWidth(), main.getHeight() - 152);
        list.setVisible (true);
        list.getGrid().selectByValue (5, false);
        list.updateChannelProgram (0, 5);
        list.getCategoryButtons()[0]->setLed (true);
        pump (200);
        bool saved = save (main, folder.getChildFile ("program-list.png"));

        model.loadFavorites();
        for (int slot = 0; slot < 6; ++slot)
            model.favorites[(size_t) (slot * 3 + 2)] = (char) (slot * 7 + 1);
        model.favorites[3 * 4] = 1;
        model.saveFavorites();
        list.openFavorites();
        list.getFavorites()->getSlot (1).lit = true;
        pump (200);
        saved = save (main, folder.getChildFile ("program-favorites.png")) && saved;
        main.removeChildComponent (&list);
        return saved;
    }

    bool saveProgramPages (MainComp& main, MidiCntrState& model, const juce::File& folder)
    {
        main.openProgramPage (true, 0, 5);
        pump (200);
        bool saved = save (main, folder.getChildFile ("program-page.png"));

        main.openProgramPage (true, 0, firstOrganProgram (model.store.programBank->bank));
        pump (200);
        saved = save (main, folder.getChildFile ("program-page-organ.png")) && saved;

        auto& page = *main.programPage;
        page.panelOpen = true;
        page.getPanel().showAt (page.getWidth(), page.getHeight());
        page.getDisplay().toFront (false);
        pump (200);
        saved = save (main, folder.getChildFile ("program-panel.png")) && saved;
        page.buttonClicked (&page.getPanel().getExitButton(), 0);
        main.openProgramPage (false, 0, 1);
        return saved;
    }
}

int main (int argc, char** argv)
{
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : ".");
    folder.createDirectory();

    // The main component writes the user's files when it goes: into a
    // temporary HOME, never the real one.
    const auto home = juce::File::createTempFile ("v5310-page-screens-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    if (! prepareRealDisplay())
    {
        std::cerr << "no display: run it through tools/save-pictures.sh" << std::endl;
        return 1;
    }

    bool saved = true;

    {
        juce::ScopedJuceInitialiser_GUI framework;
        ZephynAudioProcessor processor;
        auto& model = processor.model;
        model.identityAnswered = true;

        juce::DocumentWindow window ("V5310-61 Controller", juce::Colours::black, 0, true);
        window.setUsingNativeTitleBar (false);
        window.setTitleBarHeight (0);
        auto* main = new MainComp (&processor);
        window.setContentOwned (main, true);
        window.setBounds (0, 0, 1024, 768);
        window.setVisible (true);
        pump (300);

        // No instrument answers here: close the start-up panel at once.
        if (main->aboutPanel != nullptr)
            main->changeListenerCallback (main->aboutPanel);

        pump (300);

        main->openMixer (true);
        model.keyboardChannel = 3;
        model.postStateEvent (0x90, 2, 60, 110);
        model.postStateEvent (0x90, 5, 64, 70);
        pump (70);
        main->mixer->repaint();
        pump (50);
        saved = save (*main, folder.getChildFile ("mixer.png")) && saved;

        main->openMixer (false);
        main->openControllers (true);
        for (int k = 0; k < 27; ++k)
            processor.setParameterValue (model.controlParameterRows[k], (k * 37) % 128);
        for (int c = 1; c < 16; ++c)
            processor.setParameterValue (model.controlParameterRows[c % 9] + 128 * c, 127 - 8 * c);
        main->controls->showPitchBend (0, 110);
        main->controls->showModWheel (0, 90);
        pump (200);
        saved = save (*main, folder.getChildFile ("controllers.png")) && saved;
        main->openControllers (false);

        {
            SngSelClass songs (&model);
            AlgSelClass algorithms (&model);
            PatInSelClass intonation (&model);
            PatShSelClass shiftPatterns (&model);
            KmpSelClass keyMaps (&model);
            PatVlSelClass velocityPatterns (&model);
            saved = savePicker (*main, songs, 1, {}, folder.getChildFile ("picker-songs.png")) && saved;
            saved = savePicker (*main, algorithms, 1, {}, folder.getChildFile ("picker-algorithms.png")) && saved;
            saved = savePicker (*main, intonation, 3, {}, folder.getChildFile ("picker-intonation.png")) && saved;
            saved = savePicker (*main, shiftPatterns, 20, { 1, 2 }, folder.getChildFile ("picker-shift-patterns.png")) && saved;
            saved = savePicker (*main, keyMaps, 2, {}, folder.getChildFile ("picker-key-maps.png")) && saved;
            saved = savePicker (*main, velocityPatterns, 5, {}, folder.getChildFile ("picker-velocity-patterns.png")) && saved;
        }

        saved = saveProgramList (*main, model, folder) && saved;
        saved = saveProgramPages (*main, model, folder) && saved;
        saved = saveImage (paintProgramGrid (model.store.programBank->bank), folder.getChildFile ("program-grid.png")) && saved;

        window.setVisible (false);
        window.clearContentComponent();
    }

    home.deleteRecursively();
    return saved ? 0 : 1;
}
