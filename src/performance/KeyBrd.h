#pragma once

#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class MidiCntrState;
class OctaveKeyClass;
class OrbBut;
class OrbLabel;
class PianoKey;
class WheelCnt;
class i_Image;

// The on-screen keyboard panel: three octaves of keys with their name labels,
// the octave strip, the pitch and modulation wheels, the channel label with its
// menu and the touch-mode switch. The keys talk to the model themselves; the
// wheels report to the panel's owner. The panel can be dragged up and down by
// its top bar; when such a drag ends it sets eventCode 126 and sends a change
// message.
class KeyBrd : public juce::Component,
               public juce::ChangeListener,
               public orbbutListener,
               public juce::ChangeBroadcaster
{
public:
    explicit KeyBrd (MidiCntrState* model);
    ~KeyBrd() override;

    // Moves keys, strip and labels to an octave; key k then plays k + 12 x octave.
    void relabelKeys (int octave);
    // Shows the channel menu at the channel label and applies the choice.
    void showChannelMenu();
    // Applies a channel chosen from the menu (1-16); anything else changes nothing.
    void applyChannelChoice (int channel);
    // Refreshes the channel label, brings the panel to the front and shows it.
    void showChannelLabel();
    // Releases every sounding key with its own note-off and clears the held flag.
    void releaseKeys();

    // Whether the window the panel lives in is the active one (replaceable for tests).
    std::function<bool()> isWindowActive;
    // Called while the panel is shown; a change from active to inactive releases the keys.
    void checkWindowActivity();

    bool isInDragZone (juce::Point<int> position) const;

    static juce::String channelText (int channel);
    static juce::String touchModeText (bool on);

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void moved() override;
    void visibilityChanged() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    static constexpr int keyCount = 36;
    static constexpr int labelCount = 22;
    static constexpr int dragCode = 126;
    static constexpr int dragZoneHeight = 46;

    // Children, read by the owner and the tests.
    OctaveKeyClass& getOctaveStrip() const noexcept    { return *octaveStrip; }
    WheelCnt& getPitchWheel() const noexcept           { return *pitchWheel; }
    WheelCnt& getModWheel() const noexcept             { return *modWheel; }
    OrbLabel& getChannelLabel() const noexcept         { return *channelLabel; }
    OrbBut& getTouchButton() const noexcept            { return *touchButton; }
    PianoKey& getKey (int index) const noexcept        { return *keys[index]; }
    OrbLabel& getKeyLabel (int index) const noexcept   { return *keyLabels[index]; }
    i_Image& getTopBar() const noexcept                { return *topBar; }
    i_Image& getSidePanel() const noexcept             { return *sidePanel; }

    int eventCode = 0;

private:
    class ActivityWatch;

    void addKeys();
    void addOctaveStrip();
    void addWheels();
    void addKeyLabels();
    void addChannelLabel();
    void placeBars();
    void createTouchButton();
    void changeOctave();
    void toggleTouchMode();
    void refreshChannelText();

    MidiCntrState* model;
    bool dragging = false;
    bool movedByDrag = false;
    std::unique_ptr<OctaveKeyClass> octaveStrip;
    std::unique_ptr<WheelCnt> modWheel, pitchWheel;
    std::unique_ptr<OrbLabel> channelLabel;
    const int keyRowTop = 61;
    std::unique_ptr<OrbBut> touchButton;
    juce::OwnedArray<PianoKey> keys;
    juce::OwnedArray<OrbLabel> keyLabels;
    int dragStartY = 0;
    std::unique_ptr<i_Image> topBar, sidePanel;
    std::unique_ptr<ActivityWatch> activityWatch;
    bool windowWasActive = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyBrd)
};
