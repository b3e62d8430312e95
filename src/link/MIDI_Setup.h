#pragma once

#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbLabel.h"
#include "widgets/OrbListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The page on which the user picks the MIDI input and output ports by name
// and starts receiving or transmitting objects. It changes nothing itself:
// each choice goes to its MIDI_SetupListeners as a code and a value, and the
// main component opens the port, closes the page or opens a dialog. The main
// component also writes the status line and the positions and lamps.
class MIDI_Setup : public juce::Component,
                   public orbbutListener,
                   public juce::ChangeListener
{
public:
    enum ActionCode
    {
        inputChosen = 300,
        secondInputChosen = 301,
        outputChosen = 302,
        okPressed = 203,
        pollPressed = 201,
        receivePressed = 2012,
        transmitPressed = 2013
    };

    // Builds the status line and the four buttons at their first places; the
    // opener lays them out finally.
    MIDI_Setup();
    ~MIDI_Setup() override;

    void addListener (MIDI_SetupListener* listener);
    void removeListener (MIDI_SetupListener* listener);

    // "NONE" followed by the names, for each row.
    void fillPortLists (const juce::StringArray& inputNames, const juce::StringArray& outputNames);

    // Shows the pop-up list of one row (300 input, 301 hidden second input,
    // 302 output) and reports the position chosen.
    void showPortMenu (int code);

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void buttonClicked (OrbBut* button, int buttonId) override;

    OrbLabel statusLabel;
    juce::StringArray inputItems;
    juce::StringArray outputItems;
    bool inputLamp = false;
    bool outputLamp = false;
    int selectedInput = 0;
    int selectedSecondInput = 0;
    int selectedOutput = 0;
    std::unique_ptr<OrbBut> okButton;
    std::unique_ptr<OrbBut> pollButton;
    std::unique_ptr<OrbBut> receiveButton;
    std::unique_ptr<OrbBut> transmitButton;

private:
    void tellListeners (int code, int value);
    void paintPortRow (juce::Graphics& g, const juce::String& caption, int y,
                       const juce::StringArray& items, int position, bool lampLit) const;

    OrbListenerList<MIDI_SetupListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Setup)
};
