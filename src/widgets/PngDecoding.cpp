/*
 * Decodes a PNG through libpng straight into the lines of a juce::Image, passing one row at a time
 * through a single RGBA buffer. The constructor checks the signature, creates libpng's structures,
 * points its reads at the bytes in memory and its errors at a longjmp to onError, then reads the
 * header and sets up the conversions. Each method that calls libpng makes its own setjmp, so a
 * damaged file makes that method return false instead of ending the program. decodePngRowByRow
 * drives createImage, readRow for each line, then finish.
 */
#include "widgets/PngDecoding.h"

#include "model/FreshMemory.h"

#include <png.h>

#include <cstring>

namespace
{
    // A side larger than this makes readHeader refuse the PNG.
    constexpr png_uint_32 largestSide = 65535;

    [[noreturn]] void jumpOnError (png_structp png, png_const_charp)
    {
        // Jumps back to the setjmp of whichever method made the failing libpng call; the jmp_buf
        // is the reader's onError, registered as the error pointer.
        std::longjmp (*static_cast<std::jmp_buf*> (png_get_error_ptr (png)), 1);
    }

    void ignoreWarning (png_structp, png_const_charp) {}

    // One decoded RGBA row into an image line, converted as the framework does.
    void storeRow (const juce::uint8* source, juce::uint8* target, int width, int pixelStride, bool withAlpha)
    {
        // The source row is always four bytes a pixel, because startRows adds a filler byte; the
        // target moves by the image's own pixel stride.
        for (int i = width; --i >= 0;)
        {
            if (withAlpha)
            {
                reinterpret_cast<juce::PixelARGB*> (target)->setARGB (source[3], source[0], source[1], source[2]);
                // ARGB images hold premultiplied pixels: alpha 128 with red 255 stores red 128.
                reinterpret_cast<juce::PixelARGB*> (target)->premultiply();
            }
            else
            {
                reinterpret_cast<juce::PixelRGB*> (target)->setARGB (0, source[0], source[1], source[2]);
            }

            target += pixelStride;
            source += 4;
        }
    }
}

PngRowReader::PngRowReader (const void* data, size_t size)
{
    // Input shorter than the eight-byte signature, or not matching it, leaves the reader invalid
    // with no libpng state created.
    if (data == nullptr || size < 8 || png_sig_cmp (static_cast<png_const_bytep> (data), 0, 8) != 0)
        return;

    source = { static_cast<const juce::uint8*> (data), size, 0 };
    auto* reader = png_create_read_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);

    if (reader == nullptr)
        return;

    png = reader;
    info = png_create_info_struct (reader);

    if (info == nullptr)
        return;

    png_set_error_fn (reader, &onError, jumpOnError, ignoreWarning);
    // Reads are served from the held bytes; a request past their end raises a libpng error, which
    // jumps back to the current setjmp.
    png_set_read_fn (reader, &source, [] (png_structp p, png_bytep target, png_size_t count)
    {
        auto* bytes = static_cast<ByteSource*> (png_get_io_ptr (p));

        if (count > bytes->size - bytes->position)
            png_error (p, "the PNG ends early");

        std::memcpy (target, bytes->bytes + bytes->position, count);
        bytes->position += count;
    });

    // Every earlier return leaves valid false, and the destructor frees whatever structures were
    // made.
    valid = readHeader() && startRows();
}

PngRowReader::~PngRowReader()
{
    auto* reader = static_cast<png_structp> (png);
    auto* information = static_cast<png_infop> (info);

    // The info struct is passed only if it was created, since its creation can fail after the read
    // struct exists.
    if (reader != nullptr)
        png_destroy_read_struct (&reader, information != nullptr ? &information : nullptr, nullptr);
}

