// Opens the main window, shows the mixer with notes lighting two meters, the
// controllers page with some values and the arpeggiator editor's layouts, and
// saves each window content as a PNG into the folder given as the first
// argument.
#include "ArpEditorScreens.h"
#include "app/AboutPanel.h"
#include "app/MainComp.h"
#include "app/ZephynAudioProcessor.h"
#include "performance/ChMixerComp.h"
#include "performance/kontrols.h"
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
        saved = saveArpEditorPictures (*main, model, folder, save, pump) && saved;

        window.setVisible (false);
        window.clearContentComponent();
    }

    home.deleteRecursively();
    return saved ? 0 : 1;
}
