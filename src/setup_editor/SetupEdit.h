#pragma once

#include "arp_editor/Edit_Arp.h"
#include "model/ChangeCodeLog.h"
#include "model/ObjMultiClass.h"
#include "setup_editor/Setp_Zone.h"
#include "setup_editor/Setp_Common.h"
#include "setup_editor/Setp_FX.h"
#include "setup_editor/Setp_Mix.h"
#include "setup_editor/Setp_Ribbon.h"
#include "setup_editor/Setp_Riff.h"
#include "setup_editor/Setp_CCPedal.h"
#include "setup_editor/Setp_KeyTrig.h"
#include "setup_editor/Setp_Knobs.h"
#include "setup_editor/Setp_Pads.h"
#include "setup_editor/Setp_PedalSW.h"
#include "setup_editor/Setp_Pressure.h"
#include "setup_editor/Setp_Sliders.h"
#include "setup_editor/Setp_Switches.h"
#include "setup_editor/Setp_Wheel.h"
#include "program_editor/InfoDescClass.h"
#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class OrbBut;
class LCD_Comp;
class Message_Box;
class TesCont;
class progBarSM;

// The editor of the current setup: a strip of zone buttons, a column of page
// tabs, the action buttons, the setup's display and description, and one
// page at a time for the current zone. It refreshes what is open when the
// setup edit buffer announces new data, asks the instrument for what a page
// shows, and passes page requests up to its owner as event words.
class SetupEdit : public juce::Component,
                  public MSGBListener,
                  public juce::ChangeListener,
                  public orbbutListener,
                  public juce::ChangeBroadcaster
{
public:
    // Page numbers; each tab's button id is its page.
    enum Page
    {
        zonePageNumber = 0,
        commonPageNumber = 1,
        wheelPageNumber = 2,
        sliderPageNumber = 3,
        switchPageNumber = 4,
        riffPageNumber = 5,
        multiFxPageNumber = 6,
        swPedalPageNumber = 8,
        padsPageNumber = 9,
        arpPageNumber = 11,
        keysPageNumber = 12,
        ccPedalPageNumber = 13,
        pressurePageNumber = 14,
        mixPageNumber = 15,
        knobPageNumber = 17,
        ribbonPageNumber = 18
    };

    // Action button ids.
    static constexpr int exitId = 1111, writeId = 969, importZoneId = 968, duplicateId = 970, deleteZoneId = 1116;
    static constexpr int screenId = 114;
    // Contexts of the confirmation box.
    static constexpr int deleteContext = 27, receivingContext = 28, duplicateContext = 29;
    static constexpr int reloadSilenceMs = 3000;

    explicit SetupEdit (MidiCntrState* model);
    ~SetupEdit() override;

    void showSetup (int setupNumber, int x, int y, int width, int height);
    void selectZone (int zone);
    void updateZoneStrip (int zoneCount, int zone);
    static void requestZoneData (MidiCntrState* model, int zone);

    void buildPage (int zone, int page);
    void deletePages();
    void endZoneReload();
    // A DUPLICATE or DELETE ZONE question not yet answered is withdrawn;
    // one already answered finishes its work.
    void withdrawUnansweredQuestion();

    // The setup's zone count, within 0 to 16.
    int getZoneCount() const;
    // The current setup's number, at least 1.
    int getSetupNumber() const;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;
    void okClicked (Message_Box* box, int context) override;
    void cancelClicked (Message_Box* box, int context) override;
    void timedOut (Message_Box* box, int context) override;

    MidiCntrState* model;
    juce::OwnedArray<OrbBut> actionButtons;
    TesCont* pendingControl = nullptr;
    juce::OwnedArray<OrbBut> zoneButtons;
    std::unique_ptr<LCD_Comp> lcd;
    juce::OwnedArray<OrbBut> tabs;

    std::unique_ptr<Setp_Common> commonPage;
    std::unique_ptr<Setp_Wheel> wheelPage;
    std::unique_ptr<Setp_Pads> padsPage;
    std::unique_ptr<Setp_Ribbon> ribbonPage;
    std::unique_ptr<Setp_PedalSW> swPedalPage;
    std::unique_ptr<Setp_Switches> switchPage;
    std::unique_ptr<Setp_Riff> riffPage;
    std::unique_ptr<Setp_Sliders> sliderPage;
    std::unique_ptr<Setp_Knobs> knobPage;
    std::unique_ptr<Setp_Zone> zonePage;
    std::unique_ptr<Setp_Mix> mixPage;
    std::unique_ptr<Setp_KeyTrig> keysPage;
    std::unique_ptr<Setp_FX> multiFxPage;
    std::unique_ptr<Setp_CCPedal> ccPedalPage;
    std::unique_ptr<Setp_Pressure> pressurePage;
    std::unique_ptr<Edit_Arp> arpPage;

    juce::Array<EventCode> events;
    int currentPage = 0;
    Message_Box* messageBox = nullptr;
    progBarSM* reloadBar = nullptr;
    int reloadSegments = 0; // the bar keeps its segment count to itself
    bool reloadingZones = false;
    std::unique_ptr<InfoDescClass> infoPanel;
    int currentZone = 0;
    juce::Rectangle<int> lcdBackdrop;

    // Kept for the owner that shows and parks the editor.
    bool shown = false;
    juce::Rectangle<int> savedBounds;

private:
    // Ends the zone reload when the instrument stays silent.
    class ReloadTimer : public juce::Timer
    {
    public:
        explicit ReloadTimer (SetupEdit& editor)
            : owner (editor)
        {
        }
        void timerCallback() override { owner.endZoneReload(); }

    private:
        SetupEdit& owner;
    };

    void buildZoneStrip();
    void buildTabs();
    void buildActionButtons();
    OrbBut& addButton (juce::OwnedArray<OrbBut>& array, const juce::String& text, int id);

    // Change codes of the setup edit buffer.
    void handleChangeCodes();
    void handleZoneData (int zone);
    void handleControllerData (int zone);
    void handleHeader();
    void reloadMixPage();
    void refreshOpenPage (int zone);
    void showZoneAfterDelete (int remaining, int deletedZone);
    void loadArpData (int zone);
    void advanceZoneReload();
    void beginZoneReload (int segments);

    // Page events.
    bool handlePageMessage (juce::ChangeBroadcaster* source);
    void forwardPageEvent (juce::Array<EventCode>& queue, bool takesType18, const std::function<void()>& recordControl);

    void refreshRowPages (int zone);
    void loadKeyTriggerVelocities (int zone);

    void buildArpPage (int zone);
    void openConfirmation (const juce::String& text, int context);
    void closeMessageBox();
    void mirrorDuplicate();
    void mirrorDelete();
    void postEvent (EventCode event);
    void sendRequest (const juce::MemoryBlock& request);
    void listenToSetup();
    bool isRegisteredWithSetup = false;
    bool constructed = false;
    ChangeCodeLog::Cursor changeCursor = 0;
    ReloadTimer reloadTimer{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupEdit)
};
