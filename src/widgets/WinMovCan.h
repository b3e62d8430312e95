#pragma once

#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The window-tool strip that stands in for a native title bar's buttons:
// close, minimise and full screen (a reduced strip has only close). A release
// over the tool where the press began reports its code; on the main window
// close stops the message loop without telling any listener.
class WinMovCan : public juce::Component
{
public:
    enum Code
    {
        noArea = 0,
        minimiseCode = 120,
        fullScreenCode = 121,
        closeCode = 122
    };

    WinMovCan (bool fullSet, bool fullSetToo, bool closeQuitsApplication);
    ~WinMovCan() override;

    void addListener (winToolListener* listener);

    // The tool under a point of the strip.
    int areaAt (int x) const;

    // The tool highlighted under the pointer, or noArea.
    int getHoveredArea() const;

    // Stops the message loop; a test puts its own function here.
    std::function<void()> quitApplication = [] { juce::JUCEApplicationBase::quit(); };

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void moved() override {}

    static constexpr int stripWidth = 70;
    static constexpr int stripHeight = 22;

private:
    bool isFullStrip() const noexcept   { return fullSet || fullSetToo; }
    void setHover (bool close, bool minimise, bool fullScreen);
    void report (int code);
    void drawLit (juce::Graphics& g, int x) const;

    OrbListenerList<winToolListener> listeners;
    const bool closeQuitsApplication;
    int releaseArea = noArea;
    int pressArea = noArea;
    juce::Image strip, stripLit;
    bool overMinimise = false, overFullScreen = false, overClose = false;
    const bool fullSet, fullSetToo;

    static constexpr int minimiseX = 18;
    static constexpr int fullScreenX = 34;
    static constexpr int buttonWidth = 16;
    static constexpr int imageY = 2;
    static constexpr int imageHeight = 17;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WinMovCan)
};
