#pragma once

#include "model/ChangeCodeLog.h"
#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Edit_Arp;
class InfoDescClass;
class LCD_Comp;
class LayerSumCont;
class OrbBut;
class Pad_Edit;
class ProgComm_CommonCont;
class ProgComm_FXCont;
class TesCont;
class ZephynAudioProcessor;

// The page on which the user edits the program in one MIDI channel's edit
// buffer (every program but a tone-wheel organ program): a display with the
// program's number, categories, name, channel and engine, five command
// buttons, the description line, the "Common" and "Program FX" bands, the
// layer rows and EXIT. The controls send their own edits; the page asks the
// instrument for the buffer's data, reloads when the buffer announces new
// data, and passes value-entry requests and commands up to its owner as
// event words. The arpeggiator editor and the pad panel open over it.
class ProgramEdit : public juce::Component,
                    public orbbutListener,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster
{
public:
    enum ButtonPosition { exitPosition, infoPosition, arpPosition, writePosition, importLayerPosition, padsPosition };
    enum ButtonId { exitId = 1111, infoId = 78, arpId = 971, writeId = 969, importLayerId = 968, padsId = 972 };
    enum WordType { closeWord = 13, infoWord = 16, writeWord = 20, importLayerWord = 22 };

    static constexpr int screenId = 115;
    static constexpr int contentWidth = 944;

    explicit ProgramEdit (ZephynAudioProcessor* processor);
    ~ProgramEdit() override;

    // Opens the page on a channel (0-15) within bounds { x, y, width, height }
    // (missing elements count as 0). An organ program or a channel outside
    // 0-15 changes nothing.
    void showForChannel (int channel, const juce::Array<int>& bounds);

    // Reloads every part from the channel's edit buffer when it is the page's channel.
    void reloadChannel (int channel);

    // Closes the arpeggiator editor and the pad panel, giving EXIT back.
    void closePanels();

    // The left edge of the bands for a page width.
    static int leftFor (int pageWidth) noexcept { return juce::jmax (20, (pageWidth - contentWidth) / 2); }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    ZephynAudioProcessor* processor;
    int channel = 0;
    InfoDescClass* infoPanel = nullptr;
    bool shown = false;
    juce::Rectangle<int> savedBounds;
    TesCont* requestingControl = nullptr;
    LCD_Comp* lcd = nullptr;
    LayerSumCont* layerList = nullptr;
    juce::Array<EventCode> events;
    ProgComm_FXCont* fxSection = nullptr;
    juce::OwnedArray<OrbBut> buttons;
    Pad_Edit* padPanel = nullptr;
    ProgComm_CommonCont* commonSection = nullptr;
    Edit_Arp* arpEditor = nullptr;

private:
    void handleBufferCodes (int bufferChannel);
    // Takes the first value-entry request of a child's queue into the page's
    // queue; for a type 19 also the control that asked.
    void takeRequest (juce::Array<EventCode>& childQueue, TesCont* askingControl);
    void refreshPadPanel();

    // Commands.
    void postWord (int type, int auxiliary);
    void offerLayerImport();
    void openArpeggiatorEditor();
    void openPadPanel();
    void closeArpeggiatorEditor();
    void closePadPanel();
    // EXIT shows again once no panel lies over the page.
    void giveExitBack();
    int programNumberOfChannel() const;
    void placeButton (int position, int x);

    ChangeCodeLog::Cursor bufferCursors[16] {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramEdit)
};
