// Draws the MIDI port page (simulated ports listed, the input's lamp lit) and
// the transfer dialog in mid-transfer in a real window, and saves both as PNG
// files into the folder given as the first argument.
#include "app/AboutPanel.h"
#include "app/MainComp.h"
#include "app/ZephynAudioProcessor.h"
#include "link/FIFO_Class.h"
#include "link/MIDI_Setup.h"
#include "link/ProgBar.h"
#include "link/RecTrn.h"
#include "simulator/SimulatedPorts.h"
#include "simulator/V5310Simulator.h"
#include "support/RealDisplay.h"

#include <atomic>
#include <cstdlib>
#include <iostream>

namespace
{
    // Sixteen programs are offered, 4096 to 4111. The transfer is cut off at 4104, the ninth of
    // them.
    constexpr int firstProgram = 4096;
    constexpr int lastProgram = 4111;
    constexpr int stopAtProgram = 4104;

    void run (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    // This polls the condition and runs the message loop 5 ms at a time, returning false once the
    // timeout passes. The callers ignore the result, so a timeout simply goes on to the picture.
    bool runUntil (const std::function<bool()>& condition, int timeoutMs)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

        while (! condition())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;

            run (5);
        }

        return true;
    }

    void press (OrbBut& button)
    {
        // Calls the button's own click handler with its inner button, as a real click would,
        // without any mouse events.
        button.buttonClicked (button.getInnerButton());
    }

    bool save (juce::Component& component, const juce::File& file)
    {
        const auto image = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
        // The old file is deleted because juce::FileOutputStream appends to an existing file.
        file.deleteFile();
        juce::FileOutputStream stream (file);
        juce::PNGImageFormat png;
        const bool written = stream.openedOk() && png.writeImageToStream (image, stream);
        std::cout << (written ? "saved " : "could not save ") << file.getFullPathName() << std::endl;
        return written;
    }

    void giveInstrumentPrograms (V5310Simulator& instrument)
    {
        for (int id = firstProgram; id <= lastProgram; ++id)
        {
            // Each program's size varies with its id; program 4096 gets 3000 + 46 = 3046 bytes.
            // Masking with 0x7f keeps every byte in 0 to 127.
            juce::MemoryBlock data ((size_t) 3000 + (size_t) id % 50);
            for (size_t i = 0; i < data.getSize(); ++i)
                data[i] = (char) ((i * 7 + (size_t) id) & 0x7f);

            // The programs are named Program 1 to Program 16.
            instrument.banks[138][id] = { "Program " + juce::String (id - firstProgram + 1), data };
        }
    }

    bool takePictures (const juce::File& folder)
    {
        V5310Simulator instrument;
        giveInstrumentPrograms (instrument);
        SimulatedPorts ports (instrument);

        // The instrument falls silent half-way (its header of one program never
        // arrives), so the picture shows the transfer running.
        std::atomic<bool> stalled { false };
        // The original sender is copied into the lambda before toEditor is replaced, so the
        // wrapper can forward to it. Once stalled is set, every later message is dropped, not only
        // the header.
        instrument.toEditor = [&stalled, deliver = instrument.toEditor] (const juce::MidiMessage& message)
        {
            const auto* raw = message.getRawData();
            // Bytes 10 and 11 hold the program number as 7-bit low and high parts; 4104 is 8 + 128
            // * 32.
            const bool header = message.getRawDataSize() > 12 && raw[5] == 0x5a && raw[6] == 5;

            if (header && raw[10] + 128 * raw[11] >= stopAtProgram)
                stalled = true;

            if (! stalled)
                deliver (message);
        };
        auto processor = std::make_unique<ZephynAudioProcessor> (ports);
        auto& model = processor->model;

        MainComp main (processor.get());
        juce::DocumentWindow window ("V5310-61 Controller", juce::Colours::black, 0, true);
        window.setUsingNativeTitleBar (false);
        window.setTitleBarHeight (0);
        // The window does not own main. Content is cleared before return, and main outlives the
        // window because it is declared first.
        window.setContentNonOwned (&main, false);
        window.setBounds (0, 0, 1024, 768);
        window.setVisible (true);

        // Calling the listener as the panel would closes the start-up panel at once.
        if (main.aboutPanel != nullptr)
            main.changeListenerCallback (main.aboutPanel);

        runUntil ([&] { return ! model.busy.load(); }, 5000);

        // Only the input is open: its lamp lit, the output's dark.
        model.midiDevices->updateDeviceList (true);
        model.selectPort (1, 0);
        main.handleAppBarCommand (77);
        run (300);
        bool saved = save (main, folder.getChildFile ("midi_setup.png"));

        // With the output open too, RECEIVE DATA, Programs and START.
        model.midiDevices->updateDeviceList (false);
        model.selectPort (0, 0);
        press (*main.midiSetup->receiveButton);
        auto* panel = main.transferDialog;
        press (*panel->buttons[2]);
        auto* progress = panel->progress;
        // The fields are set with notification off; the start button then reads them.
        progress->fromField->setText (juce::String (firstProgram), false);
        progress->toField->setText (juce::String (lastProgram), false);
        press (*progress->startButton);

        // Waits up to 10 s for the stall, then 300 ms more so the dialog repaints before the
        // snapshot.
        runUntil ([&] { return stalled.load(); }, 10000);
        run (300);
        // The save comes before the && so both files are always written; one failure keeps the
        // result false.
        saved = save (main, folder.getChildFile ("transfer_progress.png")) && saved;

        window.clearContentComponent();
        return saved;
    }
}

int main (int argc, char* argv[])
{
    // A relative argument is resolved against the working directory; with no argument, the working
    // directory itself is used.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : ".");
    folder.createDirectory();

    // The application's files go to a home of their own.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("linkshots-home", {}, false);
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    if (! prepareRealDisplay())
    {
        std::cerr << "no display: run it through run.sh" << std::endl;
        return 1;
    }

    bool saved = false;
    {
        // The initialiser is scoped so the framework shuts down before the temporary home is
        // deleted.
        juce::ScopedJuceInitialiser_GUI gui;
        saved = takePictures (folder);
    }

    home.deleteRecursively();
    return saved ? 0 : 1;
}
