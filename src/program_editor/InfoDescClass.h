#pragma once

#include "model/ChangeCodeLog.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class OrbBut;

// The small panel that shows the description of a program or a setup and,
// when its owner asks for it, lets the user retype it. A program panel
// follows the keyboard channel's edit buffer (or, in bank mode, the stored
// program it awaits); a setup panel is fed by its owner (or, in bank mode,
// by the stored setup it awaits). A click asks the owner, through
// "ShowInfoInput", whether to enter text; the owner then calls beginTextEntry.
class InfoDescClass : public juce::Component,
                      public juce::ChangeListener,
                      public orbbutListener
{
public:
    enum State
    {
        normal = 0,
        textEntry = 4
    };

    static constexpr int okId = 1111, cancelId = 1113;

    InfoDescClass (int objectType, bool useBankObject, bool multiLine, MidiCntrState* model);
    ~InfoDescClass() override;

    void setProgramInfoData (const juce::MemoryBlock& info);
    void setInfoData (const juce::MemoryBlock& info);

    // Covers the owner (width x height) with the dimmed text entry.
    void beginTextEntry (int width, int height);

    void addInfoListener (infoListener* listener);
    void removeInfoListener (infoListener* listener);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    juce::String message;
    juce::uint32 backgroundColour = 0;
    int awaitedId = 0;
    juce::MemoryBlock rawInfo;
    int state = normal;
    juce::String text;
    // The program or setup the text belongs to; written by owners that show
    // a picked object's text themselves.
    int objectNumber = 0;
    std::unique_ptr<juce::TextEditor> editor;
    std::unique_ptr<OrbBut> okButton, cancelButton;

private:
    bool isProgramPanel() const noexcept { return objectType == 2; }
    juce::Array<juce::ChangeBroadcaster*> watchedSources() const;
    void showText (const juce::String& newText);
    void endTextEntry();
    void sendDescription();

    MidiCntrState* model;
    int objectType;
    bool useBankObject, multiLine;
    juce::Array<infoListener*> infoListeners;
    juce::CriticalSection listenerLock;
    ChangeCodeLog::Cursor bufferCursors[16] {};
    juce::Rectangle<int> savedBounds;
    int savedState = normal;
    int editorX = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InfoDescClass)
};