// The header and the same conversions to 8-bit RGB(A) as the framework's decoder.
bool PngRowReader::readHeader()
{
    auto* reader = static_cast<png_structp> (png);
    auto* information = static_cast<png_infop> (info);

    // The setjmp has to be in this method, because a longjmp may only return into a frame that is
    // still active.
    if (setjmp (onError) != 0)
        return false;

    png_uint_32 w = 0, h = 0;
    int bitDepth = 0, colourType = 0, interlace = 0;
    png_read_info (reader, information);
    png_get_IHDR (reader, information, &w, &h, &bitDepth, &colourType, &interlace, nullptr, nullptr);

    // Interlaced PNGs and sizes of zero or above 65535 are refused, so the caller falls back to
    // the framework decoder.
    if (interlace != PNG_INTERLACE_NONE || w == 0 || h == 0 || w > largestSide || h > largestSide)
        return false;

    if (bitDepth == 16)
        png_set_strip_16 (reader);

    // Palette and sub-8-bit images are expanded, so that after these conversions every row is
    // 8-bit RGB or RGBA.
    if (colourType == PNG_COLOR_TYPE_PALETTE || bitDepth < 8)
        png_set_expand (reader);

    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb (reader);

    png_bytep alphas = nullptr;
    png_color_16p colour = nullptr;
    int transparentCount = 0;
    png_get_tRNS (reader, information, &alphas, &transparentCount, &colour);

    width = (int) w;
    height = (int) h;
    // A tRNS chunk counts as alpha, so a palette image with transparent entries becomes ARGB.
    withAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || transparentCount != 0;
    return true;
}

bool PngRowReader::startRows()
{
    auto* reader = static_cast<png_structp> (png);

    if (setjmp (onError) != 0)
        return false;

    // tRNS is expanded into a real alpha channel; otherwise the next line adds an opaque 0xff
    // filler, so every row has four bytes a pixel.
    if (png_get_valid (reader, static_cast<png_infop> (info), PNG_INFO_tRNS))
        png_set_expand (reader);

    png_set_add_alpha (reader, 0xff, PNG_FILLER_AFTER);
    // Example: a width of 300 gives a 1200-byte row buffer.
    row.resize ((size_t) width * 4);
    return true;
}

juce::Image PngRowReader::createImage (int imageWidth, int imageHeight) const
{
    // Only an ARGB image is cleared when it is made; an RGB image is left as allocated, since
    // every line gets written.
    juce::Image image (withAlpha ? juce::Image::ARGB : juce::Image::RGB, imageWidth, imageHeight, withAlpha);
    image.getProperties()->set ("originalImageHadAlpha", image.hasAlphaChannel());

    // Every row is written: its pages are mapped at once rather than one fault at a time.
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    FreshMemory::mapPages (pixels.data, pixels.size);
    return image;
}

bool PngRowReader::readRow (const juce::Image::BitmapData& lines, int lineIndex)
{
    // After the first failed row, valid stays false, so later rows and finish fail as well.
    if (! valid || rowsRead >= height || ! decodeNextRow())
        return valid = false;

    ++rowsRead;
    // Only as many pixels as both the PNG and the image line hold are stored, filled from the
    // left.
    storeRow (row.data(), lines.getLinePointer (lineIndex), juce::jmin (width, lines.width), lines.pixelStride,
              lines.pixelFormat == juce::Image::ARGB);
    return true;
}

bool PngRowReader::decodeNextRow()
{
    if (setjmp (onError) != 0)
        return false;

    png_read_row (static_cast<png_structp> (png), row.data(), nullptr);
    return true;
}

bool PngRowReader::finish()
{
    // libpng reads the trailing chunks only after the last row, so finish requires every row to
    // have been read.
    if (! valid || rowsRead != height)
        return false;

    if (setjmp (onError) != 0)
        return valid = false;

    png_read_end (static_cast<png_structp> (png), static_cast<png_infop> (info));
    return true;
}

juce::Image decodePngRowByRow (const void* data, size_t size)
{
    PngRowReader reader (data, size);

    if (! reader.isValid())
        return {};

    auto image = reader.createImage (reader.getWidth(), reader.getHeight());
    bool complete = true;
    {
        const juce::Image::BitmapData lines (image, juce::Image::BitmapData::writeOnly);

        // The loop stops at the first row that fails.
        for (int y = 0; y < lines.height && complete; ++y)
            complete = reader.readRow (lines, y);
    }

    // A truncated or damaged file gives an invalid image, never a partly filled one.
    return complete && reader.finish() ? image : juce::Image();
}
