/*
 * Shows the library's open and save dialogs and names the files kept in the user folder. browse
 * takes a filter and title from the file kind and picks a start place in the user folder, falling
 * back to the application-data folder. It then calls the replaceable chooser and, for a save, adds
 * an extension to a bare name. The bank getters map each type code to its fixed file name through
 * one table and resolve it inside the user folder.
 */
#include "library/FileMan.h"

#include "library/FileDialogBox.h"

namespace
{
    const char* const arrangementLibraryWildcard = "*.v53xx_arrlib";

    struct FileKindEntry
    {
        int kind;
        const char* wildcard;
        const char* title;
    };

    // The file kinds browse knows; both share the arrangement-library wildcard.
    const FileKindEntry fileKinds[] = {
        { FileMan::loadArrangementsKind, arrangementLibraryWildcard, "Load Arrangements" },
        { FileMan::saveArrangementsKind, arrangementLibraryWildcard, "Save Arrangements" },
    };

    struct UserBankName
    {
        int typeCode;
        const char* fileName;
    };

    // One file name per type code, looked up by getUserBankFile.
    const UserBankName userBankNames[] = {
        { 138, "V5310_Program Data.dat" },
        { 155, "V5310_Multi Data.dat" },
        { 156, "V5310_FX Chain Data.dat" },
        { 160, "V5310_Multi Info Data.dat" },
        { 112, "V5310_Song_Data.dat" },
        { 133, "V5310_KeyMap_Data.dat" },
        { 103, "V5310_Pat_Int_Data.dat" },
        { 163, "V5310_Pat_Shift_Data.dat" },
        { 164, "V5310_Pat_Vel_Data.dat" },
        { 149, "V5310_Alg Data.dat" },
        { 168, "V5310_Arp_Data.dat" },
    };

    juce::File applicationDataFolder()
    {
        return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    }
}

FileMan::FileMan() = default;
FileMan::~FileMan() = default;

bool FileMan::browse (int mode, int fileKind, const juce::String& defaultName)
{
    // The wildcards and title are rebuilt before the mode is checked, so even a rejected mode
    // changes them. An unknown kind leaves no wildcards and keeps the previous title.
    wildcards.clear();

    for (auto& entry : fileKinds)
    {
        if (entry.kind == fileKind)
        {
            wildcards.add (entry.wildcard);
            title = entry.title;
        }
    }

    if (mode != openMode && mode != saveMode)
        return false;

    // With no wildcards the filter is empty, which showFrameworkChooser widens to "*".
    const auto filter = wildcards.joinIntoString (";");
    const auto save = mode == saveMode;
    // The dialogs open where the application keeps the user's files.
    const auto folder = getUserFolder().isDirectory() ? getUserFolder() : applicationDataFolder();
    // A save starts on the suggested name inside the folder; an open starts on the folder itself.
    const auto start = save ? folder.getChildFile (defaultName) : folder;
    juce::File result;

    // A cancel returns here before chosenFile is touched.
    if (! chooser() (title, start, filter, save, result))
        return false;

    chosenFile = save ? withSaveExtension (result, wildcards) : result;
    return true;
}

juce::File FileMan::withSaveExtension (const juce::File& chosen, const juce::StringArray& wildcards)
{
    // getFileExtension includes the dot. "a.xyz" gives ".xyz", length 4, and is kept. "a.x" gives
    // ".x", length 2, and becomes "a.x" plus the extension.
    if (chosen.getFileExtension().length() >= 3 || wildcards.isEmpty())
        return chosen;

    // The first wildcard without its leading character, so "*.ext" adds ".ext" to the end of the
    // full path.
    return juce::File (chosen.getFullPathName() + wildcards[0].substring (1));
}

FileMan::Chooser& FileMan::chooser()
{
    // One chooser for the whole process. The returned reference lets a caller replace it for every
    // later browse.
    static Chooser current = showFrameworkChooser;
    return current;
}

bool FileMan::showFrameworkChooser (const juce::String& dialogTitle, const juce::File& start,
                                    const juce::String& filter, bool save, juce::File& result)
{
   #if JUCE_MODAL_LOOPS_PERMITTED
    // An empty filter shows every file.
    const juce::WildcardFileFilter fileFilter (filter.isEmpty() ? "*" : filter, {}, {});
    const auto flags = juce::FileBrowserComponent::canSelectFiles
                       | (save ? juce::FileBrowserComponent::saveMode : juce::FileBrowserComponent::openMode);
    juce::FileBrowserComponent browser (flags, start, &fileFilter, nullptr);
    FileDialogBox dialog (dialogTitle, browser, save);

    // A cancelled dialog, or one that closes with nothing selected, chooses nothing.
    if (! dialog.show() || browser.getNumSelectedFiles() < 1)
        return false;

    result = browser.getSelectedFile (0);
    return true;
   #else
    // Without modal loops no dialog can run, so nothing is ever chosen.
    juce::ignoreUnused (dialogTitle, start, filter, save, result);
    return false;
   #endif
}

//==============================================================================
juce::File FileMan::getUserFolder()
{
    // A sibling of the application-data folder, not a folder inside it.
    return applicationDataFolder().getSiblingFile ("Zephyn V5310");
}

juce::File FileMan::getUserFile (const juce::String& fileName)
{
    // The same sibling folder, with the file name joined beneath it.
    return applicationDataFolder().getSiblingFile ("Zephyn V5310/" + fileName);
}

juce::File FileMan::getUserBankFile (int typeCode)
{
    // Linear search; a code not in the table yields a default File.
    for (auto& entry : userBankNames)
        if (entry.typeCode == typeCode)
            return getUserFile (entry.fileName);

    return {};
}

juce::File FileMan::getUserProgramBankFile()          { return getUserBankFile (138); }
juce::File FileMan::getUserMultiBankFile()            { return getUserBankFile (155); }
juce::File FileMan::getUserFxChainBankFile()          { return getUserBankFile (156); }
juce::File FileMan::getUserMultiInfoBankFile()        { return getUserBankFile (160); }
juce::File FileMan::getUserSongBankFile()             { return getUserBankFile (112); }
juce::File FileMan::getUserKeyMapBankFile()           { return getUserBankFile (133); }
juce::File FileMan::getUserIntonationBankFile()       { return getUserBankFile (103); }
juce::File FileMan::getUserShiftPatternBankFile()     { return getUserBankFile (163); }
juce::File FileMan::getUserVelocityPatternBankFile()  { return getUserBankFile (164); }
juce::File FileMan::getUserAlgorithmBankFile()        { return getUserBankFile (149); }
