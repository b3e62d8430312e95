#pragma once

#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TesCont;
class OrbBut;
class LscrollClass;
class SeqArp_Cont;
class ZoneKeyClass;

// The arpeggiator control panel: the parameter controls of one arpeggiator
// (a channel's program or a zone of the current setup), the preset selector,
// the key-range strip, the step-sequencer pane with its scroll bar and EXIT.
// It asks the instrument for the arpeggiator, loads the reply, switches
// between the Off, Classic and Step Sequencer layouts and passes control
// clicks on to its owner. The controls and lanes send their own edits; the
// panel itself sends only requests.
class Arp_Cont : public juce::Component,
                 public juce::ChangeListener,
                 public orbbutListener,
                 public juce::ChangeBroadcaster,
                 public juce::Timer
{
public:
    // Indexes into controls.
    enum ControlIndex
    {
        beats = 1, duration, durationMode, durationPattern, keyZoneHigh, keyZoneLow, latch, limitOption,
        mode, numberSteps, playOrder, shiftAmount, shiftLimit, shiftMode, shiftPattern, state, tempo,
        fraction, velocity, fixedVelocity, velocityPattern, arpPreset, syncType, syncTo
    };

    static constexpr int controlSlots = 25;
    static constexpr int programTarget = 1, setupZoneTarget = 13;
    static constexpr int exitButtonId = 1111;
    static constexpr int stepColumnWidth = 54;
    // Data bytes that hold every control's byte; a shorter block is ignored.
    static constexpr int minimumDataBytes = 46;
    static constexpr int warningMilliseconds = 2000;

    explicit Arp_Cont (MidiCntrState* model);
    ~Arp_Cont() override;

    // Creates every child: the controls with their addresses for the model's
    // current target, the selector, strip, EXIT, pane and scroll bar.
    void buildControls();

    void requestArpData();
    // A block of a 4-byte header and the arpeggiator's bytes.
    void loadArpData (const juce::MemoryBlock& block);

    void showOffLayout();
    void showClassicLayout();
    void showStepSequencerLayout();

    TesCont* getControl (int index) const noexcept { return controls[index]; }
    TesCont* getPresetSelector() const noexcept    { return presetSelector; }
    OrbBut* getExitButton() const noexcept         { return exitButton; }
    SeqArp_Cont* getSequencerPane() const noexcept { return sequencerPane; }
    LscrollClass* getStepScrollBar() const noexcept { return stepScrollBar; }
    ZoneKeyClass* getKeyRangeStrip() const noexcept { return keyRangeStrip; }
    juce::Label* getWarningLabel() const noexcept  { return warningLabel.get(); }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;
    void timerCallback() override;

    // Click events passed on to the owner, who empties the list, and the
    // index of the control clicked last.
    juce::Array<EventCode> forwardedEvents;
    int clickedIndex = 0;

private:
    void configureControls();
    void addressControls (int target, int index);
    void buildPresetSelector();
    void placeControls (bool setupTarget);
    void buildChildren();

    bool isSetupTarget() const noexcept;
    bool handleControlMessage (int index);
    void reactToControl (int index);
    void showSteps (int count);
    void updateKeyRangeStrip();
    void showFractionByTempo();
    void repaintKeyZoneLabels();
    void showWarning();
    void loadSteps (const juce::MemoryBlock& block);
    void setShown (std::initializer_list<int> indexes, bool shown);
    void showOneOf (int shownIndex, int hiddenIndex);

    MidiCntrState* model;
    OrbBut* exitButton = nullptr;
    TesCont* presetSelector = nullptr;
    juce::Array<TesCont*> controls;
    std::unique_ptr<juce::Label> warningLabel;
    SeqArp_Cont* sequencerPane = nullptr;
    float fontScale = 1.0f;
    int visibleSteps = 16;
    LscrollClass* stepScrollBar = nullptr;
    ZoneKeyClass* keyRangeStrip = nullptr;
    int controlCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Arp_Cont)
};
