// The name message: 31 unpacked bytes, 16 characters padded or cut, every
// character outside printable ASCII sent as a space.
#include "LinkFixture.h"
#include "link/InstrumentCharCodes.h"

using ObjectNameTest = LinkTest;

namespace
{
    Bytes nameMessage (const char* header, const char* name16)
    {
        // The name message is built from 5 header bytes, 4 bytes of type, id and location, 00 00
        // 11, 16 name characters, and 00 00 F7: 31 bytes in all.
        auto bytes = hexBytes (juce::String ("F0 07 46 07 00 ") + header + " 00 00 11");
        for (const char* c = name16; *c != 0; ++c)
            bytes.push_back ((juce::uint8) *c);
        bytes.insert (bytes.end(), { 0x00, 0x00, 0xf7 });
        return bytes;
    }
}

TEST_F (ObjectNameTest, NamesArePaddedOrCutToSixteen)
{
    struct Case { int type, id, location; juce::String name; const char* header; const char* sent; };
    // Ids are split into 7-bit halves, high half first: 300 gives 02 2C and 8192 gives 40 00.
    // Names shorter than 16 characters are padded with spaces, and longer ones are cut after the
    // sixteenth.
    const Case cases[] {
        { 2, 300, 3, "Pad", "02 02 2C 03", "Pad             " },
        { 0x0b, 1, 0, "", "0B 00 01 00", "                " },
        { 2, 5, 15, "Twenty characters!!!", "02 00 05 0F", "Twenty character" },
        { 0x0b, 8192, 0, "Exactly sixteen.", "0B 40 00 00", "Exactly sixteen." },
    };

    for (const auto& c : cases)
    {
        ports.clearSent();
        model.sendObjectName (c.type, c.id, c.location, c.name);

        const auto messages = ports.sentMessages();
        ASSERT_EQ (messages.size(), 1u) << c.name;
        EXPECT_EQ (messages[0].size(), 31u);
        EXPECT_EQ (messages[0], nameMessage (c.header, c.sent)) << c.name;
    }
}

TEST_F (ObjectNameTest, IdBelowOneSendsNothing)
{
    // Ids 0 and below send nothing.
    model.sendObjectName (2, 0, 0, "Name");
    model.sendObjectName (2, -3, 0, "Name");
    EXPECT_TRUE (ports.sentBlocks().empty());
}

TEST_F (ObjectNameTest, CharactersOutsidePrintableAsciiGoOutAsSpaces)
{
    // é, U+0085, DEL and the tab each go out as a space, while ~ is kept: "Café \x85~\x7f\tA" is
    // sent as "Caf   ~  A" followed by six padding spaces.
    model.sendObjectName (2, 1, 0, juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xc2\x85~\x7f\tA")));

    EXPECT_EQ (ports.sentMessages().at (0), nameMessage ("02 00 01 00", "Caf   ~  A      "));
}

TEST (InstrumentCharCode, PrintableAsciiOnly)
{
    struct Case { juce::String character; int code; };
    // Only a single character from 0x20 to 0x7E keeps its own code. An empty string or a
    // two-character string also gives a space.
    const Case cases[] {
        { " ", 0x20 }, { "A", 0x41 }, { "~", 0x7e }, { juce::String::charToString (0x7f), 0x20 },
        { juce::String::charToString (0x85), 0x20 }, { juce::String::charToString (0x9f), 0x20 },
        { juce::String::charToString (0xe9), 0x20 }, { juce::String::charToString (0x1f), 0x20 },
        { "", 0x20 }, { "AB", 0x20 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (getInstrumentCharCode (c.character), c.code) << c.character;
}
