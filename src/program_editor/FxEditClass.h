#pragma once

#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LCD_Comp;
class MidiCntrState;
class OrbBut;

// The FX chain page that the FX chain list's EDIT opens: an empty display and
// EXIT on a dark page. EXIT asks the owner to close it (13 << 48); clicks on
// the page go nowhere.
class FxEditClass : public juce::Component,
                    public juce::ChangeListener,
                    public orbbutListener,
                    public juce::ChangeBroadcaster
{
public:
    static constexpr int screenId = 1171;
    static constexpr int closeWord = 13;

    explicit FxEditClass (MidiCntrState* model);
    ~FxEditClass() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    // EXIT keeps to the bottom right corner of the page.
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void buttonClicked (OrbBut* button, int buttonId) override;

    MidiCntrState* model;
    bool shown = false;
    juce::Array<EventCode> events;
    LCD_Comp* display = nullptr;
    OrbBut* exitButton = nullptr;
    int exitPosition = 0;
    juce::OwnedArray<OrbBut> buttons;
    // The chain the list asked to edit; the page shows none of it.
    int channel = 0, number = 0, value = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxEditClass)
};
