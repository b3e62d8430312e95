#pragma once

#include "library/LibClass.h"
#include "widgets/WinMovCan.h"

class KeyPlayClass;
class Lib_Manager_Win;
class MidiCntrState;
class ZephynAudioProcessor;

// The content of the library manager window: a title strip (drag to move the
// window, the close area, the key player), the button row of the library and
// the library panel. A close request (DONE or the close area) sets
// resultCode to 1113 and sends a change message; the owner then deletes the
// window, and the panel writes the library back.
class Lib_Manager_Comp : public juce::Component,
                         public LibButListener,
                         public LIB_Listener,
                         public juce::ChangeBroadcaster,
                         public juce::ChangeListener,
                         public winToolListener
{
public:
    explicit Lib_Manager_Comp (ZephynAudioProcessor* processor);

    // The processor's chunk operations and the model it owns, given apart.
    Lib_Manager_Comp (juce::AudioProcessor& processor, MidiCntrState& model);
    ~Lib_Manager_Comp() override;

    enum ButtonIds
    {
        doneId = 1201,
        renameId = 1203,
        deleteId = 1204,
        clearAllId = 1205,
        applyId = 1206,
        addCurrentId = 1207,
        saveId = 1209,
        loadId = 1211,
        libraryTabId = 1217
    };

    static constexpr int closeResult = 1113;
    static constexpr int titleStripBottom = 20;

    int resultCode = 0;
    juce::String headerSuffix;
    Lib_Manager_Win* window = nullptr;

    LibClass* getLibraryPanel() noexcept            { return libraryPanel.get(); }
    LibBut* getTabButton (int id) const noexcept;
    LibBut* getLibraryButton (int id) const noexcept;
    WinMovCan& getWindowTools() noexcept            { return *windowTools; }
    KeyPlayClass& getKeyPlayer() noexcept           { return *keyPlayer; }

    // "Library.v53xx_arrlib" in the user folder: the file the library view
    // opens and writes back.
    static juce::File getLibraryFile();

    static juce::String getHeaderText()             { return "V5310-61 CHANNELS ARRANGEMENTS: "; }

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void libraryChanged (int code) override;
    void windowToolClicked (int code) override;
    void libButtonClicked (LibBut* button, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    // Asks the owner to close the window, as the close area does.
    void requestClose();

private:
    LibBut* addButton (juce::OwnedArray<LibBut>& row, const juce::String& caption, int id);
    void buildLibraryView();
    void runLibraryButton (int id);
    void applySelectedEntry();
    void refreshLibraryButtons();
    bool selectedEntryExists() const;

    juce::AudioProcessor& processor;
    MidiCntrState& model;
    std::unique_ptr<KeyPlayClass> keyPlayer;
    bool dragging = false;
    juce::Point<int> dragPosition, mouseDownPosition;
    std::unique_ptr<WinMovCan> windowTools;
    juce::OwnedArray<LibBut> tabButtons;
    juce::OwnedArray<LibBut> libraryButtons;
    std::unique_ptr<LibClass> libraryPanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Comp)
};
