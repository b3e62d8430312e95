/*
 * Tests how MidiCntrState and SettingsFiles read and write the settings, ports and favourites
 * files, and how port choices open and close devices. Each fixture runs in a TempHome against a
 * fake MIDI layer with two inputs and two outputs. syncSettingsFile and syncPortsFile read with 0
 * and write with 1. Because the model is built in the fixture, its construction has already
 * created the files these tests start from.
 */
#include "library/SettingsFiles.h"
#include "model/MidiCntrState.h"
#include "support/FakeMidiPorts.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace
{
    // Two inputs and two outputs.
    struct TwoPortsEach : FakeMidiPortLayer
    {
        // The second argument is the id that the counters below are looked up by.
        TwoPortsEach()
        {
            addInput ("In A", "ia");
            addInput ("In B", "ib");
            addOutput ("Out A", "oa");
            addOutput ("Out B", "ob");
        }

        // Sums the currently open count over both inputs. inputsOpened is compared before and
        // after a call to prove that no new open happened.
        int inputsOpen() const { return inputCounts ("ia").open + inputCounts ("ib").open; }
        int inputsOpened() const { return inputCounts ("ia").opened + inputCounts ("ib").opened; }
        int outputsOpen() const { return outputCounts ("oa").open + outputCounts ("ob").open; }
    };

    // Each value is cut to one byte, so 0x94 or 0xff is appended as a single raw byte.
    juce::MemoryBlock bytesOf (std::initializer_list<int> values)
    {
        juce::MemoryBlock block;
        for (auto v : values)
        {
            const auto byte = (juce::uint8) v;
            block.append (&byte, 1);
        }
        return block;
    }

    // The text's bytes without its terminating zero.
    juce::MemoryBlock textBytes (const char* text) { return juce::MemoryBlock (text, strlen (text)); }

    juce::MemoryBlock join (std::initializer_list<juce::MemoryBlock> parts)
    {
        juce::MemoryBlock block;
        for (auto& part : parts)
            block.append (part.getData(), part.getSize());
        return block;
    }

    // Replaces the file's contents. The delete comes first so that appendData writes into an empty
    // file. ASSERT failures here return only from this helper.
    void writeUserFile (const juce::File& file, const juce::MemoryBlock& bytes)
    {
        ASSERT_TRUE (file.deleteFile());
        ASSERT_TRUE (file.create().wasOk());
        ASSERT_TRUE (file.appendData (bytes.getData(), bytes.getSize()));
    }

    juce::MemoryBlock readAll (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return block;
    }

    class ModelFilesTest : public testing::Test
    {
    protected:
        TempHome home;
        TwoPortsEach ports;
        // Declared after home and ports, so the model is built once both exist and its files land
        // in the temporary home.
        MidiCntrState model { ports };
    };
}

//==============================================================================
TEST (SettingsTextTest, ItemsAreParsedFromTheFront)
{
    // Text to parse and the items expected, in order.
    struct Case { const char* text; juce::StringArray items; };
    // The cases show that an item ends at the first "|^" after its opening "^|", so "a|b" stays
    // one item. An opener with no closer yields nothing further. Empty items keep their places.
    const Case cases[] = {
        { "^|a|^^|b|^", { "a", "b" } },
        { "^|1.0.6 - 0 0 0|^^|x|^^|y|^", { "1.0.6 - 0 0 0", "x", "y" } },
        { "^|a|b|^^|c|^", { "a|b", "c" } },
        { "^|a|^b|^", { "a" } },
        { "^|ab", {} },
        { "|^^|a|^", {} },
        { "^|a|", {} },
        { "^|a|^^||^^||^^|b|^", { "a", "", "", "b" } },
        { "^|^a|^^|b^|^", { "^a", "b^" } },
        { "0|^|^|\n|^", { "^|\n" } },
    };

    for (auto& c : cases)
        EXPECT_EQ (SettingsFiles::parseSettingsItems (c.text), c.items) << c.text;

    juce::StringArray many;
    for (int i = 0; i < 60; ++i)
        many.add (juce::String (i));
    // Sixty items joined give only 55 on parsing, so parsing stops at 55 items.
    EXPECT_EQ (SettingsFiles::parseSettingsItems (joinSettingsItems (many)).size(), 55);

    juce::StringArray defaults;
    makeDefaultSettings (defaults);
    // Defaults are 55 items, with the version text first and empty items such as index 6.
    ASSERT_EQ (defaults.size(), 55);
    EXPECT_EQ (defaults[0], "1.0.6 - 0 0 0");
    EXPECT_EQ (defaults[3], "-1");
    EXPECT_EQ (defaults[4], "100");
    EXPECT_EQ (defaults[6], "");
    EXPECT_EQ (defaults[47], "1");
    // The join wraps each item as "^|item|^", so an empty item becomes "^||^".
    EXPECT_EQ (joinSettingsItems ({ "a", "" }), "^|a|^^||^");
}

