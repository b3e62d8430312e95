#pragma once

#include "library/Lib_Manager_Win.h"
#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"
#include "app/ChildrenWatch.h"
#include "app/FailedSavesBox.h"
#include "widgets/NoticeBox.h"

#include <juce_audio_processors/juce_audio_processors.h>

class AboutPanel;
class AppBar;
class AppFoot;
class ChMixerComp;
class KeyBrd;
class kontrols;
class MIDI_Setup;
class Prg_Copy;
class SetupEdit;
class Stp_Copy;
class ProgramEdit;
class ProgramTW7Edit;
class VinfoPclass;
class FxEditClass;
class iPrgSelClass;
class TemplateSelClass;
class SngSelClass;
class AlgSelClass;
class KmpSelClass;
class PatInSelClass;
class PatShSelClass;
class PatVlSelClass;
class WriteSnd;
class PrgSelClass;
class RecTrn;
class MidiCntrState;
class ZephynAudioProcessor;
class TesCont;
class StpSelClass;
class FxcSelClass;
class i_Control;

// The content of the main window and the hub of the user interface: it owns
// the app bar, the footer, the keyboard panel, the mixer and every page, tells
// its children apart when they report, drains the model's event queues on the
// message thread and, when it goes, saves the user's files and closes MIDI.
class MainComp : public juce::AudioProcessorEditor,
                 public juce::ChangeListener,
                 public orbbutListener,
                 public juce::ChangeBroadcaster,
                 public stateListener,
                 public MIDI_SetupListener,
                 public winToolListener,
                 public iPrgSelListener,
                 public PrgSelListener,
                 public StpSelListener,
                 public juce::Timer,
                 public juce::AsyncUpdater
{
public:
    explicit MainComp (ZephynAudioProcessor* processor);

    ~MainComp() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void stateChanged() override;
    void handleAsyncUpdate() override;
    void programListCallback (EventCode event) override;
    void setupListCallback (EventCode event) override;
    // A box names the favourites file and the reason; the write is owed
    // until quit.
    void favoritesNotSaved (const juce::Result& reason) override;
    void midiSetupAction (int action, int value) override;
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut*, int) override {}
    void windowToolClicked (int code) override;

    void layOut();
    void handleAppBarCommand (int command);
    void setViewMode (int mode);
    void refreshDeviceModeView();
    void openKeyboard (bool show);
    void openMixer (bool show);
    void openControllers (bool show);
    // The program page for a channel: built on first use, then only shown
    // (in front, for that channel and program) or parked off-screen.
    void openProgramPage (bool show, int channel, int program);

    // Page management: one page in front at a time. Pages are made on first
    // use and parked off-screen when another takes their place.
    void openPanel (int command, bool show, int objectType, int channel, int value);
    void closeCurrentPage();
    void restoreScreen (int screenId);
    void openProgramList (bool show, int channel, int program);
    void openSetupEditor (bool show, int setupNumber);
    void openSongList (bool show, int channel, int id);
    void openAlgList (bool show, int channel, int id);
    void openKeyMapList (bool show, int channel, int id);
    void openIntonationList (bool show, int channel, int id);
    void openShiftPatternList (bool show, int channel, int id);
    void openVelocityPatternList (bool show, int channel, int id);
    // The setup list: made once, parked when closed; it restores nothing.
    void openSetupList (bool show, int channel, int id);
    // The FX-chain list of a channel's insert (0), AUX 1 (3) or AUX 2 (6)
    // slot: a new list per show, deleted on close, which shows the screen
    // that was open before it again.
    void openFxChainList (bool show, int slotKind, int channel, int id);
    // From a program editor: parks the open editors, keeping their flags so
    // that closing the list shows the editor again.
    void openFxChainListFromEditor (bool show, int slotKind, int channel, int id);
    // The value-entry panel over the whole window for a control; a null
    // control opens nothing.
    void showValueEntryPanel (TesCont* control);
    // The FX-chain list's words, in order; a close ends them.
    void handleFxChainListEvents (juce::Array<EventCode> words);

    // A highlighted program or setup is loaded; with send it also reaches
    // the instrument.
    void selectProgram (int channel, int program, bool send);
    void selectSetup (int setup, bool send);

    // The MIDI port page: true builds and shows it (once), false writes the
    // ports file and deletes it.
    void openMidiSetup (bool show);
    // The receive and transmit panel in mode 2012 or 2013: true shows it
    // (once), false deletes it.
    void openTransferDialog (bool show, int mode);

    // The write dialog of a program (kind 11) or the current setup (kind
    // 114): true builds it (once) and shows it over the whole window, false
    // deletes it after a write and refreshes what shows the written id.
    void openWriteDialog (bool show, int kind, int channel, int id, int mode);
    // The zone copy dialog for a target zone (0-15) of the setup editor: true
    // builds it (once while it exists) and shows it in the editor's place,
    // false deletes it and shows the setup editor again.
    void openZoneCopy (bool show, int zone);
    // The layer copy dialog into targetLayer of a channel's program, in mode
    // 0 or 1: true builds and shows it, false deletes it.
    void openLayerCopyDialog (bool show, int channel, int targetLayer, int mode = 0);

    // The program editor page for a channel: the organ page for a tone-wheel
    // organ program, else the plain one; each built once and then reused.
    // False parks whichever is shown.
    void openProgramEditor (bool show, int channel);
    // The virtual parameter table of a channel's program: built on the first
    // call, then shown for the channel or parked.
    void openVirtualParameterTable (bool show, int channel);
    // The FX chain page: true builds and shows it, false deletes it and
    // returns to the screen it came from.
    void openFxEditor (bool show, int number, int channel, int value);

    // With true, opens the library manager window or brings it to the front.
    void openLibraryManager (bool show);

    // Saves the user's files ahead of quitting, then calls quit. When some
    // cannot be written and the window is on screen, a box names them and
    // asks first: TRY AGAIN saves once more, QUIT ANYWAY quits and leaves
    // those files as they were. The files are not written again when the
    // component goes.
    void saveAndQuit (std::function<void()> quit);
    // A second request to quit while the box asks (a signal from the
    // terminal or the system, which may come with no one to see the box):
    // answers it as QUIT ANYWAY and names each unsaved file on standard
    // error (once). False, doing nothing, when there is no box.
    bool quitWithoutFailedSaves();
    FailedSavesBox failedSaves;

    // Whether a main component was already built for the model: only the
    // first one shows the start-up About panel.
    static bool editorWasBuiltFor (const MidiCntrState& model);
    static void forgetEditorBuiltFor (const MidiCntrState& model);
    static void markEditorBuiltFor (const MidiCntrState& model);

    ZephynAudioProcessor* zephynProcessor;
    MidiCntrState& model;
    juce::DocumentWindow* mainWindow = nullptr;
    std::unique_ptr<Lib_Manager_Win> libraryManagerWindow;

    KeyBrd* keyboard = nullptr;
    AppBar* appBar = nullptr;
    AppFoot* footer = nullptr;
    ChMixerComp* mixer = nullptr;
    bool mixerShown = false;
    kontrols* controls = nullptr;
    bool controlsShown = false;
    MIDI_Setup* midiSetup = nullptr;
    bool midiSetupShown = false;
    RecTrn* transferDialog = nullptr;
    bool transferDialogShown = false;
    WriteSnd* writeDialog = nullptr;
    bool writeDialogShown = false;
    Prg_Copy* layerCopyDialog = nullptr;
    SetupEdit* setupEditor = nullptr;
    bool setupEditorShown = false;
    Stp_Copy* zoneCopyDialog = nullptr;
    bool zoneCopyShown = false;
    AboutPanel* aboutPanel = nullptr;
    PrgSelClass* programPage = nullptr;
    bool programPageShown = false;
    iPrgSelClass* programList = nullptr;
    bool programListShown = false;
    ProgramEdit* programEditor = nullptr;
    bool programEditorShown = false;
    SngSelClass* songList = nullptr;
    bool songListShown = false;
    AlgSelClass* algorithmList = nullptr;
    bool algorithmListShown = false;
    KmpSelClass* keyMapList = nullptr;
    bool keyMapListShown = false;
    PatInSelClass* intonationList = nullptr;
    bool intonationListShown = false;
    PatShSelClass* shiftPatternList = nullptr;
    bool shiftPatternListShown = false;
    PatVlSelClass* velocityPatternList = nullptr;
    bool velocityPatternListShown = false;
    bool aboutShown = false;
    ProgramTW7Edit* organEditor = nullptr;
    bool organEditorShown = false;
    VinfoPclass* parameterTablePage = nullptr;
    bool parameterTablePageShown = false;
    FxEditClass* fxEditor = nullptr;
    bool fxEditorShown = false;
    StpSelClass* setupList = nullptr;
    bool setupListShown = false;
    FxcSelClass* fxChainList = nullptr;
    bool fxChainListShown = false;
    i_Control* valueEntryPanel = nullptr;

    // Messages the user only acknowledges: files not read at start-up, saves
    // that failed.
    NoticeBox notice;

    int viewMode = 0;
    bool layoutReady = false;
    int pendingEvent = 0;

    static constexpr int barHeight = 64;
    // The mixer's channel row alone, above the program list.
    static constexpr int mixerStripHeight = 88;
    static constexpr int keyboardHeight = 460;
    static constexpr int deviceModeRow = 2305;
    static constexpr int currentSetupRow = 2304;

