#include "library/FileDialogBox.h"

FileDialogBox::FileDialogBox (const juce::String& title, juce::FileBrowserComponent& browser, bool warnAboutOverwriting)
    : juce::FileChooserDialogBox (title, {}, browser, warnAboutOverwriting,
                                  juce::Desktop::getInstance().getDefaultLookAndFeel()
                                      .findColour (juce::ResizableWindow::backgroundColourId))
{
    readPathBoxRelativeToRoot (browser);
}

void FileDialogBox::userTriedToCloseWindow()
{
    exitModalState (0);
}

void FileDialogBox::readPathBoxRelativeToRoot (juce::FileBrowserComponent& browser)
{
    // The browser takes the path box's text as an absolute path; its own
    // handler is kept and runs on the completed text.
    for (auto* child : browser.getChildren())
    {
        auto* pathBox = dynamic_cast<juce::ComboBox*> (child);

        if (pathBox == nullptr)
            continue;

        pathBox->onChange = [pathBox, &browser, browserHandler = pathBox->onChange]
        {
            const auto typed = pathBox->getText().trim().unquoted();

            if (typed.isNotEmpty() && ! juce::File::isAbsolutePath (typed))
                pathBox->setText (browser.getRoot().getChildFile (typed).getFullPathName(), juce::dontSendNotification);

            if (browserHandler != nullptr)
                browserHandler();
        };
    }
}
