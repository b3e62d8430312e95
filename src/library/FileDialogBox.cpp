/*
 * Keeps a process-wide list of live file dialogs so that others can ask whether any is open and
 * close them all. Each dialog joins the list in its constructor and leaves it in its destructor. A
 * close request from the window ends the modal loop as a cancel would. The browser's path box is
 * rewired so that relative names resolve inside the folder shown.
 */
#include "library/FileDialogBox.h"

namespace
{
    // The dialogs that exist now, the latest last. Message thread only.
    juce::Array<FileDialogBox*>& openDialogs()
    {
        static juce::Array<FileDialogBox*> dialogs;
        return dialogs;
    }
}

// The dialog's background is the default look-and-feel's window background colour.
FileDialogBox::FileDialogBox (const juce::String& title, juce::FileBrowserComponent& browser, bool warnAboutOverwriting)
    : juce::FileChooserDialogBox (title, {}, browser, warnAboutOverwriting,
                                  juce::Desktop::getInstance().getDefaultLookAndFeel()
                                      .findColour (juce::ResizableWindow::backgroundColourId))
{
    readPathBoxRelativeToRoot (browser);
    // Registered only after the path box is rewired; the destructor removes it, so the list holds
    // only live dialogs.
    openDialogs().add (this);
}

FileDialogBox::~FileDialogBox()
{
    openDialogs().removeFirstMatchingValue (this);
}

bool FileDialogBox::isAnyOpen()
{
    return ! openDialogs().isEmpty();
}

void FileDialogBox::closeAllAsCancel()
{
    // Each dialog's loop ends with result 0, the cancelled result. Removal from the list happens
    // only when each object is destroyed.
    for (auto* dialog : openDialogs())
        dialog->exitModalState (0);
}

void FileDialogBox::userTriedToCloseWindow()
{
    // 0 makes the dialog's show report no choice, just as a cancel does.
    exitModalState (0);
}

void FileDialogBox::readPathBoxRelativeToRoot (juce::FileBrowserComponent& browser)
{
    // The browser takes the path box's text as an absolute path; its own
    // handler is kept and runs on the completed text.
    for (auto* child : browser.getChildren())
    {
        // Every ComboBox among the browser's direct children is treated as a path box and rewired.
        auto* pathBox = dynamic_cast<juce::ComboBox*> (child);

        if (pathBox == nullptr)
            continue;

        // The browser's own handler is captured by value before onChange is replaced, so it still
        // runs after the rewrite.
        pathBox->onChange = [pathBox, &browser, browserHandler = pathBox->onChange]
        {
            const auto typed = pathBox->getText().trim().unquoted();

            // With root /home/u/Music, typing Drums becomes /home/u/Music/Drums. Empty or absolute
            // text passes through unchanged.
            if (typed.isNotEmpty() && ! juce::File::isAbsolutePath (typed))
                pathBox->setText (browser.getRoot().getChildFile (typed).getFullPathName(), juce::dontSendNotification);

            if (browserHandler != nullptr)
                browserHandler();
        };
    }
}