TEST_F (ModelFilesTest, SettingsFileIsCreatedReadAndWrittenWithFiftyFiveItems)
{
    const auto file = MidiCntrState::getSettingsFile();
    juce::StringArray defaults;
    makeDefaultSettings (defaults);

    // Start-up found no file: defaults, written.
    EXPECT_EQ (file.loadFileAsString(), joinSettingsItems (defaults));

    writeUserFile (file, textBytes ("^|1.0.6 - 0 0 0|^^|x|^^|y|^"));
    // Three items are read and the rest filled from the defaults, so item 54 is the default "0".
    model.syncSettingsFile (0);
    ASSERT_EQ (model.settingsItems.size(), 55);
    EXPECT_EQ (model.settingsItems[1], "x");
    EXPECT_EQ (model.settingsItems[2], "y");
    EXPECT_EQ (model.settingsItems[54], "0");

    // The 56th item lies beyond the 55 that are written, and the "\n" inside item 5 is written as
    // "\r\n".
    model.settingsItems.add ("kept in memory only");
    model.settingsItems.set (5, "line\nbreak");
    model.syncSettingsFile (1);
    const auto written = file.loadFileAsString();
    EXPECT_TRUE (written.contains ("^|line\r\nbreak|^"));
    EXPECT_FALSE (written.contains ("memory only"));
}

// The defaults hold empty items (the window size before the first resize):
// written and read again, every item stays in its place.
TEST_F (ModelFilesTest, WrittenSettingsReadBackToTheSameItems)
{
    juce::StringArray defaults;
    makeDefaultSettings (defaults);

    // The second list puts the separator characters inside items, to show that they do not split
    // or shift them on reading.
    for (auto& items : { defaults, juce::StringArray { "^", "", "x^", "^y", "|", "" } })
    {
        model.settingsItems = items;
        model.syncSettingsFile (1);
        model.settingsItems.clear();
        model.syncSettingsFile (0);
        ASSERT_EQ (model.settingsItems.size(), 55);

        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ (model.settingsItems[i], items[i]) << i;
    }
}

TEST_F (ModelFilesTest, ShortSettingsGiveDefaultsWithoutRewriting)
{
    const auto file = MidiCntrState::getSettingsFile();

    // Unlike the three-item file above, each of these texts leaves all 55 default items in memory,
    // dropping the "changed" item. The file keeps its text.
    for (auto* text : { "^|a|^^|b|^", "abc", "" })
    {
        writeUserFile (file, textBytes (text));
        model.settingsItems.set (1, "changed");
        model.syncSettingsFile (0);
        EXPECT_EQ (model.settingsItems.size(), 55) << text;
        EXPECT_EQ (model.settingsItems[1], "-1") << text;
        EXPECT_EQ (file.loadFileAsString(), text);
    }
}

TEST_F (ModelFilesTest, WritingWithoutFileKeepsTheItems)
{
    // With no file present, writing creates it from the items held and leaves those items
    // unchanged.
    ASSERT_TRUE (MidiCntrState::getSettingsFile().deleteFile());
    model.settingsItems.set (1, "mine");
    model.syncSettingsFile (1);
    EXPECT_EQ (model.settingsItems[1], "mine");
    EXPECT_TRUE (MidiCntrState::getSettingsFile().loadFileAsString().startsWith ("^|1.0.6 - 0 0 0|^^|mine|^"));

    // A folder in the file's place: defaults in memory, the folder untouched.
    ASSERT_TRUE (MidiCntrState::getSettingsFile().deleteFile());
    // A folder where the file should be: reading yields defaults and the folder stays a folder.
    ASSERT_TRUE (MidiCntrState::getSettingsFile().createDirectory().wasOk());
    model.syncSettingsFile (0);
    EXPECT_EQ (model.settingsItems[1], "-1");
    EXPECT_TRUE (MidiCntrState::getSettingsFile().isDirectory());
}

