// The 12-byte requests, byte for byte, and slicing blocks without reading past them.
#include "LinkFixture.h"
#include "link/RequestBuilders.h"

#include <functional>

namespace
{
    // One row: a label for failure messages, the builder call, and the eight bytes expected after
    // the four zero bytes that open every built request.
    struct RequestCase
    {
        const char* name;
        std::function<juce::MemoryBlock()> build;
        const char* bytes4to11;
    };
}

TEST (RequestBuilders, EachBuildsTwelveBytesAsItsRowSays)
{
    // Stored ids go out as two 7-bit groups, high group first. For example, 200 is 1 * 128 + 72,
    // which gives 01 48, and 8192 is 64 * 128, which gives 40 00. An id of zero or below leaves
    // both groups and the following byte at 00, so -4 builds the same bytes as 0.
    const RequestCase cases[] {
        { "program edit ch 5", [] { return makeProgramEditRequest (5); }, "02 00 00 05 00 00 00 F7" },
        { "program edit data ch 15", [] { return makeProgramEditDataRequest (15); }, "02 00 00 0F 04 00 00 F7" },
        { "global object", [] { return makeGlobalObjectRequest(); }, "04 00 00 00 00 00 00 F7" },
        { "setup edit", [] { return makeSetupEditRequest(); }, "0B 00 00 00 00 00 00 F7" },
        { "setup edit data", [] { return makeSetupEditDataRequest(); }, "0B 00 00 00 01 00 00 F7" },
        { "setup zone 3", [] { return makeSetupZoneRequest (3); }, "0B 00 00 00 02 03 00 F7" },
        { "setup zone controls 15", [] { return makeSetupZoneControlsRequest (15); }, "0B 00 00 00 05 0F 00 F7" },
        { "stored setup 200", [] { return makeStoredSetupRequest (200); }, "0B 01 48 20 33 00 00 F7" },
        { "stored setup 1", [] { return makeStoredSetupRequest (1); }, "0B 00 01 20 33 00 00 F7" },
        { "stored setup 0", [] { return makeStoredSetupRequest (0); }, "0B 00 00 00 33 00 00 F7" },
        { "stored setup -4", [] { return makeStoredSetupRequest (-4); }, "0B 00 00 00 33 00 00 F7" },
        { "type 13 id 127", [] { return makeStoredObjectRequest13 (127); }, "0D 00 7F 20 10 00 00 F7" },
        { "type 13 id 128", [] { return makeStoredObjectRequest13 (128); }, "0D 01 00 20 10 00 00 F7" },
        { "type 13 id 8192", [] { return makeStoredObjectRequest13 (8192); }, "0D 40 00 20 10 00 00 F7" },
        { "type 13 id 0", [] { return makeStoredObjectRequest13 (0); }, "0D 00 00 00 10 00 00 F7" },
    };

    for (const auto& c : cases)
    {
        // Only bytes 4 to 11 differ between rows, so the four zero bytes are added here once.
        auto expected = hexBytes ("00 00 00 00");
        const auto tail = hexBytes (c.bytes4to11);
        expected.insert (expected.end(), tail.begin(), tail.end());

        EXPECT_EQ (bytesOf (c.build()), expected) << c.name;
    }
}

using RequestOnWire = LinkTest;

TEST_F (RequestOnWire, GoesOutAsThirteenBytes)
{
    model.sendSysEx (makeSetupZoneRequest (3));

    // On the wire the four leading zero bytes are replaced by F0 and a four-byte header, so twelve
    // built bytes go out as thirteen.
    EXPECT_EQ (ports.sentBytes(), hexBytes ("F0 07 46 07 00 0B 00 00 00 02 03 00 F7"));
}

TEST (CopyBlockRange, CopiesOnlyWhatTheSourceHolds)
{
    // Byte i holds the value i, so each expected slice reads directly off its offset.
    Bytes twenty (20);
    for (size_t i = 0; i < twenty.size(); ++i)
        twenty[i] = (juce::uint8) i;
    const auto source = blockOf (twenty);

    struct Case { int offset, length; Bytes expected; };
    // A negative offset drops the bytes before zero, so -2 with length 4 keeps only 0 and 1. A
    // length past the end, even INT_MAX, is cut at 20 without overflowing. A negative length, or
    // an offset at or past 20, yields nothing.
    const Case cases[] {
        { 4, 16, Bytes (twenty.begin() + 4, twenty.end()) },
        { 0, 3, { 0, 1, 2 } },
        { 0, 0, {} },
        { 18, 10, { 18, 19 } },
        { 20, 1, {} },
        { 25, 4, {} },
        { -2, 4, { 0, 1 } },
        { -5, 2, {} },
        { 3, -1, {} },
        { 10, std::numeric_limits<int>::max(), Bytes (twenty.begin() + 10, twenty.end()) },
    };

    for (const auto& c : cases)
        EXPECT_EQ (bytesOf (copyBlockRange (source, c.offset, c.length)), c.expected) << c.offset << ", " << c.length;

    // An empty source gives an empty block for any range.
    EXPECT_EQ (copyBlockRange ({}, 0, 5).getSize(), 0u);
}
