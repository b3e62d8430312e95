#pragma once

#include "library/LibPreview.h"
#include "library/OrbFile.h"
#include "library/TextInputCont.h"
#include "widgets/NoticeBox.h"

#include <juce_audio_processors/juce_audio_processors.h>

class ObjProgramBankClass;

// The library view's panel: the arrangement library as a list on the left,
// the preview of the selected arrangement on the right and, on demand, the
// text-entry overlay through which names and answers are asked. It carries
// out the answers, tells its LIB_Listeners after every change and writes the
// list back to its library file when it is destroyed.
class LibClass : public juce::Component,
                 public LibButListener,
                 public textmsgListener,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    // The processor gives and takes the single-arrangement chunks; the program
    // bank names the preview's programs. The library opens the file, or the
    // default image when the file is missing.
    LibClass (juce::AudioProcessor& processor, const ObjProgramBankClass* programBank,
              const juce::File& libraryFile, const juce::MemoryBlock& defaultLibrary);
    ~LibClass() override;

    enum InputIds
    {
        renameInput = 1203,
        deleteInput = 1204,
        clearInput = 1205,
        addInput = 1207,
        loadInput = 1211
    };

    void addLibraryListener (LIB_Listener* listener)  { libraryListeners.add (listener); }

    // The component that the panel's questions and notices cover whole (the
    // panel itself until one is given): the window the panel is part of, so
    // that nothing else in it can be clicked until they are answered.
    void setOverlayHost (juce::Component& host)        { overlayHost = &host; }

    // Calls every library listener with 0, the last registered first.
    void notifyListeners();

    void showTextEntry (const juce::String& prompt, const juce::String& text, const juce::String& cancelText,
                        const juce::String& okText, int inputId);
    void showQuestion (const juce::String& prompt, const juce::String& cancelText, const juce::String& okText,
                       const juce::String& noText, int inputId);

    // Tells, in a box over the panel, of the user files noted as unread and
    // not yet reported (the library file among them, when it could not be read).
    void reportUnreadFiles();

    // Fills and shows the preview for the selected entry.
    void showEntryPreview();

    // Writes the list back to its file when it needs it (see
    // OrbFile::shouldWriteOnClose); the result of the write, if one was made.
    // Called by the owner that closes the panel, so that it can report a
    // failure; the panel's destructor then writes nothing more.
    juce::Result saveOnClose();

    OrbFile& getLibrary() noexcept             { return library; }
    LibPreview& getPreview() noexcept          { return preview; }
    TextInputCont* getTextInput() noexcept     { return textInput.get(); }
    Message_Box* getNotice() const noexcept    { return notice.getBox(); }
    // The box that tells of a failed save and offers TRY AGAIN, or nullptr.
    Message_Box* getFailedSaveBox() const noexcept { return failedSave.getBox(); }

    void libButtonClicked (LibBut*, int) override {}
    void textInputAction (int inputId, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int listWidth = 302;
    static constexpr int previewWidth = 340;
    static constexpr int previewHeight = 520;

private:
    TextInputCont& openTextInput (const juce::String& prompt, const juce::String& text, const juce::String& cancelText,
                                  const juce::String& okText, const juce::String& noText, int inputId, bool withEntry);
    void hideTextInput();
    juce::Component& getOverlayHost() noexcept  { return overlayHost != nullptr ? *overlayHost : *this; }
    void showFailedSave (const juce::File& file, const juce::Result& result);
    // Leaves the list as it is now to be written to file later (at quit at the latest).
    void oweList (const juce::File& file);
    void reopenUnwrittenList();
    // Saves through the dialog before the list is emptied or replaced: true
    // when it was saved and the panel still exists.
    bool saveBeforeReplacing();
    void loadThroughDialog();
    void addCurrentArrangement();
    void renameSelectedEntry();
    void deleteSelectedEntry();
    void clearLibrary();
    void fillPreviewRow (int row, int program);

    juce::AudioProcessor& processor;
    const ObjProgramBankClass* programBank;
    OrbListenerList<LIB_Listener> libraryListeners;
    OrbFile library;
    LibPreview preview;
    NoticeBox notice;
    OverlayBox failedSave;
    juce::File failedSaveFile;
    juce::Component::SafePointer<juce::Component> overlayHost;
    bool savedOnClose = false;
    std::unique_ptr<TextInputCont> textInput;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibClass)
};
