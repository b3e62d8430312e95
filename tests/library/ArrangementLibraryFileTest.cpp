/*
 * Tests the arrangement library image: a 10-byte count field, then for each entry a 10-byte length
 * field followed by the entry's bytes. Each field holds seven bits per byte, lowest digit first,
 * and its value is read from the first five digits. The helpers build images byte by byte, and
 * number() can force digit 5 to make a field whose value does not fit. The tests check the exact
 * layout and round trips, how decode treats damaged images (what it reads, that a refused image
 * leaves the list alone, and that memory stays bounded by the image size), isWhole, and the
 * 300-byte header of a LibraryEntry.
 */
#include "library/ArrangementLibraryFile.h"
#include "library/LibraryEntry.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    using Bytes = std::vector<int>;

    // Each int becomes one byte, so test images can be written as lists of small numbers.
    juce::MemoryBlock blockOf (const Bytes& bytes)
    {
        juce::MemoryBlock block (bytes.size());

        for (size_t i = 0; i < bytes.size(); ++i)
            block[i] = (char) bytes[i];

        return block;
    }

    // Stops at the block's end, so asking for more bytes than there are returns a shorter list; a
    // 100-byte request can therefore show that an image is only 10 bytes long.
    Bytes bytesOf (const juce::MemoryBlock& block, size_t from, size_t count)
    {
        Bytes bytes;

        for (size_t i = from; i < from + count && i < block.getSize(); ++i)
            bytes.push_back ((int) (juce::uint8) block[i]);

        return bytes;
    }

    // Builds one 10-byte field, seven bits per byte, lowest digit first, then overwrites digit 5
    // (0 by default). A nonzero digit5 makes a value too large for the five digits that are read.
    // For example, number (5) gives 5 followed by nine zeros.
    Bytes number (juce::uint64 value, int digit5 = 0)
    {
        Bytes digits;

        for (int k = 0; k < 10; ++k)
        {
            digits.push_back ((int) (value & 127));
            value >>= 7;
        }

        digits[5] = digit5;
        return digits;
    }

    Bytes operator+ (Bytes a, const Bytes& b)
    {
        a.insert (a.end(), b.begin(), b.end());
        return a;
    }

    // Byte i is (i * 7 + seed) & 0xff, so payloads with different seeds differ.
    juce::MemoryBlock payloadOf (int size, int seed)
    {
        juce::MemoryBlock payload ((size_t) size);

        for (int i = 0; i < size; ++i)
            payload[(size_t) i] = (char) ((i * 7 + seed) & 0xff);

        return payload;
    }

    // Compares entry lists without handing empty blocks to the framework's
    // comparison, which passes their null data to memcmp.
    bool sameEntries (const juce::Array<juce::MemoryBlock>& a, const juce::Array<juce::MemoryBlock>& b)
    {
        if (a.size() != b.size())
            return false;

        for (int i = 0; i < a.size(); ++i)
            if (a[i].getSize() != b[i].getSize()
                || (! a[i].isEmpty() && std::memcmp (a[i].getData(), b[i].getData(), a[i].getSize()) != 0))
                return false;

        return true;
    }

    juce::Array<juce::MemoryBlock> fiveArrangements()
    {
        juce::Array<juce::MemoryBlock> entries;

        for (int i = 0; i < 5; ++i)
            entries.add (LibraryEntry::make ("Arrangement " + juce::String (i + 1), payloadOf (329, i)));

        return entries;
    }
}

TEST (ArrangementLibraryFile, FiveEntriesRoundTripAndKeepTheirLayout)
{
    const auto entries = fiveArrangements();
    const auto image = ArrangementLibraryFile::encode (entries);

    // The image is 10 + 5 * (10 + 629) = 3205 bytes, where each entry is a 300-byte header plus a
    // 329-byte payload. Since 629 = 4 * 128 + 117, its length digits are 0x75 and 0x04.
    EXPECT_EQ (image.getSize(), 3205u);
    EXPECT_EQ (bytesOf (image, 0, 10), number (5));
    EXPECT_EQ (bytesOf (image, 10, 10), (Bytes { 0x75, 0x04, 0, 0, 0, 0, 0, 0, 0, 0 }));

    juce::Array<juce::MemoryBlock> read;
    ASSERT_TRUE (ArrangementLibraryFile::decode (image, read));
    EXPECT_EQ (read, entries);
}

