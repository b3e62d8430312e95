#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

// The application object: creates the one main window at start-up and deletes
// it at quit.
class NV4EditorApplication : public juce::JUCEApplication
{
public:
    NV4EditorApplication() = default;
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

    private:
        JUCE_DECLARE_NON_COPYABLE (MainWindow)
    };

    // Where start-up places the window, and its size.
    static constexpr int windowX = 100;
    static constexpr int windowY = 0;
    static constexpr int windowWidth = 1024;
    static constexpr int windowHeight = 768;

private:
    std::unique_ptr<MainWindow> mainWindow;
};
