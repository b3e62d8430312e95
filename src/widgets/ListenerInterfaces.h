#pragma once

#include "widgets/EventCode.h"

#include <juce_core/juce_core.h>

// The program's own reporting interfaces. A class that wants a sender's
// reports derives from the interface and registers its interface base with
// the sender. Every callback runs on the message thread, except
// stateListener::stateChanged, which the model may also call on the MIDI
// input thread.

class OrbBut;
class OrbCont;
class Message_Box;
class LibBut;
class InfoDescClass;
class OrbGrid_Prg;

// OrbBut: on a press (style 140: on its inner button's click).
class orbbutListener
{
public:
    virtual ~orbbutListener() = default;
    virtual void buttonClicked (OrbBut* button, int buttonId) = 0;
};

// OrbCont: for each user action on the control.
class OrbContListener
{
public:
    virtual ~OrbContListener() = default;
    virtual void controlChanged (OrbCont* control, EventCode event) = 0;
};

// Message_Box: its answer or the expiry of the timer its owner started; the
// context is the number given to the box's constructor.
class MSGBListener
{
public:
    virtual ~MSGBListener() = default;
    virtual void okClicked (Message_Box* box, int context) = 0;
    virtual void cancelClicked (Message_Box* box, int context) = 0;
    virtual void timedOut (Message_Box* box, int context) = 0;
};

// WinMovCan: a release over the tool where the press began (120 minimise,
// 121 full screen, 122 close).
class winToolListener
{
public:
    virtual ~winToolListener() = default;
    virtual void windowToolClicked (int code) = 0;
};

// LibBut: on a press.
class LibButListener
{
public:
    virtual ~LibButListener() = default;
    virtual void libButtonClicked (LibBut* button, int buttonId) = 0;
};

// TextInputCont: one of its own buttons was pressed.
class textmsgListener
{
public:
    virtual ~textmsgListener() = default;
    virtual void textInputAction (int inputId, int buttonId) = 0;
};

// LibClass: its list or selection changed (the code is always 0).
class LIB_Listener
{
public:
    virtual ~LIB_Listener() = default;
    virtual void libraryChanged (int code) = 0;
};

// InfoDescClass: a request to its owner, such as "ShowInfoInput".
class infoListener
{
public:
    virtual ~infoListener() = default;
    virtual void infoMessage (InfoDescClass* sender, const juce::String& message) = 0;
};

// The model: an event word was appended to one of its queues. May run on the
// MIDI input thread: implementers only schedule work for the message thread.
class stateListener
{
public:
    virtual ~stateListener() = default;
    virtual void stateChanged() = 0;
};

// PrgSelClass: an event of the program list.
class PrgSelListener
{
public:
    virtual ~PrgSelListener() = default;
    virtual void programListCallback (EventCode event) = 0;
};

// iPrgSelClass: an event of the touch-style program list.
class iPrgSelListener
{
public:
    virtual ~iPrgSelListener() = default;
    virtual void programListCallback (EventCode event) = 0;
    // A reassigned favourite could not be written to the favourites file.
    virtual void favoritesNotSaved (const juce::Result& reason) = 0;
};

// StpSelClass: an event of the setup list.
class StpSelListener
{
public:
    virtual ~StpSelListener() = default;
    virtual void setupListCallback (EventCode event) = 0;
    // A reassigned favourite could not be written to the favourites file.
    virtual void favoritesNotSaved (const juce::Result& reason) = 0;
};

// MIDI_Setup: a button (codes 201, 203, 2012, 2013, value 0) or a port pop-up
// (codes 300, 301, 302, value = the chosen index).
class MIDI_SetupListener
{
public:
    virtual ~MIDI_SetupListener() = default;
    virtual void midiSetupAction (int code, int value) = 0;
};

// Opening a MIDI port: selector 0 an output, any other value an input. The
// model implements it; the second callback has no use and stays empty there.
class MIDI_OUTListener
{
public:
    virtual ~MIDI_OUTListener() = default;
    virtual void selectPort (int selector, int index) = 0;
    virtual void portsChanged() = 0;
};

// OrbGrid_Prg: kind 15 on a double click, with the grid's current value.
class PrGridListener
{
public:
    virtual ~PrGridListener() = default;
    virtual void gridEvent (OrbGrid_Prg* grid, int kind, int value) = 0;
};
