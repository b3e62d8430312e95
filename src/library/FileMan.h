#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The file dialogs of the library and the paths of the files in the user
// folder. A FileMan is made for one operation (or kept by its owner) and is
// never shown.
class FileMan : public juce::Component
{
public:
    // The kinds of file that browse knows: each sets the filter and the title.
    enum FileKind
    {
        loadArrangementsKind = 9,
        saveArrangementsKind = 109
    };

    // The modes of browse.
    static constexpr int openMode = 98;
    static constexpr int saveMode = 99;

    // How the dialog is shown; tests put a stand-in here so that no display
    // is needed. Gets the title, the starting file or folder, the filter and
    // whether it is a save dialog; returns true and sets result when the user
    // chose a file.
    using Chooser = std::function<bool (const juce::String& title, const juce::File& start,
                                        const juce::String& filter, bool save, juce::File& result)>;

    FileMan();
    ~FileMan() override;

    // Shows an open (98) or save (99) dialog for fileKind. True when a file
    // was chosen: it is then in chosenFile. Any other mode shows nothing and
    // returns false; a cancelled dialog leaves chosenFile as it was.
    bool browse (int mode, int fileKind, const juce::String& defaultName);

    // A saved name whose extension (dot included) is shorter than 3
    // characters gets the first wildcard's extension appended.
    static juce::File withSaveExtension (const juce::File& chosen, const juce::StringArray& wildcards);

    // The user folder ("Zephyn V5310" beside the application-data folder) and
    // a file in it.
    static juce::File getUserFolder();
    static juce::File getUserFile (const juce::String& fileName);

    // The user copies of the banks.
    static juce::File getUserProgramBankFile();
    static juce::File getUserMultiBankFile();
    static juce::File getUserFxChainBankFile();
    static juce::File getUserMultiInfoBankFile();
    static juce::File getUserSongBankFile();
    static juce::File getUserKeyMapBankFile();
    static juce::File getUserIntonationBankFile();
    static juce::File getUserShiftPatternBankFile();
    static juce::File getUserVelocityPatternBankFile();
    static juce::File getUserAlgorithmBankFile();

    // The user bank file of a type code, or a default File for a kind that
    // has none. The arpeggiator bank (168) has no getter of its own but its
    // file is found the same way.
    static juce::File getUserBankFile (int typeCode);

    // The dialog that browse shows; the framework's modal chooser by default.
    static Chooser& chooser();

    // The framework's modal chooser, shown as a FileDialogBox.
    static bool showFrameworkChooser (const juce::String& title, const juce::File& start,
                                      const juce::String& filter, bool save, juce::File& result);

    juce::File chosenFile;
    juce::String title;
    juce::StringArray wildcards;

private:
    JUCE_DECLARE_NON_COPYABLE (FileMan)
};