//==============================================================================
// Only an image as written reads: three names, each closed by its own
// separator, which appears nowhere else.
TEST (PortsImageTest, OnlyThreeNamesEachClosedByItsSeparatorRead)
{
    // The well-formed image: each of three names is followed by its own separator, 0x0f, 0x10 and
    // 0x11 in order.
    const auto whole = join ({ textBytes ("A"), bytesOf ({ 0x0f }), textBytes ("B"), bytesOf ({ 0x10 }), textBytes ("NONE"), bytesOf ({ 0x11 }) });

    // The image, whether it reads, and the names expected afterwards. Names stay as they were when
    // reading fails, and the third name is never replaced even when it reads.
    struct Case { juce::MemoryBlock image; bool read; juce::StringArray names; };
    const Case cases[] = {
        { whole, true, { "A", "B", "old" } },
        { join ({ textBytes ("In"), bytesOf ({ 0x0f, 0x10, 0x11 }) }), true, { "In", "", "old" } },
        { join ({ textBytes ("In"), bytesOf ({ 0x0f, 0x10 }) }), false, { "a", "b", "old" } },
        { join ({ textBytes ("A"), bytesOf ({ 0x0f }), textBytes ("B"), bytesOf ({ 0x10 }), textBytes ("NO") }), false, { "a", "b", "old" } },
        { join ({ whole, whole }), false, { "a", "b", "old" } },
        { join ({ textBytes ("x"), bytesOf ({ 0x0f }), textBytes ("y"), bytesOf ({ 0x0f }), textBytes ("z"), bytesOf ({ 0x10, 0x11 }) }),
          false, { "a", "b", "old" } },
        { join ({ textBytes ("Caf\xc3\xa9"), bytesOf ({ 0x0f }), textBytes ("B"), bytesOf ({ 0x10, 0x11 }) }),
          true, { juce::String::fromUTF8 ("Caf\xc3\xa9"), "B", "old" } },
        { join ({ bytesOf ({ 0x0f }), textBytes ("B"), bytesOf ({ 0x10 }) }), false, { "a", "b", "old" } },
        { join ({ textBytes ("A"), bytesOf ({ 0x10 }), textBytes ("B"), bytesOf ({ 0x0f }) }), false, { "a", "b", "old" } },
        { textBytes ("no separators"), false, { "a", "b", "old" } },
        // Bytes that are no UTF-8 (a fuzzer's find) read as one character each.
        { join ({ textBytes ("In"), bytesOf ({ 0x0f, 0x94, 0xff }), textBytes ("Out"), bytesOf ({ 0x10, 0x11 }) }),
          true, { "In", juce::String::charToString (0x94) + juce::String::charToString (0xff) + "Out", "old" } },
    };

    for (auto& c : cases)
    {
        juce::StringArray names { "a", "b", "old" };
        EXPECT_EQ (SettingsFiles::readPortNames (c.image, names), c.read);
        EXPECT_EQ (names, c.names);

        // Written back, the names read again the same.
        juce::StringArray again { "c", "d", "old" };
        // Every name list, whether read or left alone, survives being written and read again.
        SettingsFiles::readPortNames (SettingsFiles::makePortsFileImage (names), again);
        EXPECT_EQ (again, names);
    }

    juce::StringArray shortList;
    // Reading into an empty list adds the two names that are read.
    SettingsFiles::readPortNames (cases[0].image, shortList);
    EXPECT_EQ (shortList, juce::StringArray ({ "A", "B" }));

    // Names are written as UTF-8 bytes. With only two names, the last separator directly follows
    // the 0x10.
    EXPECT_EQ (SettingsFiles::makePortsFileImage ({ juce::String::fromUTF8 ("\xc3\xa9"), "B" }),
               join ({ bytesOf ({ 0xc3, 0xa9, 0x0f }), textBytes ("B"), bytesOf ({ 0x10, 0x11 }) }));
}