TEST (ArrangementLibraryFile, LargeEntriesAndEmptyEntriesRoundTrip)
{
    juce::Array<juce::MemoryBlock> entries { payloadOf (20000, 3), juce::MemoryBlock(), payloadOf (400, 9) };
    const auto image = ArrangementLibraryFile::encode (entries);

    // 20000 = 1 * 16384 + 28 * 128 + 32, which gives the digits 0x20, 0x1C and 0x01. The second
    // length field comes after the count, the first length and 20000 bytes, so it starts at 20020.
    EXPECT_EQ (bytesOf (image, 10, 10), (Bytes { 0x20, 0x1C, 0x01, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ (bytesOf (image, 20020, 10), number (0)) << "an empty entry keeps a zero length field";

    juce::Array<juce::MemoryBlock> read;
    ASSERT_TRUE (ArrangementLibraryFile::decode (image, read));
    EXPECT_TRUE (sameEntries (read, entries));
}

TEST (ArrangementLibraryFile, EmptyListIsACountZeroImage)
{
    const auto image = ArrangementLibraryFile::encode ({});
    // Asking for 100 bytes and getting exactly number (0) shows the image is the 10-byte count and
    // nothing more.
    EXPECT_EQ (bytesOf (image, 0, 100), number (0));

    // The list starts with one entry, so the test can show that a refused decode leaves it as it
    // was.
    juce::Array<juce::MemoryBlock> read { payloadOf (3, 1) };
    EXPECT_FALSE (ArrangementLibraryFile::decode (image, read)) << "a count-0 file is not loaded";
    EXPECT_EQ (read.size(), 1);
}

TEST (ArrangementLibraryFile, NumbersUseFiveDigitsAndSaturateOnHighDigits)
{
    juce::MemoryBlock image;
    ArrangementLibraryFile::appendNumber (image, 0xffffffffu);
    // 0xffffffff needs 32 bits: four full 7-bit digits hold 28 bits, and 15 holds the top four.
    EXPECT_EQ (bytesOf (image, 0, 10), (Bytes { 127, 127, 127, 127, 15, 0, 0, 0, 0, 0 }));
    EXPECT_EQ (ArrangementLibraryFile::readNumber (image, 0), (juce::int64) 0xffffffffu);

    // A nonzero digit 5 saturates the result to the largest int64, whatever the lower digits say.
    EXPECT_EQ (ArrangementLibraryFile::readNumber (blockOf (number (3, 1)), 0), std::numeric_limits<juce::int64>::max());
    EXPECT_EQ (ArrangementLibraryFile::readNumber (blockOf (number (3)), 1), -1) << "a field past the end";
}

namespace
{
    // Damaged images: what is read and how much memory the result takes.
    struct MalformedImage
    {
        const char* what;
        Bytes image;
        bool loaded;
        std::vector<size_t> entrySizes;
        std::vector<int> firstBytes;   // first byte of each non-empty entry
    };

    void PrintTo (const MalformedImage& image, std::ostream* out)
    {
        *out << image.what;
    }
}

class ArrangementLibraryFileMalformed : public testing::TestWithParam<MalformedImage> {};

TEST_P (ArrangementLibraryFileMalformed, ReadsWhatThereIsWithinBoundedMemory)
{
    const auto& c = GetParam();
    const auto image = blockOf (c.image);
    // The list starts with one entry, so a refused image can be seen to leave it untouched.
    const juce::Array<juce::MemoryBlock> before { payloadOf (17, 2) };
    auto entries = before;

    SCOPED_TRACE (c.what);
    EXPECT_EQ (ArrangementLibraryFile::decode (image, entries), c.loaded);

    if (! c.loaded)
    {
        EXPECT_EQ (entries, before);
        return;
    }

    ASSERT_EQ ((size_t) entries.size(), c.entrySizes.size());
    size_t total = 0, nonEmpty = 0;

    for (int i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ (entries[i].getSize(), c.entrySizes[(size_t) i]) << "entry " << i;
        total += entries[i].getSize();

        // firstBytes lists only the non-empty entries, in order, so empty entries are skipped when
        // matching.
        if (! entries[i].isEmpty() && nonEmpty < c.firstBytes.size())
        {
            EXPECT_EQ ((int) (juce::uint8) entries[i][0], c.firstBytes[nonEmpty++]) << "entry " << i;
        }
    }

    // The bytes read plus one MemoryBlock per entry must stay within four times the image size
    // plus 64. This means a huge count or length cannot make the result outgrow the input; for the
    // 22-byte huge-length image the bound is 152.
    EXPECT_LE (total + (size_t) entries.size() * sizeof (juce::MemoryBlock), 4 * image.getSize() + 64);
}

// With a saturated or huge count, entries stop where the bytes do: two 1-byte entries, or one
// 2-byte entry from a count of a million. A huge or saturated length becomes 22, the image's size.
// A length running past the end gives a 25-byte entry plus empty entries for the rest of the
// count, and 9 bytes, too few for a length field, give an empty entry.
INSTANTIATE_TEST_SUITE_P (Images, ArrangementLibraryFileMalformed, testing::Values (
    MalformedImage { "five bytes", Bytes (5, 1), false, {}, {} },
    MalformedImage { "eleven bytes", number (1) + Bytes { 9 }, false, {}, {} },
    MalformedImage { "count zero", number (0) + number (3) + Bytes { 1, 2, 3 }, false, {}, {} },
    MalformedImage { "count 2^35 capped by the bytes present", number (0, 1) + number (1) + Bytes { 7 } + number (1) + Bytes { 8 },
                     true, { 1, 1 }, { 7, 8 } },
    MalformedImage { "count 2^60 capped by the bytes present", number (1ull << 60) + number (1) + Bytes { 7 } + number (1) + Bytes { 8 },
                     true, { 1, 1 }, { 7, 8 } },
    MalformedImage { "huge count, one entry", number (1000000) + number (2) + Bytes { 5, 6 },
                     true, { 2 }, { 5 } },
    MalformedImage { "huge length is capped at the file size", number (1) + number (4000000000u) + Bytes { 9, 9 },
                     true, { 22 }, { 9 } },
    MalformedImage { "length with a high digit", number (1) + number (1, 3) + Bytes { 4, 4 },
                     true, { 22 }, { 4 } },
    MalformedImage { "entry cut off by the end, later fields missing", number (3) + number (25) + Bytes (20, 1),
                     true, { 25, 0, 0 }, { 1 } },
    MalformedImage { "missing length field gives an empty entry", number (2) + number (1) + Bytes { 3 } + Bytes (9, 2),
                     true, { 1, 0 }, { 3 } },
    MalformedImage { "zero length gives an empty entry", number (2) + number (0) + number (1) + Bytes { 8 },
                     true, { 0, 1 }, { 8 } }),
    [] (const testing::TestParamInfo<MalformedImage>& param) { return "case" + std::to_string (param.index); });

TEST (ArrangementLibraryFile, CutOffEntryIsFilledWithZeros)
{
    juce::Array<juce::MemoryBlock> entries;
    // The length is 6 but only three bytes remain, so the missing three read as zero.
    ASSERT_TRUE (ArrangementLibraryFile::decode (blockOf (number (1) + number (6) + Bytes { 1, 2, 3 }), entries));
    ASSERT_EQ (entries.size(), 1);
    EXPECT_EQ (bytesOf (entries[0], 0, 6), (Bytes { 1, 2, 3, 0, 0, 0 }));
}

// Only an image read to its end counts as a library file: one that decode
// reads only in part is treated as unreadable.
TEST (ArrangementLibraryFile, AnImageIsWholeOnlyWhenItsEntriesFillItExactly)
{
    const struct
    {
        const char* what;
        Bytes image;
        bool whole;
    } cases[] = {
        { "two entries", number (2) + number (1) + Bytes { 7 } + number (2) + Bytes { 8, 9 }, true },
        { "an empty entry", number (2) + number (0) + number (1) + Bytes { 8 }, true },
        { "count 0, nothing after it", number (0), true },
        { "no bytes", {}, false },
        { "count cut short", Bytes (5, 0), false },
        { "entry runs past the end", number (1) + number (6) + Bytes { 1, 2, 3 }, false },
        { "count above the entries", number (3) + number (1) + Bytes { 7 }, false },
        { "bytes after the last entry", number (1) + number (1) + Bytes { 7 } + number (1) + Bytes { 8 }, false },
        { "the file twice over", number (1) + number (1) + Bytes { 7 } + number (1) + number (1) + Bytes { 7 }, false },
        { "length with a high digit", number (1) + number (1, 3) + Bytes { 4, 4 }, false },
        { "count with a high digit", number (0, 1) + number (1) + Bytes { 7 }, false },
    };

    // A lone count 0 is whole even though decode refuses it. A saturated field, or any byte left
    // over after the last entry, makes an image not whole.
    for (const auto& c : cases)
        EXPECT_EQ (ArrangementLibraryFile::isWhole (blockOf (c.image)), c.whole) << c.what;

    // An image from encode with an empty last entry is whole.
    EXPECT_TRUE (ArrangementLibraryFile::isWhole (ArrangementLibraryFile::encode ({ blockOf (Bytes (629, 3)), {} })));
}

TEST (LibraryEntryTest, MakeKeepsTheFirst256CharactersAsLowBytes)
{
    // The name has 301 characters, but only the first 256 go into the 300-byte header. Bytes 256
    // to 299 stay zero and the payload follows at 300, making 629 bytes.
    const auto name = juce::String::repeatedString ("ab", 150) + juce::String::charToString (0x4141);
    const auto entry = LibraryEntry::make (name, payloadOf (329, 0));

    ASSERT_EQ (entry.getSize(), 629u);
    EXPECT_EQ (getEntryHeaderText (entry), juce::String::repeatedString ("ab", 128));
    EXPECT_EQ (bytesOf (entry, 256, 44), Bytes (44, 0));
    EXPECT_EQ (getEntryPayload (entry), payloadOf (329, 0));

    // The character 0x141 keeps only its low eight bits, 0x41.
    const auto wide = LibraryEntry::make (juce::String::charToString (0x141) + "x", {});
    EXPECT_EQ ((int) (juce::uint8) wide[0], 0x41) << "the low eight bits of the code";
}

TEST (LibraryEntryTest, HeaderTextSkipsBytesOutside14To127AndTrimsTheEnd)
{
    // The byte values 1, 200, 13, 9 and 0 fall outside 14..127 and are dropped without ending the
    // text, so the C after the 0 still appears; the trailing space is trimmed.
    auto entry = blockOf (Bytes { 'A', 1, 'B', 200, 13, 14, 127, ' ', 0, 'C', ' ', '\t', 0, 0 });
    // Padded with zeros to the full 300-byte header.
    entry.setSize (300, true);
    EXPECT_EQ (getEntryHeaderText (entry), juce::String ("AB") + juce::String::charToString (14)
                                               + juce::String::charToString (127) + " C");

    entry[299] = 'Z';
    // One byte short of the header gives no text and no payload; at exactly 300 bytes there is a
    // header but still no payload.
    entry.setSize (299);
    EXPECT_EQ (getEntryHeaderText (entry), juce::String()) << "shorter than the header";
    EXPECT_TRUE (getEntryPayload (entry).isEmpty());
    entry.setSize (300, true);
    EXPECT_TRUE (getEntryPayload (entry).isEmpty());
}

TEST (LibraryEntryTest, WriteNameClearsTheOldNameAndLeavesShortEntriesAlone)
{
    // The shorter new name leaves nothing of the old one, and the payload after the header is
    // untouched.
    auto entry = LibraryEntry::make ("A long old name", payloadOf (10, 1));
    LibraryEntry::writeName (entry, "New");
    EXPECT_EQ (getEntryHeaderText (entry), "New");
    EXPECT_EQ (getEntryPayload (entry), payloadOf (10, 1));

    auto shortEntry = payloadOf (20, 5);
    // A 20-byte block is shorter than the header, so writeName leaves it as it was.
    LibraryEntry::writeName (shortEntry, "X");
    EXPECT_EQ (shortEntry, payloadOf (20, 5));
}
