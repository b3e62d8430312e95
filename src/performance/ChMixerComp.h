#pragma once

#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <future>

class MixButt;
class Mixer_Channel;
class OrbCont;
class ZephynAudioProcessor;

// The 16-channel mixer: a header of program slots over 16 channel strips,
// each strip control bound to channel parameter p of its channel (table row
// 16 x channel + p). A change made here is stored and sent through the
// processor; changes from elsewhere arrive through showParameter. Requests
// for the main component (an FX-chain slot used, a program slot clicked)
// wait in `requests` behind a change message.
class ChMixerComp : public juce::Component,
                    public OrbContListener,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster
{
public:
    explicit ChMixerComp (ZephynAudioProcessor* processor);
    ~ChMixerComp() override;

    void paint (juce::Graphics&) override;
    void visibilityChanged() override;
    void controlChanged (OrbCont* control, EventCode event) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void setBoundsAndLayout (int x, int y, int width, int height);

    // Shows one row of the parameter table on its strip: the program row
    // through showChannelProgram, any other through showChannelValue. A row
    // outside the table, or one that no strip control shows, changes nothing.
    // Virtual only so that a test can watch which rows arrive.
    virtual void showParameter (int row, int value);

    void showChannelProgram (int row, int program);
    void showChannelValue (int row, int value);

    // Applies a value chosen elsewhere (types 1 and 7 only, and only with refresh).
    void applyParameterEvent (EventCode event, bool refresh);

    // A note-on of the channel lights its meter.
    void raiseMeter (int channel, int velocity);

    // The program number as the header shows it: at least four digits.
    static juce::String programText (int program);

    // The page's x offset for a width: centred from 973 pixels on.
    static int xOffsetFor (int width) noexcept   { return width < 973 ? 0 : (width - 974) / 2; }

    Mixer_Channel* getStrip (int channel) const noexcept   { return strips[channel]; }
    MixButt* getHeader() const noexcept                     { return header; }

    // The whole look of the page; waits for its drawing to end.
    const juce::Image& getBackground();

    // The background is drawn on a worker, started by the constructor; with
    // later set, the next mixer built leaves it to startDrawingBackground or
    // to its first show, paint or getBackground, whichever comes first.
    // Start-up sets it while it builds the first screen, so that the drawing
    // waits until that screen is on the display instead of sharing the cores
    // with it.
    static void drawNextBackgroundLater (bool later);
    void startDrawingBackground();

    ZephynAudioProcessor* processor;
    bool shown = false;
    juce::Rectangle<int> savedBounds;
    juce::Array<EventCode> requests;

    static constexpr int stripCount = 16;
    static constexpr int controlsPerStrip = 15;
    static constexpr int requestType = 12;

private:
    void waitForBackground();
    void renderBackground();
    void createHeader();
    void createStrip (int channel, const juce::Image& backgroundSlice);
    void bindControls();
    void queueRequest (int number, int channel);

    juce::Image background, stripFace;
    std::future<void> backgroundDrawing;
    bool backgroundStarted = false;
    MixButt* header = nullptr;
    juce::OwnedArray<Mixer_Channel> strips;
    int boundControlCount = 0;
    int layoutX = 0, layoutY = 0, layoutWidth = 0, layoutHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChMixerComp)
};
