#pragma once

#include "model/ChangeCodeLog.h"
#include "widgets/EventCode.h"
#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class InfoDescClass;
class LCD_Comp;
class Message_Box;
class MidiCntrState;
class OrbBut;
class OrbGrid;
class ProgBar;
class RenameCnt;
struct RenameBoxParts;

// The full-window dialog that stores a channel's program (kind 11) or the
// current setup (kind 114) in a slot: the user picks the slot in the list,
// may rename the object, set a program's categories and retype the
// description, and presses WRITE. The name goes out, and 200 ms later the
// object is fetched back by the single-object transfer so that the banks show
// what the instrument stored. The dialog reports to its owner with event
// words: 13 << 48 for CANCEL, (26 << 48) + (kind << 20) + id once the object
// came back. A fetch-back that ends without the object leaves the dialog open
// with a message instead.
class WriteSnd : public juce::Component,
                 public juce::ChangeListener,
                 public infoListener,
                 public orbbutListener,
                 public juce::ChangeBroadcaster,
                 public juce::Timer,
                 public MSGBListener
{
public:
    static constexpr int programKind = 11, setupKind = 114;
    static constexpr int writeId = 1111, cancelId = 1113, renameId = 502, mainCategoryId = 503, subCategoryId = 505;
    static constexpr int writeMode = 20;
    static constexpr int cancelledEvent = 13, writtenEvent = 26;
    static constexpr int firstUserId = 4096, lastUserId = 8191;
    static constexpr int nameLength = 16;
    static constexpr int fetchDelayMs = 200;
    static constexpr const char* notConfirmedText = "The instrument did not confirm the write.";

    WriteSnd (MidiCntrState* model, int kind, int channel, int value, int mode);
    ~WriteSnd() override;

    // Lays the dialog out over a width x height owner from the children's
    // home positions, preselects the first free slot and asks the instrument
    // for the object's description.
    void show (int width, int height, int mode);

    // The first id from 4096 whose record is free, else 4096.
    int findFreeDestination() const;

    void openRenameBox (const juce::String& currentName);
    void showCategoryMenu();
    void showSubCategoryMenu();
    void openTransferDialog();

    // The sub-category names of a main category, from 1; none for most.
    static juce::StringArray subCategoryNames (int mainCategory);

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;
    void infoMessage (InfoDescClass* panel, const juce::String& message) override;
    void timerCallback() override;
    void okClicked (Message_Box* box, int context) override;
    void cancelClicked (Message_Box* box, int context) override;
    void timedOut (Message_Box*, int) override {}

    MidiCntrState* model;
    int mode;
    const int kind;
    const int channel;
    juce::OwnedArray<OrbBut> buttons;
    juce::Array<EventCode> events;
    std::unique_ptr<ProgBar> transferDialog;
    std::unique_ptr<InfoDescClass> infoPanel;
    std::unique_ptr<LCD_Comp> display;
    std::unique_ptr<OrbGrid> grid;
    std::unique_ptr<RenameCnt> renameBox;
    std::unique_ptr<Message_Box> failureBox;
    bool renameOpen = false;
    juce::String newName;

private:
    bool isProgram() const noexcept { return kind == programKind; }
    juce::ChangeBroadcaster* watchedObject() const;
    void createButtons();
    void createGrid();
    void showOpeningRecord (int value);
    void layOut (int width, int height);
    void readWatchedObject();
    void takeGridEvents();
    void takeDisplayTouch();
    void write();
    void finishFetchBack();
    void closeTransferDialog();
    void closeRenameBox (bool takeName);
    void closeFailureBox();
    void post (EventCode word);
    void setDisplayContent (int mainCategory, int subCategory, const juce::String& name, const juce::String& second);

    juce::Array<juce::Rectangle<int>> homeAreas;
    juce::Rectangle<int> gridHome;
    ChangeCodeLog::Cursor watchedCursor = 0;
    std::unique_ptr<RenameBoxParts> renameParts;
    bool fetchingBack = false;
    int storedCountAtRequest = 0, stopCountAtRequest = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteSnd)
};
