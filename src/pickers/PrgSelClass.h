#pragma once

#include "pickers/ProgPanel.h"
#include "widgets/LCD_Comp.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbCont.h"
#include "widgets/OrbLabel.h"
#include "widgets/OrbListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class ZephynAudioProcessor;
class MidiCntrState;
class FxcSelClass;

// Whether the organ panel shows the controller itself (drawbars and switches).
bool isOrganController (int controller);

// The program page: one channel's program as live controls over a panel
// picture - level, pan, the three FX chain slots, the two sends and one
// control per controller the program assigns; tone-wheel organ programs get
// drawbars and switches instead. Every move is stored and sent at once.
class PrgSelClass : public juce::Component,
                    public OrbContListener,
                    public juce::ChangeListener,
                    public orbbutListener,
                    public juce::Timer
{
public:
    static constexpr int controlCount = 50, fixedControlCount = 7;
    static constexpr int organViewKind = 99;
    static constexpr int refreshMilliseconds = 50;

    explicit PrgSelClass (ZephynAudioProcessor* processor);
    ~PrgSelClass() override;

    void addListener (PrgSelListener* listener)    { listeners.add (listener); }
    void removeListener (PrgSelListener* listener) { listeners.remove (listener); }

    void showProgram (int channel, int program);
    void updateParameter (int row, int value);
    void layOutParameters();
    void layOutOrganParameters();
    void renderBackground();

    // A click on FX chain slot 0, 1 or 2 (insert, AUX 1, AUX 2) opens the
    // page's own chain picker over the whole page.
    void openFxChainPopup (int slot);
    // The open chain picker, or nullptr.
    FxcSelClass* getFxChainPopup() const noexcept { return fxPopup.get(); }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void controlChanged (OrbCont* control, EventCode event) override;
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    OrbCont& getControl (int index) const      { return *controls[index]; }
    ProgPanel& getPanel() const noexcept       { return *panel; }
    LCD_Comp& getDisplay() const noexcept      { return *display; }
    OrbLabel& getNameLabel() const noexcept    { return *nameLabel; }
    juce::Rectangle<int> getControlArea (int index) const;

    // Written by the opener and by the main component.
    bool shown = false, panelOpen = false;
    bool refreshPending = false;
    int pendingChannel = 0, pendingProgram = 0;
    int channel = 0;
    int program = 0;
    int pageWidth = 1024;

    // Read by the page's owner and tests.
    int controlsInUse = 0;
    int firstOrganSwitch = 0;
    int viewKind = 0, backgroundKind = -1;
    std::array<int, 3> fxSlotControls { { 0, 0, 0 } };
    juce::Point<int> infoBoxOrigin;
    std::array<juce::uint8, 128> controllerDisplayTypes {};

private:
    struct Binding
    {
        juce::String label;
        int row, minimum, maximum, displayType, channel;
    };

    MidiCntrState& model() const;
    void bindControl (int index, const Binding& binding, bool captureFirst);
    Binding channelBinding (const juce::String& label, int parameter, int displayType) const;
    void bindFixedControls (const std::array<juce::Rectangle<int>, fixedControlCount>& areas, bool capture);
    void setArea (int index, juce::Rectangle<int> area);
    void bindControllers (int firstControl, bool skipOrganControllers);
    void hideAllControls();
    void fillControlValues();
    void placeDisplay();
    void sendToListeners (EventCode word);
    void changeValue (int row, int value, int eventChannel);
    juce::String valueText (int row, int value) const;
    bool isRow (int row) const;
    void closePanel();
    void drawStandardBackground (juce::Graphics& g) const;
    void drawOrganBackground (juce::Graphics& g) const;
    void drawSwitchBracket (juce::Graphics& g, const juce::String& caption, int firstControl, int lastControl,
                            int postHeight, int armLength) const;
    void pressPanelFilter (OrbBut* button);
    void applyFxPopupWords();
    void closeFxChainPopup();
    void placeFxChainPopup();

    OrbListenerList<PrgSelListener> listeners;
    ZephynAudioProcessor* processor;
    std::unique_ptr<ProgPanel> panel;
    std::unique_ptr<LCD_Comp> display;
    std::unique_ptr<OrbLabel> nameLabel;
    juce::OwnedArray<OrbCont> controls;
    juce::Array<int> areaX, areaY, areaWidth, areaHeight;
    juce::Image panelPicture, background;
    // The open chain picker; a closed one waits in retiredFxPopup until the
    // next open, so that it is not deleted inside its own change message.
    std::unique_ptr<FxcSelClass> fxPopup, retiredFxPopup;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrgSelClass)
};
