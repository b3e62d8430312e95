#pragma once

#include "link/MidiPortLayer.h"

#include <juce_gui_extra/juce_gui_extra.h>

class MainComp;
class QuitSignals;
class ZephynAudioProcessor;

// The application object. Start-up creates the main window, the processor that
// owns all state (kept for the life of the process), fills the arrangement
// slots and shows the main component in the window; quitting deletes the
// window, whose main component saves the user's files and closes MIDI.
class NV4EditorApplication : public juce::JUCEApplication
{
public:
    NV4EditorApplication();
    ~NV4EditorApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;

    // The main window draws no native title bar: the application's own app bar
    // takes its place, so the window's own bar has height 0 and no buttons.
    class MainWindow : public juce::DocumentWindow
    {
    public:
        explicit MainWindow (const juce::String& name);
        ~MainWindow() override;

        void closeButtonPressed() override;

        // Called once, from the message loop, after the window's first paint.
        std::function<void()> onFirstPaint;

        ZephynAudioProcessor* processor = nullptr;

    private:
        void paintOverChildren (juce::Graphics&) override;

        JUCE_DECLARE_NON_COPYABLE (MainWindow)
    };

    // Where start-up places the window, and its size.
    static constexpr int windowX = 100;
    static constexpr int windowY = 0;
    static constexpr int windowWidth = 1024;
    static constexpr int windowHeight = 768;

    // Start-up steps 2 and 3, callable without a window: the processor with
    // its arrangement slots filled. It is never deleted.
    static ZephynAudioProcessor* createProcessor (MidiPortLayer& ports = MidiPortLayer::getSystemLayer());

    // Fills the 64 arrangement slots from the arrangement bank file, or from
    // the factory arrangements when there is none; 64 whole slots afterwards.
    static void fillArrangementSlots (ZephynAudioProcessor& processor);

private:
    MainComp* getMainComp() const;
    void quitSignalReceived();

    std::unique_ptr<QuitSignals> quitSignals;
    std::unique_ptr<MainWindow> mainWindow;
    ZephynAudioProcessor* processor = nullptr;
};
