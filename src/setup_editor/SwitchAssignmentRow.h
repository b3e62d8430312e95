#pragma once

#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class MidiCntrState;

// What the switch rows and the key-trigger rows share: a 110-pixel strip of
// controls over one controller record of the zone shown, showing only the
// controls of its mode ("OFF", "MIDI CC", "Notes/Chord"), and the eight key
// velocities only while "Velocity" reads "PER KEY". The controls send their
// own edits; the owning page listens to them.
class SwitchAssignmentRow : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int rowHeight = 110;
    static constexpr int modeKind = 382, velocityKind = 384;

    // When a control shows.
    enum class Shown
    {
        always,
        inModesZeroAndOne,
        inModeZero,
        inModeOne,
        withKeyVelocities // mode 1 while the velocity is "PER KEY"
    };

    struct ControlSpec
    {
        juce::String label;
        int field, displayKind, minimum, maximum, start, x, y, width, fifthPart;
        Shown shown;
        bool sendsLinkedSecond;
    };

    // "Key 1"-"Key 8" over "Vel 1"-"Vel 8", in columns from firstX.
    static void appendKeysAndVelocities (std::vector<ControlSpec>& items, int firstX, int spacing, int width);

    ~SwitchAssignmentRow() override;

    // Shows zone z's record (nothing sent): "Mode" sets the mode first, then
    // "Velocity" decides whether the key velocities show.
    void loadZone (int zone);
    // Shows the controls of a mode; with requestZone, asks the instrument for
    // the zone's data instead of repainting (its answer reloads the row).
    void setMode (int newMode, bool requestZone);
    // A new Velocity: the key velocities show only for "PER KEY" in mode 1.
    void applyKeyVelocity (int velocity);
    // Fills the key velocities from the table of the controller reply, while they show.
    void loadKeyVelocities();

    int getMode() const noexcept { return mode; }
    int getKeyVelocity() const noexcept { return keyVelocity; }
    int getFirstKeyVelocityControl() const noexcept { return firstKeyVelocity; }

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    juce::String name;
    int controllerNumber;
    juce::OwnedArray<TesCont> controls;
    juce::Rectangle<int> placement; // written by the owning page with the row's bounds

protected:
    SwitchAssignmentRow (MidiCntrState* model, const juce::String& name, int controllerNumber, int groupCode,
                         const std::vector<ControlSpec>& items);

private:
    void createControls();
    void showKeyVelocities (bool show);
    bool isShownInMode (Shown shown, bool shownNow) const;
    bool isLabelled (Shown shown) const;

    MidiCntrState* model;
    int groupCode;
    std::vector<ControlSpec> items;
    int firstKeyVelocity = 0;
    int mode = -2;
    int keyVelocity = 0;
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwitchAssignmentRow)
};