TEST_F (ModelFilesTest, PortsFileIsPaddedWrittenAndRead)
{
    const auto file = MidiCntrState::getPortsFile();
    // With no ports file at start-up, all three names are "NONE" and the file is created.
    EXPECT_EQ (model.portNames, juce::StringArray ({ "NONE", "NONE", "NONE" }));
    ASSERT_TRUE (file.existsAsFile());

    // A file of two bytes is rewritten from the names held.
    model.portNames = { "In A", "Out B", "Spare" };
    // A two-byte file cannot be read, so syncPortsFile rewrites it from the names held.
    writeUserFile (file, bytesOf ({ 0x0f, 0x10 }));
    model.syncPortsFile (0);
    EXPECT_EQ (readAll (file), SettingsFiles::makePortsFileImage (model.portNames));

    // Separators the wrong way round: names and file as they were.
    const auto reversed = join ({ textBytes ("X"), bytesOf ({ 0x10 }), textBytes ("Y"), bytesOf ({ 0x0f }) });
    // A file whose separators are out of order is neither read nor rewritten.
    writeUserFile (file, reversed);
    model.syncPortsFile (0);
    EXPECT_EQ (model.portNames[0], "In A");
    EXPECT_EQ (readAll (file), reversed);

    // The spare name is written but never read back.
    writeUserFile (file, join ({ textBytes ("P"), bytesOf ({ 0x0f }), textBytes ("Q"), bytesOf ({ 0x10 }), textBytes ("R"), bytesOf ({ 0x11 }) }));
    // The first two names are read, and the third keeps its value from memory.
    model.syncPortsFile (0);
    EXPECT_EQ (model.portNames, juce::StringArray ({ "P", "Q", "Spare" }));

    model.syncPortsFile (1);
    EXPECT_EQ (readAll (file), SettingsFiles::makePortsFileImage ({ "P", "Q", "Spare" }));
}

TEST_F (ModelFilesTest, ChoosingPortsClosesOnlyTheInput)
{
    // Position 2 selects "In B", stored as currentInput 1, so positions count from 1 and 0 means
    // none.
    model.selectInputPort (2);
    model.selectOutputPort (1);
    EXPECT_EQ (model.portNames[0], "In B");
    EXPECT_EQ (model.portNames[1], "Out A");
    EXPECT_EQ (model.midiDevices->currentInput, 1);
    EXPECT_EQ (ports.inputsOpen(), 1);
    EXPECT_EQ (ports.outputsOpen(), 1);

    model.selectInputPort (0);
    EXPECT_EQ (model.portNames[0], "NONE");
    EXPECT_EQ (ports.inputsOpen(), 0);

    // Choosing position 0 for the output renames it "NONE", but the output that was open stays
    // open.
    model.selectOutputPort (0);
    EXPECT_EQ (model.portNames[1], "NONE");
    EXPECT_EQ (ports.outputsOpen(), 1);

    // A position past the list keeps the name, closes the input and opens nothing.
    model.selectInputPort (1);
    const auto opened = ports.inputsOpened();
    // Position 9 is past the two inputs.
    model.selectInputPort (9);
    EXPECT_EQ (model.portNames[0], "In A");
    EXPECT_EQ (ports.inputsOpen(), 0);
    EXPECT_EQ (ports.inputsOpened(), opened);
}

TEST_F (ModelFilesTest, FavouritesOnlyReadWhenWholeAndWrittenWhenWhole)
{
    const auto file = MidiCntrState::getFavoritesFile();
    const juce::MemoryBlock zeros (96, true);

    // With no file, loading gives 96 zero bytes and creates no file.
    model.loadFavorites();
    EXPECT_EQ (model.favorites, zeros);
    EXPECT_FALSE (file.exists());

    // Files of 95, 97 and 0 bytes are all rejected, so only exactly 96 bytes are read.
    for (auto size : { 95, 97, 0 })
    {
        juce::MemoryBlock odd;
        for (int i = 0; i < size; ++i)
            odd.append ("\x07", 1);
        writeUserFile (file, odd);
        model.loadFavorites();
        EXPECT_EQ (model.favorites, zeros) << size;
    }

    ASSERT_TRUE (file.deleteFile());
    // A folder in the file's place also leaves the favourites at zero.
    ASSERT_TRUE (file.createDirectory().wasOk());
    model.loadFavorites();
    EXPECT_EQ (model.favorites, zeros);
    ASSERT_TRUE (file.deleteRecursively());

    model.favorites[3] = 1;
    model.favorites[5] = 42;
    model.saveFavorites();
    model.loadFavorites();
    EXPECT_EQ ((int) model.favorites[5], 42);

    // Even from a 95-byte block, saving writes a file of 96 bytes.
    model.favorites.setSize (95);
    model.saveFavorites();
    EXPECT_EQ (file.getSize(), 96);
}
