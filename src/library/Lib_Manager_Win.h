#pragma once

#include "library/Lib_Manager_Comp.h"

// The library manager's top-level window: no title bar of its own (the
// content's title strip moves it), black, always on top; the content is
// placed when the window is built.
class Lib_Manager_Win : public juce::DocumentWindow
{
public:
    Lib_Manager_Win();
    ~Lib_Manager_Win() override;

    Lib_Manager_Comp* content = nullptr;

    void paint (juce::Graphics&) override {}
    void resized() override {}

    // The window manager's close request closes it as the close area does.
    void closeButtonPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Win)
};

// Opens the library manager over the main window's horizontal span at the top
// of the screen, with the main window's size, and makes closeListener hear its
// content's close request; when the window is already open it is only brought
// to the front.
void openLibraryManagerWindow (std::unique_ptr<Lib_Manager_Win>& window, const juce::Component& mainWindow,
                               ZephynAudioProcessor& processor, juce::ChangeListener* closeListener);

// The same with the processor's chunk operations and its model given apart.
void openLibraryManagerWindow (std::unique_ptr<Lib_Manager_Win>& window, const juce::Component& mainWindow,
                               juce::AudioProcessor& processor, MidiCntrState& model,
                               juce::ChangeListener* closeListener);