private:
    void createChildren();
    void createKeyboardPanel();
    void createAppBar();
    void showStartupAboutPanel();
    void closeAboutPanel();
    void placeKeyboard (int y);
    void dockKeyboard (bool keepShown);

    bool handleKeyboardPanelReport (juce::ChangeBroadcaster* source);
    void handleFooterReport();
    void handleWriteDialogReport();
    void handleLayerCopyReport();
    void showWrittenObject (int kind, int id);
    void parkSetupEditor();
    bool handleProgramEditorReports (juce::ChangeBroadcaster* source);
    void handleEditorWords (juce::Array<EventCode>& queue, TesCont* requestingControl);
    void handleParameterTableReport();
    void handleFxEditorReport();

    void handleStateEvent (int word);
    void handleParameterEvent (int row, int value);
    void setWheel (bool pitch, int value);
    void showConnection (const juce::String& text);
    void refreshMidiSetupPorts();
    void lightModeTabs (int mode);
    // The MIXER tab is lit exactly while the mixer page can be seen.
    void refreshMixerLamp();
    bool mixerPageInFront() const;

    void refreshMixerProgramRows();
    void placeSetupList (int height);
    void restoreSetupList();
    void showCurrentSetupOnList (int setup);
    void applyChosenChain (EventCode word);
    void recallSetupFavorite (int setup);
    void recallProgramFavorite (int slot, int program);
    void parkProgramEditors();
    void parkProgramListWindow();
    void showMixerStrip();
    template <typename Page> void closeEditorPage (Page& page, bool& pageShown);
    void openAboutPanel (bool show, int timerMilliseconds);
    void handleMixerRequests();
    void handleSetupEditorReport();
    bool drainTemplateListReport (juce::ChangeBroadcaster* source);
    void showAboveStrip (iPrgSelClass& list, int channel, int program, juce::Rectangle<int> area);
    void layOutPickers (int w, int h);
    void bringKeyboardToFront();
    int parameterValueOr (int row, int fallback) const;

    template <typename List>
    void openTemplateList (List*& list, bool& listShown, bool show, int channel, int id, int parkX);
    template <typename List>
    void restoreTemplateList (List* list, bool& listShown);

    void leaveModel();
    void deletePages();
    void saveUserFilesAndCloseMidi();
    juce::Array<FailedWrite> saveUserFiles();
    void showUnreadFiles();
    void reportFailedSave (const juce::File& file, const juce::Result& result);

    // Whatever opens, closes or moves among the children may cover or
    // uncover the mixer.
    std::unique_ptr<ChildrenWatch> pageWatch;

    juce::Image logoImage, footStripImage;
    bool userFilesSaved = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
