#pragma once

#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// One row of the continuous-controller pages: what one controller entry of
// the zone shown does (Mode, Destination, Scale, Add, Curve, Entry Position,
// Exit Value). The controls send their own edits; the row only shows the
// controls its Mode allows and asks for the zone again when the user changes
// the Mode. The owning page listens to the controls, not the row.
class Multi_Slider : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Control
    {
        modeControl = 0,
        destinationControl,
        scaleControl,
        addControl,
        curveControl,
        entryPositionControl,
        exitValueControl,
        controlCount
    };

    static constexpr int rowHeight = 76;
    static constexpr int groupCode = 37;

    Multi_Slider (MidiCntrState* model, const juce::String& title, int entry);
    ~Multi_Slider() override;

    // Shows zone z's values (not sent); a Mode that differs sets the row's mode.
    void refresh (int z);
    // A Mode the user chose: the row shows its controls and asks for the zone.
    void setMode (int newMode);

    int getMode() const noexcept { return mode; }
    int getEntry() const noexcept { return entry; }
    const juce::String& getTitle() const noexcept { return title; }

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    juce::OwnedArray<TesCont> controls;
    juce::Rectangle<int> placement; // written by the owning page with the row's bounds

private:
    void createControls();
    void applyModeVisibility();
    void drawLabel (juce::Graphics& g, const TesCont& control) const;

    MidiCntrState* model;
    juce::String title;
    int entry;
    int zone = 0;
    int mode = -2;
    float scale = 1.0f;
    int contentOriginX = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Slider)
};
