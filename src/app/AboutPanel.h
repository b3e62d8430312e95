#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class MIDI_scan;

// The full-window splash and About page. Opened at start-up with a timer: when
// it fires, the panel asks to close if the instrument has answered, else it
// runs the connection scan over itself and asks to close when the scan ends.
// Opened from the ABOUT tab it has no timer and a click closes it. It asks its
// owner to close it by change message.
class AboutPanel : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster,
                   public juce::Timer
{
public:
    AboutPanel (MidiCntrState* model, int milliseconds);
    ~AboutPanel() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    MIDI_scan* getScanPanel() const noexcept   { return scanPanel.get(); }
    bool isTimerArmed() const noexcept         { return timerArmed; }

    bool isStartupPanel = false;

    // The picture (2048 x 1536) is drawn at half size; the application
    // carries it reduced to that, so start-up decodes only the small copy.
    static constexpr const char* aboutPictureName = "about_picture_1024.png";
    static constexpr int designWidth = 1024;
    static constexpr int designHeight = 768;

private:
    int originX() const noexcept   { return (getWidth() - designWidth) / 2; }
    void startScan();
    void closeScan();

    MidiCntrState* model;
    std::unique_ptr<MIDI_scan> scanPanel;
    juce::HyperlinkButton webLink;
    juce::Label versionLabel;
    bool timerArmed = false;
    juce::Image aboutImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
