#pragma once

#include "setup_editor/ZoneKeyClass.h"
#include "widgets/EventCode.h"

#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class LscrollClass;

// The ZONE page of the setup editor: the header fields and velocity settings
// of one zone of the current setup. Its controls send their own edits; the
// page keeps partner values consistent on screen (key range, velocity range)
// and passes a control's first value-entry request (type 18 or 19) up to the
// editor through its own queue.
class Setp_Zone : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    // Control indices the editor and the page's rules name.
    enum Control
    {
        status = 0,
        keyZoneLow = 7,
        keyZoneHigh = 8,
        velocityMode = 16,
        velocityValue = 17,
        velocityScale = 18,
        velocityOffset = 19,
        velocityCurve = 20,
        velocityLow = 21,
        velocityHigh = 22,
        singlePad = 24,
        output = 29
    };
    static constexpr int controlTotal = 30;

    explicit Setp_Zone (MidiCntrState* model);
    ~Setp_Zone() override;

    // Reloads every control but "Single Pad" and "Output" from zone z of the
    // current setup; shown, never sent.
    void refresh (int z);

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    bool isZoneActive() const noexcept { return zoneActive; }
    int getZone() const noexcept { return zone; }
    ZoneKeyClass& getKeyStrip() noexcept { return *keyStrip; }
    LscrollClass& getVelocityBar() noexcept { return *velocityBar; }

    juce::Array<EventCode> events;
    int valueEntryControl = 0;
    juce::OwnedArray<TesCont> controls;

private:
    void createZoneControls();
    void applyStatus();
    void applyVelocityModeVisibility();
    void showKeyRange();
    void showVelocityRange();
    void loadControls (std::initializer_list<int> indices);
    void handleControlEvents (int index);
    void applyValueChange (int index);

    MidiCntrState* model;
    int zone = 0;
    bool zoneActive = false;
    float scale = 1.0f;
    std::unique_ptr<ZoneKeyClass> keyStrip;
    std::unique_ptr<LscrollClass> velocityBar;
    int controlCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Zone)
};
