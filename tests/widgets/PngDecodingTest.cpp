// Pictures decoded row by row are the framework decoder's pictures: the same
// format, size, alpha and pixels for every embedded picture and for each PNG
// form, and nothing for what is not a whole non-interlaced PNG.
#include "widgets/EmbeddedImages.h"
#include "widgets/PngDecoding.h"

#include <V5310Images.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
    using Bytes = std::vector<juce::uint8>;

    // Bitwise CRC-32 with the reflected polynomial that PNG uses, over the bytes from index from
    // to the end, with all-ones start and final values.
    juce::uint32 crcOf (const Bytes& bytes, size_t from)
    {
        juce::uint32 crc = 0xffffffffu;

        for (size_t i = from; i < bytes.size(); ++i)
        {
            crc ^= bytes[i];

            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }

        return crc ^ 0xffffffffu;
    }

    // Appends the word big-endian, most significant byte first, as PNG stores lengths and sizes.
    void appendWord (Bytes& bytes, juce::uint32 word)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back ((juce::uint8) (word >> shift));
    }

    // A chunk is its length, four type letters, the content and a CRC taken over the type and
    // content but not the length.
    void appendChunk (Bytes& png, const char* type, const Bytes& content)
    {
        appendWord (png, (juce::uint32) content.size());
        Bytes typed (type, type + 4);
        typed.insert (typed.end(), content.begin(), content.end());
        png.insert (png.end(), typed.begin(), typed.end());
        appendWord (png, crcOf (typed, 0));
    }

    struct PngForm
    {
        const char* name;
        juce::uint32 width, height;
        juce::uint8 bitDepth, colourType, interlace;
        Bytes rows;          // each row: filter byte 0, then the samples
        Bytes palette, transparency;
    };

    // Builds a PNG from the signature, IHDR, optional PLTE and tRNS, one IDAT holding all rows
    // compressed, and IEND, in the order the format requires.
    Bytes buildPng (const PngForm& form)
    {
        Bytes png { 0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a };
        Bytes header;
        appendWord (header, form.width);
        appendWord (header, form.height);
        // The two zeros are the compression and filter methods, the only values PNG defines.
        header.insert (header.end(), { form.bitDepth, form.colourType, 0, 0, form.interlace });
        appendChunk (png, "IHDR", header);

        if (! form.palette.empty())
            appendChunk (png, "PLTE", form.palette);

        if (! form.transparency.empty())
            appendChunk (png, "tRNS", form.transparency);

        juce::MemoryOutputStream compressed;
        {
            // The compressor lives in its own scope so that it is destroyed, and finishes the
            // stream, before compressed is read.
            juce::GZIPCompressorOutputStream zlib (compressed, 9);
            zlib.write (form.rows.data(), form.rows.size());
        }

        appendChunk (png, "IDAT", Bytes ((const juce::uint8*) compressed.getData(),
                                         (const juce::uint8*) compressed.getData() + compressed.getDataSize()));
        appendChunk (png, "IEND", {});
        return png;
    }

    // Compares format, size, the originalImageHadAlpha property and the pixel bytes of every row;
    // the defaults −1 and −2 differ, so the property has to be present on both sides to match.
    void expectSamePicture (const juce::Image& found, const juce::Image& expected)
    {
        ASSERT_TRUE (found.isValid());
        ASSERT_EQ (found.getFormat(), expected.getFormat());
        ASSERT_EQ (found.getBounds(), expected.getBounds());
        EXPECT_EQ (found.getProperties()->getWithDefault ("originalImageHadAlpha", -1),
                   expected.getProperties()->getWithDefault ("originalImageHadAlpha", -2));

        const juce::Image::BitmapData a (found, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData b (expected, juce::Image::BitmapData::readOnly);
        // Only width × pixelStride bytes of each line are compared, leaving out any padding up to
        // the line stride.
        const auto lineBytes = (size_t) (a.width * a.pixelStride);
        int differingLines = 0;

        for (int y = 0; y < a.height; ++y)
            differingLines += std::memcmp (a.getLinePointer (y), b.getLinePointer (y), lineBytes) != 0 ? 1 : 0;

        EXPECT_EQ (differingLines, 0);
    }

    // The framework's loader picks the decoder from the bytes and serves as the reference.
    juce::Image frameworkDecode (const Bytes& png)
    {
        return juce::ImageFileFormat::loadFrom (png.data(), png.size());
    }
}

