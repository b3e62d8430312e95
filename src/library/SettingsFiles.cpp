#include "library/SettingsFiles.h"

#include "library/AtomicFileWriter.h"
#include "library/FileMan.h"
#include "library/PendingUserWrites.h"
#include "library/UnreadUserFiles.h"
#include "model/MidiCntrState.h"

#include <algorithm>

namespace
{
    const char* const itemOpen = "^|";
    const char* const itemClose = "|^";
    constexpr int shortestSettingsText = 6;
    constexpr int fewestSettingsItems = 3;
    constexpr int portNameCount = 3;
    constexpr int windowWidthItem = 6;
    constexpr int windowHeightItem = 7;

    // Far beyond what the files hold; a larger file is not read.
    constexpr juce::int64 largestSettingsFileSize = 1 << 20;
    constexpr juce::int64 largestPortsFileSize = 1 << 16;

    // The settings file's bytes: the text with its line ends as CR LF.
    juce::MemoryBlock settingsFileImage (const juce::String& text)
    {
        juce::MemoryOutputStream image;
        image.writeText (text, false, false, "\r\n");
        return image.getMemoryBlock();
    }

    // A file that already holds the image is left alone: writing the same
    // bytes again could only fail (a read-only folder) and would break a
    // file the user linked elsewhere for nothing.
    juce::Result writeIfChanged (const juce::File& file, const juce::MemoryBlock& image, juce::int64 largestSize)
    {
        const auto present = readUserFile (file, largestSize);

        if (present.outcome == UserFileRead::Outcome::read && present.data == image)
            return juce::Result::ok();

        return UnreadUserFiles::write (file, image);
    }

    // The position of the only such byte in the image; -1 when there is none or more than one.
    int onlyIndexOf (const juce::MemoryBlock& image, juce::uint8 byte)
    {
        const auto* bytes = static_cast<const juce::uint8*> (image.getData());
        const auto* end = bytes + image.getSize();
        const auto* found = std::find (bytes, end, byte);

        if (found == end || std::find (found + 1, end, byte) != end)
            return -1;

        return (int) (found - bytes);
    }

    // The window's size is noted at every resize but never read back: that alone
    // is no reason to replace a file the user may still want.
    bool sameSettingsBesidesWindowSize (const juce::StringArray& items, const juce::StringArray& others)
    {
        for (int i = 0; i < SettingsFiles::settingsItemCount; ++i)
            if (i != windowWidthItem && i != windowHeightItem && items[i] != others[i])
                return false;

        return true;
    }

    // Strict UTF-8: every sequence complete and in its shortest form, no
    // surrogate and nothing above U+10FFFF. The framework's own check lets
    // overlong forms and the like through and then reads them as other
    // characters, so such a name would change each time it is saved.
    bool isStrictUtf8 (const juce::uint8* bytes, int length)
    {
        for (int i = 0; i < length;)
        {
            const auto lead = bytes[i];
            int extra = 0;
            juce::uint32 lowest = 0;

            if (lead < 0x80)
            {
                ++i;
                continue;
            }

            if ((lead & 0xe0) == 0xc0)
                extra = 1, lowest = 0x80;
            else if ((lead & 0xf0) == 0xe0)
                extra = 2, lowest = 0x800;
            else if ((lead & 0xf8) == 0xf0)
                extra = 3, lowest = 0x10000;
            else
                return false;

            if (length - i <= extra)
                return false;

            auto code = (juce::uint32) (lead & (0x3f >> extra));

            for (int k = 1; k <= extra; ++k)
            {
                if ((bytes[i + k] & 0xc0) != 0x80)
                    return false;

                code = (code << 6) | (bytes[i + k] & 0x3fu);
            }

            if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
                return false;

            i += extra + 1;
        }

        return true;
    }

