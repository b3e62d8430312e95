/*
 * Turns an identity reply into a display name and follows every reply with a fixed pair of
 * requests. sendIdentityRequest clears identityAnswered, posts a state event and sends the request
 * bytes. handleIdentityReply reads the family and member bytes, looks the name up in two tables,
 * and sets identityAnswered for one family and member pair only. A family found in the second
 * table overrides any name from the first table, because that lookup runs afterwards.
 */
#include "model/MidiCntrState.h"

namespace
{
    const juce::String unknownDevice ("Connected - Device Unknown");

    struct ModelName
    {
        int code;
        const char* name;
    };

    // By the family member code's high byte, for family high byte 0x40.
    constexpr ModelName namesByMemberHigh[] {
        { 10, "TESSARON NV3LE" }, { 11, "TESSARON RQ4" }, { 15, "TESSARON NV3K" },
        { 16, "TESSARON RQ5" },   { 19, "TESSARON CALIX" }, { 64, "TESSARON NV3" },
    };

    struct FamilyMember
    {
        int familyLow, memberLow;
        const char* name;
    };

    constexpr FamilyMember namesByFamily[] {
        { 65, 3, "NV4 SE" }, { 65, 1, "TESSARON LUMEN" },
        { 66, 1, "TESSARON LUMEN SE" },
        { 68, 3, "TESSARON RQ6" },
        { 70, 2, "TESSARON V5920" }, { 70, 7, "TESSARON V5310/61" }, { 70, 3, "TESSARON NV4 SE" },
    };

    // Being in this list decides whether the second lookup runs at all. When it does, it
    // overwrites any name taken from the first table, with the unknown-device text if no pair
    // matches.
    constexpr int familiesOfSecondTable[] { 65, 66, 68, 70 };
    constexpr int instrumentFamilyLow = 70;
    constexpr int instrumentMemberLow = 7;

    // Linear search of the first table; an unmatched code yields the unknown-device text, never an
    // empty string.
    juce::String nameByMemberHigh (int memberHigh)
    {
        for (const auto& entry : namesByMemberHigh)
            if (entry.code == memberHigh)
                return entry.name;

        return unknownDevice;
    }

    // Both low bytes must match one entry: family 70 with member 5 matches none and gives the
    // unknown-device text, although family 70 is listed.
    juce::String nameByFamily (int familyLow, int memberLow)
    {
        for (const auto& entry : namesByFamily)
            if (entry.familyLow == familyLow && entry.memberLow == memberLow)
                return entry.name;

        return unknownDevice;
    }

    bool isInSecondTable (int familyLow)
    {
        for (auto family : familiesOfSecondTable)
            if (family == familyLow)
                return true;

        return false;
    }
}

void MidiCntrState::sendIdentityRequest()
{
    static constexpr juce::uint8 request[] { 0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7 };

    // Cleared before sending, so a true left by an earlier reply cannot survive; only a reply with
    // family low 70 and member low 7 sets it again.
    identityAnswered = false;
    postStateEvent (4, 0, 0, 0);
    midiDevices->sendBytes (request, (int) sizeof (request));
}

// Every identity reply, whoever sent it, is followed by the level of channel 16
// and the request for the channels' programs, as the instrument expects after
// it was found.
void MidiCntrState::handleIdentityReply (const juce::Array<juce::uint8>& bytes)
{
    const auto n = bytes.size();

    // Bytes past the end of a short reply read as 0.
    const auto familyLow = (int) bytes[6];
    const auto familyHigh = (int) bytes[7];
    const auto memberLow = (int) bytes[8];
    const auto memberHigh = (int) bytes[9];

    if (n >= 7)
    {
        // The member-high table is used only when the family's high byte is 0x40; for a reply of
        // exactly seven bytes that byte reads as 0, so this lookup is skipped.
        if (n >= 8 && familyHigh == 0x40)
            identityText = nameByMemberHigh (memberHigh);

        if (isInSecondTable (familyLow))
        {
            identityText = nameByFamily (familyLow, memberLow);

            if (familyLow == instrumentFamilyLow && memberLow == instrumentMemberLow)
                identityAnswered = true;
        }
    }

    static constexpr int channel16LevelRow = 250;
    static const juce::uint8 channelProgramsRequest[] { 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00,
                                                        0x00, 0x03, 0x00, 0x00, 0xf7 };

    // These requests go out even when the reply was too short to read or no name matched.
    sendParameter (channel16LevelRow, -1);
    postStateEvent (3, 0, 0, 0);
    sendSysEx (juce::MemoryBlock (channelProgramsRequest, sizeof (channelProgramsRequest)));
}
