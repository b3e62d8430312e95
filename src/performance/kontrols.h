#pragma once

#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ChannelCntrClass;
class OrbBut;
class OrbCont;
class ZephynAudioProcessor;

// The controllers page: nine knobs, nine drawbar faders and nine switches for
// 27 MIDI controllers of the selected channel, a 4 x 4 block of channel
// buttons, and below a 4 x 4 grid of cells showing the same controllers on
// every channel. Moving a control stores and sends its controller through
// the processor; values from the instrument arrive through showValue,
// showPitchBend and showModWheel.
class kontrols : public juce::Component,
                 public OrbContListener,
                 public orbbutListener,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    explicit kontrols (ZephynAudioProcessor* processor);
    ~kontrols() override;

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void controlChanged (OrbCont* control, EventCode event) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    // Lights the channel's button, binds the 27 controls to its rows and shows
    // their stored values.
    void selectChannel (int channel);

    // Shows a controller row's value: on the controls and the cell when the
    // row belongs to the selected channel, else on that channel's cell only.
    void showValue (int row, int value);
    void showPitchBend (int channel, int value);
    void showModWheel (int channel, int value);
    void refreshAllValues();

    void layOut (int x, int y, int w, int h);

    // The page design with its origin at (x, y), and the same design without
    // the strips above the channel buttons in a new 950 x 358 image.
    void paintContents (juce::Graphics& g, int x, int y);
    juce::Image renderBackground();

    // Control k: faders 0-8, knobs 9-17, switches 18-26.
    OrbCont* getControl (int k) const noexcept;
    OrbBut* getChannelButton (int channel) const noexcept   { return channelButtons[channel]; }
    ChannelCntrClass* getCell (int channel) const noexcept  { return cells[channel]; }
    int getSelectedChannel() const noexcept                  { return selectedChannel; }
    juce::Point<int> getOrigin() const noexcept              { return { originX, originY }; }

    // The design rectangle of control k, relative to the layout origin.
    static juce::Rectangle<int> designBounds (int k) noexcept;

    // The cell slot that mirrors control k.
    static int cellSlot (int k) noexcept;

    ZephynAudioProcessor* processor;
    juce::Rectangle<int> savedBounds;

    static constexpr int controlCount = 27;
    static constexpr int columns = 9;
    static constexpr int channelCount = 16;
    static constexpr int designWidth = 950, designHeight = 358;

private:
    int rowOf (int k, int channel) const;
    void setControl (OrbCont* control, int value, const juce::String& text);
    void paintDesign (juce::Graphics& g);
    void paintFrameStrips (juce::Graphics& g);
    void paintColumnPanels (juce::Graphics& g);
    void paintLabels (juce::Graphics& g);
    void paintGroupTags (juce::Graphics& g);
    void paintButtonStrips (juce::Graphics& g);

    int selectedChannel = 0;
    float scale = 1.0f;
    int originX = 0, originY = 0;
    juce::Image background;

    juce::OwnedArray<ChannelCntrClass> cells;
    juce::OwnedArray<OrbBut> channelButtons;
    juce::OwnedArray<OrbCont> faders, knobs, switches;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (kontrols)
};
