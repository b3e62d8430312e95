#pragma once

#include "setup_editor/ZoneKeyClass.h"
#include "widgets/EventCode.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The RIFF page of the setup editor: the riff of one zone, its song, the key
// ranges that trigger and release it, its root note, looping, synchronisation
// and tempo. While the riff is off only "Active" and "Song" show. Controls
// send their own edits, strip drags included; ends the page pulls into order
// are only shown.
class Setp_Riff : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Control
    {
        active = 0,
        song,
        loop,
        recChannel,
        transpose,
        rootNote,
        triggerLow,
        triggerHigh,
        releaseLow,
        releaseHigh,
        condRel,
        local,
        syncZone,
        syncType,
        relSyncZone,
        relSyncType,
        tempoSource,
        srcTrack,
        velocity,
        duration,
        tickOffset,
        tempo,
        controlTotal
    };

    // Builds the controls, of which only "Active" shows, and the strips.
    explicit Setp_Riff (MidiCntrState* model);
    ~Setp_Riff() override;

    // Shows the riff of the zone.
    void refresh (int zone);

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    bool isActive() const { return controls[active]->getValue() != 0; }

    juce::Array<EventCode> events;
    juce::OwnedArray<TesCont> controls;
    std::unique_ptr<ZoneKeyClass> triggerStrip, releaseStrip, rootStrip;
    int requestControl = 0;

private:
    // Creates the 22 controls; only "Active" shows.
    void buildControls();
    // Creates the trigger, release and root-note strips beside their controls.
    void buildStrips();
    void applyVisibility();
    void showStrips();
    void applyValueChange (int index);
    void pullLowToHigh (int low, int high, ZoneKeyClass& strip);
    void takeStrip (ZoneKeyClass& strip, int low, int high);
    std::unique_ptr<ZoneKeyClass> makeStrip (int mode, const TesCont& beside);

    MidiCntrState* model;
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Riff)
};
