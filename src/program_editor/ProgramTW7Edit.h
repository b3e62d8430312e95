#pragma once

#include "model/ChangeCodeLog.h"
#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class B3drawers;
class Edit_Arp;
class InfoDescClass;
class LCD_Comp;
class OrbBut;
class ProgComm_FXCont;
class TesCont;
class ZephynAudioProcessor;

// The page on which the user plays with a tone-wheel organ program of one
// MIDI channel: a display with the program's number, name, category,
// channel and "TW7", the description line, the "Program FX" band and nine
// drawbars bound to the channel's drawbar controllers. EXIT, INFO and WRITE
// go up to the owner as event words; ARP opens the arpeggiator editor over
// the page.
class ProgramTW7Edit : public juce::Component,
                       public orbbutListener,
                       public juce::ChangeListener,
                       public juce::ChangeBroadcaster
{
public:
    enum ButtonPosition
    {
        exitPosition,
        infoPosition,
        arpPosition,
        writePosition
    };
    enum ButtonId
    {
        exitId = 1111,
        infoId = 78,
        arpId = 971,
        writeId = 969
    };
    enum WordType
    {
        closeWord = 13,
        infoWord = 16,
        writeWord = 20
    };

    static constexpr int screenId = 1151;
    static constexpr int designWidth = 950, designHeight = 516;

    explicit ProgramTW7Edit (ZephynAudioProcessor* processor);
    ~ProgramTW7Edit() override;

    // Opens the page on a channel (0-15) within bounds { x, y, width, height }
    // (missing elements count as 0). Any other program or channel changes nothing.
    void showForChannel (int channel, const juce::Array<int>& bounds);

    void closeArpeggiatorEditor();
    // The arpeggiator editor is the only panel this page opens over itself.
    void closePanels() { closeArpeggiatorEditor(); }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    ZephynAudioProcessor* processor;
    int channel = 0;
    InfoDescClass* infoPanel = nullptr;
    bool shown = false;
    juce::Rectangle<int> savedBounds;
    LCD_Comp* lcd = nullptr;
    ProgComm_FXCont* fxSection = nullptr;
    B3drawers* drawbars = nullptr;
    TesCont* requestingControl = nullptr;
    juce::Array<EventCode> events;
    juce::Array<OrbBut*> buttons;
    juce::Rectangle<int> layoutArea{-475, 0, designWidth, designHeight};
    Edit_Arp* arpEditor = nullptr;

private:
    void showDisplay();
    void takeSectionRequest();
    void handleBufferCodes (int bufferChannel);
    void postWord (int type);
    void openArpeggiatorEditor();

    ChangeCodeLog::Cursor bufferCursors[16]{};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramTW7Edit)
};