    // A port name as the file holds it, up to its first zero byte: UTF-8 as
    // the model writes it. Bytes that are no UTF-8 (a file from elsewhere)
    // count one character each, so that the name, written back as UTF-8,
    // reads again the same and every later save writes the same bytes.
    juce::String nameFromBytes (const juce::MemoryBlock& image, int start, int end)
    {
        if (end <= start)
            return {};

        const auto* bytes = static_cast<const juce::uint8*> (image.getData()) + start;
        const auto length = (int) (std::find (bytes, bytes + (end - start), 0) - bytes);

        if (isStrictUtf8 (bytes, length))
            return juce::String::fromUTF8 (reinterpret_cast<const char*> (bytes), length);

        juce::String name;

        for (int i = 0; i < length; ++i)
            name += juce::String::charToString ((juce::juce_wchar) bytes[i]);

        return name;
    }
}

//==============================================================================
void makeDefaultSettings (juce::StringArray& items)
{
    items.clear();

    for (int i = 0; i < SettingsFiles::settingsItemCount; ++i)
        items.add ("0");

    items.set (0, "1.0.6 - 0 0 0");

    for (auto item : { 1, 2, 3 })
        items.set (item, "-1");

    items.set (4, "100");
    items.set (6, {});
    items.set (7, {});
    items.set (8, "1");
    items.set (47, "1");
}

juce::String joinSettingsItems (const juce::StringArray& items)
{
    juce::String text;

    for (auto& item : items)
        text << itemOpen << item << itemClose;

    return text;
}

namespace SettingsFiles
{
    juce::StringArray parseSettingsItems (const juce::String& text)
    {
        juce::StringArray items;

        if (text.length() < shortestSettingsText)
            return items;

        for (int position = 0; items.size() < settingsItemCount;)
        {
            // A text that starts with the closing mark holds no items. An item
            // ends at the first closing mark after its opening one, so an empty
            // item ("^||^") or one that begins with '^' reads back as written.
            const auto open = text.indexOf (position, itemOpen);

            if (open < 0 || text.indexOf (position, itemClose) < 1)
                break;

            const auto close = text.indexOf (open + 2, itemClose);

            if (close < 0)
                break;

            items.add (text.substring (open + 2, close));
            position = close + 1;
        }

        return items;
    }

    juce::MemoryBlock makePortsFileImage (const juce::StringArray& portNames)
    {
        juce::MemoryOutputStream image;
        const juce::uint8 separators[] = { inputNameEnd, outputNameEnd, spareNameEnd };

        for (int i = 0; i < portNameCount; ++i)
        {
            image << portNames[i];
            image.writeByte ((char) separators[i]);
        }

        return image.getMemoryBlock();
    }

    bool readPortNames (const juce::MemoryBlock& image, juce::StringArray& names)
    {
        const auto inputEnd = onlyIndexOf (image, inputNameEnd);
        const auto outputEnd = onlyIndexOf (image, outputNameEnd);
        const auto spareEnd = onlyIndexOf (image, spareNameEnd);

        if (inputEnd < 1 || outputEnd <= inputEnd || spareEnd <= outputEnd || spareEnd != (int) image.getSize() - 1)
            return false;

        const juce::String read[] = { nameFromBytes (image, 0, inputEnd), nameFromBytes (image, inputEnd + 1, outputEnd) };

        for (int i = 0; i < 2; ++i)
        {
            if (i < names.size())
                names.set (i, read[i]);
            else
                names.add (read[i]);
        }

        return true;
    }
}

//==============================================================================
juce::File MidiCntrState::getSettingsFile()   { return FileMan::getUserFile ("tessipv53xx.dat"); }
juce::File MidiCntrState::getPortsFile()      { return FileMan::getUserFile ("v5310ports.dat"); }
juce::File MidiCntrState::getFavoritesFile()  { return FileMan::getUserFile ("Favorites.dat"); }

void MidiCntrState::noteSettingsAtStart()
{
    settingsAtStart = settingsItems;
    portNamesAtStart = portNames;
}

