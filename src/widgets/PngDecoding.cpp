#include "widgets/PngDecoding.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace
{
    struct ByteSource
    {
        const juce::uint8* bytes;
        size_t size;
        size_t position;
    };

    void readBytes (png_structp png, png_bytep target, png_size_t count)
    {
        auto* source = static_cast<ByteSource*> (png_get_io_ptr (png));

        if (count > source->size - source->position)
            png_error (png, "the PNG ends early");

        std::memcpy (target, source->bytes + source->position, count);
        source->position += count;
    }

    [[noreturn]] void jumpOnError (png_structp png, png_const_charp)
    {
        std::longjmp (*static_cast<std::jmp_buf*> (png_get_error_ptr (png)), 1);
    }

    void ignoreWarning (png_structp, png_const_charp) {}

    struct Header
    {
        png_uint_32 width = 0, height = 0;
        int bitDepth = 0, colourType = 0, interlace = 0;
    };

    // The header and the same conversions to 8-bit RGB(A) as the framework's decoder.
    bool readHeader (png_structp png, png_infop info, std::jmp_buf& onError, Header& header)
    {
        if (setjmp (onError) != 0)
            return false;

        png_read_info (png, info);
        png_get_IHDR (png, info, &header.width, &header.height, &header.bitDepth, &header.colourType,
                      &header.interlace, nullptr, nullptr);

        if (header.bitDepth == 16)
            png_set_strip_16 (png);

        if (header.colourType == PNG_COLOR_TYPE_PALETTE || header.bitDepth < 8)
            png_set_expand (png);

        if (header.colourType == PNG_COLOR_TYPE_GRAY || header.colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb (png);

        return true;
    }

    bool hasTransparency (png_structp png, png_infop info, const Header& header)
    {
        png_bytep alphas = nullptr;
        png_color_16p colour = nullptr;
        int count = 0;
        png_get_tRNS (png, info, &alphas, &count, &colour);
        return (header.colourType & PNG_COLOR_MASK_ALPHA) != 0 || count != 0;
    }

    // One decoded RGBA row into a line of the image, converted as the framework does.
    void storeRow (const juce::uint8* source, juce::uint8* target, int width, int pixelStride, bool withAlpha)
    {
        for (int i = width; --i >= 0;)
        {
            if (withAlpha)
            {
                reinterpret_cast<juce::PixelARGB*> (target)->setARGB (source[3], source[0], source[1], source[2]);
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

    // Everything that lives across the jump is made before it.
    bool readRows (png_structp png, png_infop info, std::jmp_buf& onError,
                   const juce::Image::BitmapData& lines, bool withAlpha, juce::uint8* row)
    {
        if (setjmp (onError) != 0)
            return false;

        if (png_get_valid (png, info, PNG_INFO_tRNS))
            png_set_expand (png);

        png_set_add_alpha (png, 0xff, PNG_FILLER_AFTER);

        for (int y = 0; y < lines.height; ++y)
        {
            png_read_row (png, row, nullptr);
            storeRow (row, lines.getLinePointer (y), lines.width, lines.pixelStride, withAlpha);
        }

        png_read_end (png, info);
        return true;
    }

    juce::Image decode (png_structp png, png_infop info, ByteSource& source)
    {
        std::jmp_buf onError;
        png_set_error_fn (png, &onError, jumpOnError, ignoreWarning);
        png_set_read_fn (png, &source, readBytes);

        Header header;

        if (! readHeader (png, info, onError, header) || header.interlace != PNG_INTERLACE_NONE
            || header.width == 0 || header.height == 0 || header.width > 65535 || header.height > 65535)
            return {};

        const bool withAlpha = hasTransparency (png, info, header);
        juce::Image image (withAlpha ? juce::Image::ARGB : juce::Image::RGB, (int) header.width, (int) header.height, withAlpha);
        image.getProperties()->set ("originalImageHadAlpha", image.hasAlphaChannel());

        std::vector<juce::uint8> row ((size_t) header.width * 4);
        bool complete = false;
        {
            const juce::Image::BitmapData lines (image, juce::Image::BitmapData::writeOnly);
            complete = readRows (png, info, onError, lines, image.hasAlphaChannel(), row.data());
        }

        return complete ? image : juce::Image();
    }
}

juce::Image decodePngRowByRow (const void* data, size_t size)
{
    if (data == nullptr || size < 8 || png_sig_cmp (static_cast<png_const_bytep> (data), 0, 8) != 0)
        return {};

    png_structp png = png_create_read_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct (png) : nullptr;
    juce::Image image;

    if (info != nullptr)
    {
        ByteSource source { static_cast<const juce::uint8*> (data), size, 0 };
        image = decode (png, info, source);
    }

    png_destroy_read_struct (&png, info != nullptr ? &info : nullptr, nullptr);
    return image;
}
