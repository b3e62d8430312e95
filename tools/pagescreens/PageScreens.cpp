// Opens the main window, shows the mixer with notes lighting two meters, the
// controllers page with some values, the setup editor (an active and a muted
// zone, the MIX page reading its zones) and the zone table choosing a zone,
// and saves each as a PNG into the folder given as the first argument.
#include "app/AboutPanel.h"
#include "app/MainComp.h"
#include "app/ZephynAudioProcessor.h"
#include "performance/ChMixerComp.h"
#include "performance/kontrols.h"
#include "fixtures/SetupBuilder.h"
#include "model/RawBytes.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/ZonesArray.h"
#include "widgets/progBarSM.h"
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

    // A setup of six zones with their key ranges and programs; zone 2 is muted.
    void loadSixZoneSetup (MidiCntrState& model)
    {
        fixtures::SetupShape shape;
        shape.name = "Split Layers";
        shape.zones.assign (6, fixtures::ZoneShape());
        auto& setup = *model.store.multi;
        setup.loadSetup (fixtures::buildSetup (shape).bytes);

        const int ranges[6][2] = { { 0, 59 }, { 60, 127 }, { 36, 72 }, { 48, 60 }, { 21, 108 }, { 72, 96 } };
        for (int zone = 0; zone < 6; ++zone)
        {
            auto& data = setup.zones[zone]->data;
            RawBytes::write8 (data, 2, zone == 1 ? 1 : 2);
            RawBytes::write8 (data, 18, ranges[zone][0]);
            RawBytes::write8 (data, 19, ranges[zone][1]);
            RawBytes::write8 (data, 31, 10 + zone);
            RawBytes::write8 (data, 32, 100 + zone);
            RawBytes::write8 (data, 34, zone % 2);
        }
    }

    bool save (juce::Component& content, const juce::File& file)
    {
        const auto image = content.createComponentSnapshot (content.getLocalBounds());
        file.deleteFile();
        juce::FileOutputStream stream (file);
        return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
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
        loadSixZoneSetup (model);
        {
            SetupEdit editor (&model);
            main->addAndMakeVisible (editor);
            editor.showSetup (12, 0, 64, 1024, 704);
            pump (200);
            saved = save (editor, folder.getChildFile ("setup_zone_active.png")) && saved;

            editor.selectZone (1);
            pump (200);
            saved = save (editor, folder.getChildFile ("setup_zone_muted.png")) && saved;

            editor.selectZone (3);
            editor.buildPage (editor.currentZone, SetupEdit::mixPageNumber);
            if (editor.reloadBar != nullptr)
                editor.reloadBar->filled = 1;
            pump (200);
            saved = save (editor, folder.getChildFile ("setup_mix_reload.png")) && saved;
            editor.endZoneReload();
            main->removeChildComponent (&editor);
        }
        {
            ZonesArray table (&model, true);
            table.setBounds (0, 0, 600, 470);
            table.showAllRows();
            table.loadSetup (*model.store.multi);
            table.selectedRow = 3;
            pump (100);
            saved = save (table, folder.getChildFile ("zone_table_selection.png")) && saved;
        }

        window.setVisible (false);
        window.clearContentComponent();
    }

    home.deleteRecursively();
    return saved ? 0 : 1;
}
