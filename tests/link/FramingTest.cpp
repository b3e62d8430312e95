// Vendor framing and the output: what reaches the wire for raw messages,
// framed payloads and program selections, and that nothing leaves without an output.
#include "LinkFixture.h"
#include "link/RequestBuilders.h"

using FramingTest = LinkTest;

TEST_F (FramingTest, SysExWritesTheFrameOverThePlaceholders)
{
    // The four leading bytes are overwritten by the frame header, and the device id byte is
    // inserted after them. The 12-byte payload therefore becomes a 13-byte message.
    model.sendSysEx (blockOf (hexBytes ("AA BB CC DD 0B 00 00 00 02 03 00 F7")));

    EXPECT_EQ (ports.sentMessages(), std::vector<Bytes> { hexBytes ("F0 07 46 07 00 0B 00 00 00 02 03 00 F7") });
}

TEST_F (FramingTest, SysExUsesTheLowByteOfTheDeviceId)
{
    devices().deviceId = 0x1234;
    // Of the device id 0x1234, only the low byte 0x34 goes into the frame.
    model.sendSysEx (blockOf (hexBytes ("00 00 00 00 F7")));

    EXPECT_EQ (ports.sentBytes(), hexBytes ("F0 07 46 07 34 F7"));
}

TEST_F (FramingTest, SysExIgnoresBusyAndTransferRouting)
{
    // Neither flag holds back a SysEx send.
    model.busy = true;
    model.transferRouting = true;
    model.sendSysEx (blockOf (hexBytes ("00 00 00 00 20 01 02 F7")));

    EXPECT_EQ (ports.sentMessages().size(), 1u);
}

TEST_F (FramingTest, PayloadTooShortForAMessageSendsNothing)
{
    // Four bytes or fewer are not enough: the five-byte "00 00 00 00 F7" is the shortest payload
    // that is sent.
    for (const auto& payload : { "", "F7", "00 00 00", "00 00 00 F7" })
        model.sendSysEx (blockOf (hexBytes (payload)));

    EXPECT_TRUE (ports.sentBlocks().empty());
}

TEST_F (FramingTest, MessageIsCutAfterItsFirstF7)
{
    // The trailing "22 33 F7" after the first F7 is dropped.
    model.sendSysEx (blockOf (hexBytes ("00 00 00 00 02 00 00 03 04 00 01 10 F7 22 33 F7")));

    EXPECT_EQ (ports.sentBytes(), hexBytes ("F0 07 46 07 00 02 00 00 03 04 00 01 10 F7"));
}

TEST_F (FramingTest, MessagesOfSixtyFourKilobytesOrMoreAreNotSent)
{
    // Of 65535, 65536 and 70000 bytes, only the 65535-byte message passes the size limit.
    for (const int size : { 65535, 65536, 70000 })
    {
        Bytes message ((size_t) size, 0x01);
        message.front() = 0xf0;
        message.back() = 0xf7;
        devices().sendBytes (message.data(), size);
    }

    ASSERT_EQ (ports.sentMessages().size(), 1u);
    EXPECT_EQ (ports.sentMessages()[0].size(), 65535u);
}

TEST_F (FramingTest, MessagesKeepTheirOrder)
{
    // Each framed request carries its argument at byte 7, so the order on the wire can be read
    // back.
    for (int i = 0; i < 5; ++i)
        model.sendSysEx (makeStoredSetupRequest (i));

    const auto messages = ports.sentMessages();
    ASSERT_EQ (messages.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (messages[(size_t) i][7], i) << i;
}

TEST_F (FramingTest, DeviceListFramesABarePayload)
{
    // A bare payload gets the header, the device id byte and a closing F7. A program select is 20
    // followed by each argument masked to eight bits: 0x103 gives 03, 0x181 gives 81 and 0x17F
    // gives 7F.
    devices().sendSysEx (blockOf (hexBytes ("11 00 0C")));
    devices().sendProgramSelect (3, 1, 0);
    devices().sendProgramSelect (0x103, 0x181, 0x17f);  // each argument's low 8 bits

    EXPECT_EQ (ports.sentMessages(), (std::vector<Bytes> { hexBytes ("F0 07 46 07 00 11 00 0C F7"),
                                                           hexBytes ("F0 07 46 07 00 20 03 01 00 F7"),
                                                           hexBytes ("F0 07 46 07 00 20 03 81 7F F7") }));
}

TEST_F (FramingTest, BufferIsSentAsOneBlock)
{
    juce::MidiBuffer buffer;
    // Both events share time 0 and leave as a single block, in the order they were added.
    buffer.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    buffer.addEvent (juce::MidiMessage::noteOff (1, 60), 0);
    devices().sendBuffer (buffer);

    ASSERT_EQ (ports.sentBlocks().size(), 1u);
    EXPECT_EQ (ports.sentBytes(), hexBytes ("90 3C 64 80 3C 00"));
}

// Every sender, with the output in use closed, sends nothing and fails nothing.
TEST_F (FramingTest, WithoutAnOutputNothingIsSent)
{
    // The output is closed while still the current one, so each sender must check that it is
    // enabled.
    closeOutput();
    EXPECT_FALSE (devices().outputEnabled);

    const Bytes raw = hexBytes ("F0 07 46 07 00 40 01 F7");
    devices().sendBytes (raw.data(), (int) raw.size());
    devices().sendBuffer (juce::MidiBuffer (juce::MidiMessage::noteOn (1, 1, (juce::uint8) 1)));
    devices().sendSysEx (blockOf (hexBytes ("40 01")));
    devices().sendProgramSelect (0, 0, 1);
    model.sendSysEx (blockOf (hexBytes ("00 00 00 00 0B 00 00 00 00 00 00 F7")));
    model.sendEditParameter (0, 12, 0, 0, 0, 0, 11, 2);
    model.sendParameterCc (0, 1, 3);
    model.sendControllerCommand (9, 2);
    model.sendNoteOn (1, 60, 100);
    model.sendNoteOff (1, 60);
    model.sendPitchBend (1, 8192);
    model.sendModWheel (1, 64);
    model.sendObjectName (2, 1, 0, "Name");

    EXPECT_TRUE (ports.sentBlocks().empty());
}

TEST_F (FramingTest, NoPortEverSelectedSendsNothing)
{
    // A second model on the same fake ports never had `selectPort` called, so it has no output.
    MidiCntrState unconnected (ports);
    unconnected.sendNoteOn (1, 60, 100);
    unconnected.sendSysEx (blockOf (hexBytes ("00 00 00 00 0B 00 00 00 00 00 00 F7")));

    EXPECT_TRUE (ports.sentBlocks().empty());
}