juce::Result MidiCntrState::syncSettingsFile (int mode)
{
    const auto file = getSettingsFile();

    // Writing keeps the file's 55 items; the model may hold more.
    const auto writeItems = [this, &file]
    {
        juce::StringArray written (settingsItems);
        written.removeRange (SettingsFiles::settingsItemCount, written.size());
        return writeIfChanged (file, settingsFileImage (joinSettingsItems (written)), largestSettingsFileSize);
    };

    const auto writeDefaults = [this, &writeItems]
    {
        makeDefaultSettings (settingsItems);
        return writeItems();
    };

    if (mode == 1)
    {
        if (UnreadUserFiles::contains (file) && sameSettingsBesidesWindowSize (settingsItems, settingsAtStart))
            return juce::Result::ok();

        return writeItems();
    }

    if (mode != 0)
        return file.exists() ? juce::Result::ok() : writeDefaults();

    // What cannot be read (a folder, a FIFO, a file far too large, a text
    // without settings, a folder that cannot be entered) gives the defaults
    // and is reported, and the file is kept until the settings change.
    const auto read = UnreadUserFiles::read (file, largestSettingsFileSize);

    if (read.outcome == UserFileRead::Outcome::missing)
        return writeDefaults();

    auto items = SettingsFiles::parseSettingsItems (
        juce::String::createStringFromData (read.data.getData(), (int) read.data.getSize()));

    if (items.size() < fewestSettingsItems)
    {
        UnreadUserFiles::note (file, { UserFileRead::Outcome::unreadable, {} });
        makeDefaultSettings (settingsItems);
        return juce::Result::ok();
    }

    while (items.size() < SettingsFiles::settingsItemCount)
        items.add ("0");

    settingsItems = items;
    return juce::Result::ok();
}

juce::Result MidiCntrState::savePortsFile()
{
    return writeIfChanged (getPortsFile(), SettingsFiles::makePortsFileImage (portNames), largestPortsFileSize);
}

juce::Result MidiCntrState::syncPortsFile (int mode)
{
    while (portNames.size() < portNameCount)
        portNames.add ("NONE");

    const auto file = getPortsFile();

    if (mode == 1)
    {
        // Only ports the user chose replace a file that could not be read.
        if (UnreadUserFiles::contains (file) && portNames == portNamesAtStart)
            return juce::Result::ok();

        return savePortsFile();
    }

    if (mode != 0)
        return file.exists() ? juce::Result::ok() : savePortsFile();

    const auto read = UnreadUserFiles::read (file, largestPortsFileSize);

    if (read.outcome == UserFileRead::Outcome::missing)
        return savePortsFile();

    // One that could not be read is kept.
    if (read.outcome != UserFileRead::Outcome::read)
        return juce::Result::ok();

    // A file that was read but is too short to hold names is written anew by
    // its own rule, not moved aside.
    if (read.data.getSize() < 3)
    {
        const auto saved = AtomicFileWriter::write (file, SettingsFiles::makePortsFileImage (portNames));

        if (saved.wasOk())
            UnreadUserFiles::forget (file);

        return saved;
    }

    // Anything but three names, each closed by its separator (a file cut
    // short, one written twice over), is no ports file: it is kept.
    if (! SettingsFiles::readPortNames (read.data, portNames))
        UnreadUserFiles::note (file, { UserFileRead::Outcome::unreadable, {} });

    return juce::Result::ok();
}

void MidiCntrState::loadFavorites()
{
    const auto file = getFavoritesFile();

    // The slots the user set last are still to be written: the file is older.
    if (PendingUserWrites::isOwed (file) && favorites.getSize() == SettingsFiles::favoritesSize)
        return;

    const auto read = UnreadUserFiles::read (file, SettingsFiles::favoritesSize);

    if (read.data.getSize() == SettingsFiles::favoritesSize)
    {
        favorites = read.data;
        return;
    }

    if (read.outcome == UserFileRead::Outcome::read)
        UnreadUserFiles::note (file, { UserFileRead::Outcome::unreadable, {} });

    favorites = juce::MemoryBlock (SettingsFiles::favoritesSize, true);
}

juce::Result MidiCntrState::saveFavorites()
{
    if (favorites.getSize() != SettingsFiles::favoritesSize)
        return juce::Result::ok();

    // The writer keeps its own copy of the slots, to write them at quit
    // when this write fails.
    const auto file = getFavoritesFile();
    return PendingUserWrites::writeOrOwe (file, [file, content = favorites]
                                          {
                                              return UnreadUserFiles::write (file, content);
                                          });
}
