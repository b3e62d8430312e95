// The settings, MIDI-ports and favourites files as the user folder may hold
// them. The first byte picks the file, the rest is its content. Besides not
// crashing, reading must leave an existing file as it is, and what is read,
// written and read again must write back to the same bytes.
#include "FuzzSupport.h"

#include "library/SettingsFiles.h"

V5310_FUZZ_INITIALISE

namespace
{
    // Reads the whole file; a missing file leaves the block empty.
    juce::MemoryBlock contentOf (const juce::File& file)
    {
        juce::MemoryBlock content;
        file.loadFileAsData (content);
        return content;
    }

    // The file holds every line break as CR LF.
    juce::StringArray withWrittenLineBreaks (juce::StringArray items)
    {
        // Existing CR LF pairs are first turned into LF so they are not doubled: "a\r\nb" and
        // "a\nb" both become "a\r\nb", never "a\r\r\nb".
        for (auto& item : items)
            item = item.replace ("\r\n", "\n").replace ("\n", "\r\n");

        return items;
    }

    // Mode 0 is checked as the read and mode 1 as the write. The read must keep a non-empty file
    // byte for byte. After that, reading back what was written must give the first items in their
    // written line-break form, and writing again must produce the same bytes.
    void checkSettingsFile (MidiCntrState& model, const juce::MemoryBlock& original)
    {
        const auto file = MidiCntrState::getSettingsFile();
        model.syncSettingsFile (0);
        // Even empty or unreadable content yields at least the full set of items.
        FuzzSupport::require (model.settingsItems.size() >= SettingsFiles::settingsItemCount);

        if (! original.isEmpty())
            FuzzSupport::require (contentOf (file) == original);

        model.syncSettingsFile (1);
        const auto written = contentOf (file);
        const auto itemsRead = withWrittenLineBreaks (model.settingsItems);
        model.syncSettingsFile (0);
        FuzzSupport::require (model.settingsItems == itemsRead);
        model.syncSettingsFile (1);
        FuzzSupport::require (contentOf (file) == written);
    }

    void checkPortsFile (MidiCntrState& model, const juce::MemoryBlock& original)
    {
        const auto file = MidiCntrState::getPortsFile();
        // The three NONE names are set before every read, so it starts from the same names
        // whatever an earlier input left.
        model.portNames = { "NONE", "NONE", "NONE" };
        model.syncPortsFile (0);
        FuzzSupport::require (model.portNames.size() >= 3);

        // Content shorter than three bytes is not required to survive the read.
        if (original.getSize() >= 3)
            FuzzSupport::require (contentOf (file) == original);

        // The second save, made after reading the first save's output, must match it byte for
        // byte.
        model.savePortsFile();
        const auto written = contentOf (file);
        model.syncPortsFile (0);
        model.savePortsFile();
        FuzzSupport::require (contentOf (file) == written);
    }

    void checkFavoritesFile (MidiCntrState& model, const juce::MemoryBlock& original)
    {
        const auto file = MidiCntrState::getFavoritesFile();
        model.loadFavorites();
        // Whatever the file holds, the favourites read have exactly favoritesSize bytes.
        FuzzSupport::require (model.favorites.getSize() == (size_t) SettingsFiles::favoritesSize);

        if (! original.isEmpty())
            FuzzSupport::require (contentOf (file) == original);

        // Saving what was read and loading it again must give the same bytes.
        const auto read = model.favorites;
        model.saveFavorites();
        model.loadFavorites();
        FuzzSupport::require (model.favorites == read);
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& model = FuzzSupport::model();
    FuzzSupport::ByteReader in (data, size);
    // The first byte mod 3 picks the file in the order of files[]; for example, 7 picks the ports
    // file.
    const auto which = in.byte() % 3;
    const auto content = in.takeRest();

    const juce::File files[] = { MidiCntrState::getSettingsFile(), MidiCntrState::getPortsFile(),
                                 MidiCntrState::getFavoritesFile() };
    files[which].getParentDirectory().createDirectory();
    files[which].replaceWithData (content.getData(), content.getSize());

    if (which == 0)
        checkSettingsFile (model, content);
    else if (which == 1)
        checkPortsFile (model, content);
    else
        checkFavoritesFile (model, content);

    return 0;
}
