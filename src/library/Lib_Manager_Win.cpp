/*
 * Builds the library manager's window and its content and links them both ways: the window
 * forwards close requests to the content, and the content moves the window when its title strip is
 * dragged. The window owns the content.
 */
#include "library/Lib_Manager_Win.h"

#include "app/ZephynAudioProcessor.h"

Lib_Manager_Win::Lib_Manager_Win()
    : juce::DocumentWindow ({}, juce::Colours::black, 0, true)
{
    setUsingNativeTitleBar (false);
    setTitleBarHeight (0);
    setResizable (false, false);
}

Lib_Manager_Win::~Lib_Manager_Win()
{
    // Deletes the owned content while the window still exists.
    clearContentComponent();
}

void Lib_Manager_Win::closeButtonPressed()
{
    if (content != nullptr)
        content->requestClose();
}

void openLibraryManagerWindow (std::unique_ptr<Lib_Manager_Win>& window, const juce::Component& mainWindow,
                               juce::AudioProcessor& processor, MidiCntrState& model,
                               juce::ChangeListener* closeListener)
{
    if (window != nullptr)
    {
        window->toFront (true);
        window->setVisible (false);
        window->setVisible (true);
        return;
    }

    const auto x = mainWindow.getX();
    const auto width = mainWindow.getWidth();
    const auto height = mainWindow.getHeight();

    window = std::make_unique<Lib_Manager_Win>();
    auto* content = new Lib_Manager_Comp (processor, model);
    window->content = content;
    // The owned content is deleted with the window; the bounds set just below replace the size the
    // window takes from the content.
    window->setContentOwned (content, true);
    content->window = window.get();

    content->setBounds (0, 0, width, height);
    window->setBounds (x, 0, width, height);

    if (closeListener != nullptr)
        content->addChangeListener (closeListener);

    window->setAlwaysOnTop (false);
    window->setAlwaysOnTop (true);
    window->setVisible (true);
}

void openLibraryManagerWindow (std::unique_ptr<Lib_Manager_Win>& window, const juce::Component& mainWindow,
                               ZephynAudioProcessor& processor, juce::ChangeListener* closeListener)
{
    openLibraryManagerWindow (window, mainWindow, processor, processor.model, closeListener);
}
