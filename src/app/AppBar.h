#pragma once

#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class AppSetBarBut;
class OrbBut;
class WinMovCan;

// The 64-pixel bar along the top of the main window, standing in for a title
// bar: seven view tabs, the settings button, the window-tool strip, and a drag
// on the bar itself moves the window. It decides nothing: each press or drag
// leaves one command and sends a change message for the main component.
class AppBar : public juce::Component,
               public juce::ChangeBroadcaster,
               public orbbutListener,
               public juce::ChangeListener
{
public:
    AppBar();
    ~AppBar() override;

    enum TabRole { programTab, multiTab, midiTab, keysTab, mixerTab, controlsTab, aboutTab, tabRoleCount };

    enum Command
    {
        programCommand = 301,
        multiCommand = 302,
        midiCommand = 77,
        keysCommand = 967,
        mixerCommand = 816,
        controlsCommand = 817,
        aboutCommand = 888,
        libraryManagerCommand = 128,
        moveWindowCommand = 123
    };

    OrbBut* getTab (TabRole role) const   { return tabs[tabIndex[role]]; }

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    AppSetBarBut* settingsButton = nullptr;
    juce::Point<int> downPosition, dragPosition;
    int command = 0;
    WinMovCan* windowTools = nullptr;
    juce::Array<OrbBut*> tabs;
    int tabIndex[tabRoleCount] = { 0, 1, 2, 3, 4, 5, 6 };

private:
    void report (int newCommand);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppBar)
};
