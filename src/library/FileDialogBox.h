#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The framework's file dialog as the application shows it: the window
// closes (as CANCEL) when the window manager asks it to, and a relative name
// typed into the path box names a folder inside the one shown.
class FileDialogBox : public juce::FileChooserDialogBox
{
public:
    FileDialogBox (const juce::String& title, juce::FileBrowserComponent& browser, bool warnAboutOverwriting);
    ~FileDialogBox() override;

    // The window manager's close request (Alt+F4, the frame's close button).
    void userTriedToCloseWindow() override;

    // Makes a relative name in the browser's path box a path inside the folder
    // the browser shows, before the browser takes it.
    static void readPathBoxRelativeToRoot (juce::FileBrowserComponent& browser);

    // A dialog runs its own message loop inside the handler that opened it, so
    // whoever would delete that handler's window first closes every dialog
    // still open (as CANCEL) and waits until none is: the dialog object lives
    // exactly as long as that loop and its handler's call.
    static bool isAnyOpen();
    static void closeAllAsCancel();

private:
    JUCE_DECLARE_NON_COPYABLE (FileDialogBox)
};
