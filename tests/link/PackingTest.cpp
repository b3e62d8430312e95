// 7-in-8 packing and unpacking, object messages and the tail copy.
#include "LinkFixture.h"
#include "link/ObjectMessages.h"

namespace
{
    // Round-trips through juce::MemoryBlock so each vector can be compared as Bytes; the output
    // starts empty, so only what pack7BitData writes is returned.
    Bytes pack (const Bytes& data)
    {
        juce::MemoryBlock out;
        pack7BitData (out, blockOf (data));
        return bytesOf (out);
    }

    Bytes unpack (const Bytes& packed)
    {
        // The output block starts with five stale bytes, so each expected result also proves that
        // unpack7BitData replaces the output instead of appending to it.
        juce::MemoryBlock out ("stale", 5);
        unpack7BitData (out, blockOf (packed));
        return bytesOf (out);
    }
}

TEST (Packing, FixedVectors)
{
    struct Case { const char* data; const char* packed; };
    // The bit stream runs lowest bit first, 7 bits per sent byte. For 01..07, byte 1 is (01 >> 7)
    // | (02 << 1) = 04, and the last byte is 07 >> 1 = 03. For 80 01, the 0x80 bit becomes bit 0
    // of the second byte, so 00 03 00.
    const Case cases[] {
        { "", "" },
        { "01 02 03 04 05 06 07", "01 04 0C 20 50 40 41 03" },
        { "FF FF FF FF FF FF FF", "7F 7F 7F 7F 7F 7F 7F 7F" },
        { "FF", "7F 01" },
        { "80 01", "00 03 00" },
        { "41 42 43", "41 04 0D 02" },
        { "00 00 00 00 00 00 80", "00 00 00 00 00 00 00 40" },
        { "01 02 03 04 05 06 07 FF", "01 04 0C 20 50 40 41 03 7F 01" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (pack (hexBytes (c.data)), hexBytes (c.packed)) << c.data;

        // Every packed vector is unpacked twice, bare and with an F7 end byte, and both must give
        // the same data, so F7 ends the input without adding a byte.
        auto withEnd = hexBytes (c.packed);
        withEnd.push_back (0xf7);
        EXPECT_EQ (unpack (hexBytes (c.packed)), hexBytes (c.data)) << c.packed;
        EXPECT_EQ (unpack (withEnd), hexBytes (c.data)) << c.packed << " F7";
    }
}

TEST (Packing, SentBytesAreAlwaysSevenBit)
{
    // Fixed seed 7 gives the same 300 bytes on every run; all 256 values can occur, so the high
    // bit is set in about half of them.
    Bytes data (300);
    juce::Random random (7);
    for (auto& byte : data)
        byte = (juce::uint8) random.nextInt (256);

    for (auto byte : pack (data))
        ASSERT_LT (byte, 0x80);
}

TEST (Packing, SizesFollowTheGroupFormulas)
{
    for (size_t n = 0; n <= 30; ++n)
    {
        const auto r = n % 7;
        // n bytes make n/7 full groups of 8, plus a tail of r+1 bytes when r = n % 7 is not zero.
        // For n = 10 that is 8 + 4 = 12.
        const size_t expected = 8 * (n / 7) + (r != 0 ? r + 1 : 0);
        EXPECT_EQ (packedSize (n), expected) << n;
        EXPECT_EQ (pack (Bytes (n, 0x55)).size(), expected) << n;
    }

    for (size_t m = 0; m <= 30; ++m)
    {
        const auto s = m % 8;
        // Inverse count: a tail of s sent bytes yields s - 1 data bytes. A 1-byte tail holds only
        // 7 bits, less than one byte, so it yields nothing. For m = 10: 7 + 1 = 8; for m = 9: 7.
        const size_t expected = 7 * (m / 8) + (s >= 2 ? s - 1 : 0);
        EXPECT_EQ (unpackedSize (m), expected) << m;
        EXPECT_EQ (unpack (Bytes (m, 0x2a)).size(), expected) << m;
    }
}

TEST (Packing, TailsOfZeroOneAndTwoBytes)
{
    const auto group = hexBytes ("01 04 0C 20 50 40 41 03");
    const auto data = hexBytes ("01 02 03 04 05 06 07");

    // Append a tail or extra data bytes to copies of the single full group of 01..07 and its
    // packed form.
    auto withTail = [&] (const char* tail) { auto b = group; auto t = hexBytes (tail); b.insert (b.end(), t.begin(), t.end()); return b; };
    auto dataWith = [&] (const char* extra) { auto b = data; auto t = hexBytes (extra); b.insert (b.end(), t.begin(), t.end()); return b; };

    EXPECT_EQ (unpack (withTail ("")), data);
    EXPECT_EQ (unpack (withTail ("7F")), data);            // a 1-byte tail carries nothing
    EXPECT_EQ (unpack (withTail ("7F 01")), dataWith ("FF"));
    EXPECT_EQ (unpack (withTail ("7F 01 F7")), dataWith ("FF"));
    // F7 ends the input right after a 1-byte tail, so nothing at all is produced.
    EXPECT_EQ (unpack (hexBytes ("7F F7")), Bytes {});
    EXPECT_EQ (unpack (hexBytes ("F7")), Bytes {});
    EXPECT_EQ (unpack ({}), Bytes {});
}

TEST (Packing, RoundTripForEveryShortGroupAndRandomData)
{
    juce::Random random (5310);
    // Lengths 0 to 64 reach every remainder mod 7 many times. Each packed buffer ends in F7, as a
    // received message would.
    for (int n = 0; n <= 64; ++n)
    {
        for (int trial = 0; trial < 4; ++trial)
        {
            Bytes data ((size_t) n);
            for (auto& byte : data)
                byte = (juce::uint8) random.nextInt (256);

            auto packed = pack (data);
            packed.push_back (0xf7);
            ASSERT_EQ (unpack (packed), data) << "length " << n;
        }
    }

    // A 10 KiB block round-trips with no F7, checking long inputs where the end is the block's
    // end.
    Bytes big (10240);
    for (auto& byte : big)
        byte = (juce::uint8) random.nextInt (256);
    EXPECT_EQ (unpack (pack (big)), big);
}

TEST (Packing, OutputMayBeTheInput)
{
    auto block = blockOf (hexBytes ("01 02 03 04 05 06 07"));
    // Output and input are the same block, so each function must read its input before it
    // overwrites the shared storage.
    pack7BitData (block, block);
    EXPECT_EQ (bytesOf (block), hexBytes ("01 04 0C 20 50 40 41 03"));

    unpack7BitData (block, block);
    EXPECT_EQ (bytesOf (block), hexBytes ("01 02 03 04 05 06 07"));
}

TEST (ObjectMessage, HeaderAndPackedData)
{
    // The 29 old bytes must vanish: buildObjectMessage replaces the block's contents.
    juce::MemoryBlock out ("previous content that must go", 29);

    buildObjectMessage (0, 0x0b, 0x00, 0x02, 0x03, {}, 0x01, out);
    // Layout as checked: F0 07 00 00, type, id high 7 bits, id low 7 bits, the next three
    // arguments, then the last argument, the packed data and F7.
    EXPECT_EQ (bytesOf (out), hexBytes ("F0 07 00 00 0B 00 00 00 02 03 01 F7"));

    buildObjectMessage (300, 0x02, 0x05, 0x04, 0x00, blockOf (hexBytes ("41 42 43")), 0x03, out);
    // Id 300 = 2 * 128 + 44, so 02 2C. The three data bytes pack to four.
    EXPECT_EQ (bytesOf (out), hexBytes ("F0 07 00 00 02 02 2C 05 04 00 03 41 04 0D 02 F7"));

    buildObjectMessage (8191, 0x0b, 0x20, 0x33, 0x00, blockOf (Bytes (14, 0xff)), 0x01, out);
    // 14 bytes pack to 16, so 11 header bytes + 16 + F7 = 28. Id 8191 = 63 * 128 + 127 gives 3F
    // 7F.
    EXPECT_EQ (out.getSize(), 11u + 16u + 1u);
    EXPECT_EQ (bytesOf (out)[5], 0x3f);
    EXPECT_EQ (bytesOf (out)[6], 0x7f);
}

using ObjectMessageOnWire = LinkTest;

TEST_F (ObjectMessageOnWire, GoesOutFramedAndUnpacksBack)
{
    // The data includes bytes with the high bit set, so unpacking back to it proves they survive
    // the wire.
    const auto data = blockOf (hexBytes ("00 10 80 FF 7F 01 02 03 04"));
    juce::MemoryBlock message;
    buildObjectMessage (0, 0x02, 0x03, 0x01, 0x05, data, 0x01, message);
    model.sendSysEx (message);

    const auto wireBytes = ports.sentBytes();
    ASSERT_GT (wireBytes.size(), 12u);
    // The wire header is 12 bytes, one more than the builder's 11: 46 07 00 stands where the built
    // message had 00 00. So the packed data starts at offset 12.
    EXPECT_EQ (Bytes (wireBytes.begin(), wireBytes.begin() + 12), hexBytes ("F0 07 46 07 00 02 00 00 03 01 05 01"));
    EXPECT_EQ (wireBytes.back(), 0xf7);

    const auto wire = blockOf (wireBytes);
    juce::MemoryBlock tail, unpacked;
    // The tail still ends in F7, which unpack7BitData stops at.
    copyBlockFrom (tail, 12, wire);
    unpack7BitData (unpacked, tail);
    EXPECT_EQ (unpacked, data);
}

TEST (CopyBlockFrom, TakesTheTailWithinTheSource)
{
    Bytes thirteen (13);
    for (size_t i = 0; i < thirteen.size(); ++i)
        thirteen[i] = (juce::uint8) (i + 1);
    const auto source = blockOf (thirteen);

    struct Case { int offset; Bytes expected; };
    // Offset 12 takes the last byte. 13 and 40 are at or past the end and give nothing. 0 and -3
    // both take all 13 bytes.
    const Case cases[] { { 12, { 13 } }, { 13, {} }, { 40, {} }, { 0, thirteen }, { -3, thirteen }, { 10, { 11, 12, 13 } } };

    for (const auto& c : cases)
    {
        // Each case starts from a one-byte block, so an empty result proves the old byte is
        // dropped.
        juce::MemoryBlock out ("x", 1);
        copyBlockFrom (out, c.offset, source);
        EXPECT_EQ (bytesOf (out), c.expected) << c.offset;
    }

    juce::MemoryBlock out ("x", 1);
    copyBlockFrom (out, 0, {});
    EXPECT_EQ (out.getSize(), 0u);
}
