// The identity exchange: the request, the decoding of any reply and the
// follow-up that every reply triggers.
#include "LinkFixture.h"

namespace
{
    class IdentityTest : public LinkTest
    {
    protected:
        void SetUp() override
        {
            LinkTest::SetUp();
            // The table is built so the follow-up test can read row 250 and check that it is
            // unchanged.
            model.parameterTable.build();
        }

        void handle (const juce::String& hex)
        {
            const auto bytes = hexBytes (hex);
            model.handleSysex (juce::Array<juce::uint8> (bytes.data(), (int) bytes.size()));
        }

        juce::Array<int> takeStateEvents()
        {
            juce::Array<int> states;
            juce::Array<EventCode> codes;
            model.takeEvents (states, codes);
            return states;
        }
    };
}

TEST_F (IdentityTest, RepliesAreNamedByBothTables)
{
    struct Case { const char* reply; const char* text; bool answered; };
    // Only the first reply sets `identityAnswered`. The others still replace the text with a name
    // or the unknown-device text. The truncated last reply reads its missing bytes as 0.
    const Case cases[] {
        { "F0 7E 00 06 02 07 46 00 07 00 00 00 00 00 F7", "TESSARON V5310/61", true },
        { "F0 7E 00 06 02 07 00 40 00 0A 00 00 00 00 F7", "TESSARON NV3LE", false },
        { "F0 7E 00 06 02 07 00 40 00 40 00 00 00 00 F7", "TESSARON NV3", false },
        { "F0 7E 00 06 02 07 00 40 00 11 00 00 00 00 F7", "Connected - Device Unknown", false },
        { "F0 7E 00 06 02 07 41 40 00 0A 00 00 00 00 F7", "Connected - Device Unknown", false },
        { "F0 7E 00 06 02 07 41 00 03 00 00 00 00 00 F7", "NV4 SE", false },
        { "F0 7E 00 06 02 07 41 00 01 00 00 00 00 00 F7", "TESSARON LUMEN", false },
        { "F0 7E 00 06 02 07 42 00 01 00 00 00 00 00 F7", "TESSARON LUMEN SE", false },
        { "F0 7E 00 06 02 07 44 00 03 00 00 00 00 00 F7", "TESSARON RQ6", false },
        { "F0 7E 00 06 02 07 46 00 02 00 00 00 00 00 F7", "TESSARON V5920", false },
        { "F0 7E 00 06 02 07 46 00 03 00 00 00 00 00 F7", "TESSARON NV4 SE", false },
        { "F0 7E 00 06 02 07 46 00 09 00 00 00 00 00 F7", "Connected - Device Unknown", false },
        { "F0 7E 00 06 02 07 46", "Connected - Device Unknown", false },  // member low reads 0
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.reply);
        // Each case starts from "before" and an unanswered state, so a case that left them
        // unchanged would show up.
        model.identityText = "before";
        model.identityAnswered = false;
        handle (c.reply);
        EXPECT_EQ (model.identityText, c.text);
        EXPECT_EQ (model.identityAnswered.load(), c.answered);
    }
}

TEST_F (IdentityTest, UnknownFamiliesAndEchoesKeepTheText)
{
    model.identityText = "TESSARON V5310/61";
    model.identityAnswered = true;

    // Each of these three messages leaves both the text and the answered mark as they were.
    handle ("F0 7E 7F 06 01 F7");                               // our own request echoed
    handle ("F0 7E 00 06 02 07 43 00 07 00 00 00 00 00 F7");    // family 67
    handle ("F0 43 00 06 02 07 46 00 07 00 00 00 00 00 F7");    // byte 1 not 7E: ignored

    EXPECT_EQ (model.identityText, "TESSARON V5310/61");
    EXPECT_TRUE (model.identityAnswered.load());  // another model's reply does not clear it
}

TEST_F (IdentityTest, EveryReplyIsFollowedByLevelStatusAndChannelProgramRequest)
{
    const auto rowBefore = model.parameterTable.value[250];
    takeStateEvents();

    handle ("F0 7E 7F 06 01 F7");

    // The follow-up is the level sequence on BF with value -1 (8191, sent as 3F 7F), followed by a
    // framed request.
    const auto expectedLevel = sequenceOnWire (0xbf, 1, 0, 1, 0, 20, -1);
    auto expected = expectedLevel;
    const auto request = hexBytes ("F0 07 46 07 00 04 00 00 00 03 00 00 F7");
    expected.insert (expected.end(), request.begin(), request.end());

    EXPECT_EQ (ports.sentBytes(), expected);
    EXPECT_EQ (model.parameterTable.value[250], rowBefore);
    // Exactly one state event, 3 << 24, is posted for the reply.
    EXPECT_EQ (takeStateEvents(), juce::Array<int> (3 << 24));

    ports.clearSent();
    // This message does not start with F0 7E, so no follow-up is sent.
    handle ("F0 43 00 06 02");  // not an identity reply: no follow-up
    EXPECT_TRUE (ports.sentBytes().empty());
}

TEST_F (IdentityTest, RequestClearsTheMarkAndAnnouncesItself)
{
    model.identityAnswered = true;
    takeStateEvents();

    // Clears the answered mark before sending, so a scan can tell a fresh answer from an old one.
    // It also posts the state word 4 << 24 that the scan test counts.
    model.sendIdentityRequest();

    EXPECT_FALSE (model.identityAnswered.load());
    EXPECT_EQ (takeStateEvents(), juce::Array<int> (4 << 24));
    // The universal identity request goes out unframed, without the vendor header.
    EXPECT_EQ (ports.sentBytes(), hexBytes ("F0 7E 7F 06 01 F7"));
}