TEST (PngDecoding, EveryEmbeddedPictureDecodesAsTheFrameworkDecodesIt)
{
    // Every embedded picture is checked, by name.
    for (int i = 0; i < V5310Images::namedResourceListSize; ++i)
    {
        SCOPED_TRACE (V5310Images::originalFilenames[i]);
        int size = 0;
        const auto* data = V5310Images::getNamedResource (V5310Images::namedResourceList[i], size);
        expectSamePicture (decodePngRowByRow (data, (size_t) size), juce::ImageFileFormat::loadFrom (data, (size_t) size));
    }
}

TEST (PngDecoding, EachPngFormDecodesAsTheFrameworkDecodesIt)
{
    // Each form gives its rows as a filter byte 0 and the samples: the 16-bit colour form holds 1
    // + 2 × 6 = 13 bytes for its two pixels, and the 1-bit form packs eight pixels into the one
    // byte 0xb1.
    const PngForm forms[] = {
        { "grey", 3, 2, 8, 0, 0, { 0, 0, 128, 255, 0, 10, 20, 30 }, {}, {} },
        { "grey with alpha", 2, 2, 8, 4, 0, { 0, 200, 255, 100, 128, 0, 50, 0, 255, 10 }, {}, {} },
        { "palette with transparency", 3, 1, 8, 3, 0, { 0, 0, 1, 2 }, { 255, 0, 0, 0, 255, 0, 0, 0, 255 }, { 255, 128, 0 } },
        { "16-bit colour", 2, 1, 16, 2, 0, { 0, 255, 255, 0, 0, 128, 0, 3, 232, 78, 32, 253, 232 }, {}, {} },
        { "1-bit grey", 8, 1, 1, 0, 0, { 0, 0xb1 }, {}, {} },
        { "colour with alpha", 2, 1, 8, 6, 0, { 0, 10, 20, 30, 0, 200, 100, 50, 77 }, {}, {} },
    };

    for (const auto& form : forms)
    {
        SCOPED_TRACE (form.name);
        const auto png = buildPng (form);
        expectSamePicture (decodePngRowByRow (png.data(), png.size()), frameworkDecode (png));
    }
}

TEST (PngDecoding, WhatIsNotAWholeNonInterlacedPngGivesNothing)
{
    Bytes rows;

    // Four rows of a 4 × 4 RGB picture: a filter byte and 12 samples of one grey level each, 0,
    // 40, 80 and 120.
    for (int row = 0; row < 4; ++row)
    {
        rows.push_back (0);
        rows.insert (rows.end(), 12, (juce::uint8) (row * 40));
    }

    const auto whole = buildPng ({ "colour", 4, 4, 8, 2, 0, rows, {}, {} });
    // Interlace method 1 on a 1 × 1 picture whose row is a filter byte and one RGB pixel.
    const auto interlaced = buildPng ({ "interlaced", 1, 1, 8, 2, 1, { 0, 1, 2, 3 }, {}, {} });
    // The first half of the valid file, so IEND and part of the rest are missing.
    const Bytes cut (whole.begin(), whole.begin() + (long) whole.size() / 2);
    // Starts with a signature other than PNG's.
    const Bytes notPng { 'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0 };

    struct Case { const char* name; const Bytes* bytes; };
    const Case cases[] = { { "interlaced", &interlaced }, { "cut in half", &cut }, { "not a PNG", &notPng } };

    for (const auto& c : cases)
        EXPECT_FALSE (decodePngRowByRow (c.bytes->data(), c.bytes->size()).isValid()) << c.name;

    // A null pointer with a non-zero size also gives an invalid picture.
    EXPECT_FALSE (decodePngRowByRow (nullptr, 10).isValid());
    // The uncut file decodes, so each failure above comes from the change made to its bytes.
    EXPECT_TRUE (decodePngRowByRow (whole.data(), whole.size()).isValid());

    // The interlaced picture still loads, through the framework.
    EXPECT_TRUE (frameworkDecode (interlaced).isValid());
}
