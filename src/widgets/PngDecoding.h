#pragma once

#include <juce_graphics/juce_graphics.h>

#include <csetjmp>
#include <vector>

// Reads a non-interlaced PNG one row at a time, converting each row into an
// image line exactly as the framework's decoder converts it (8-bit RGB or
// premultiplied ARGB), so that a picture can be built, or reduced, without
// the framework's whole-picture buffer of four bytes a pixel.
class PngRowReader
{
public:
    PngRowReader (const void* data, size_t size);
    ~PngRowReader();

    // False for what is not a PNG, an interlaced PNG or a damaged header.
    bool isValid() const noexcept   { return valid; }

    int getWidth() const noexcept   { return width; }
    int getHeight() const noexcept  { return height; }

    // An image of this PNG's size and of the format the framework gives it,
    // with the framework's property saying whether the PNG had alpha.
    juce::Image createImage (int imageWidth, int imageHeight) const;

    // Decodes the next row into a line of an image made by createImage; false
    // once the PNG turns out damaged or every row has been read.
    bool readRow (const juce::Image::BitmapData& lines, int lineIndex);

    // Reads what follows the last row; false for a damaged end.
    bool finish();

private:
    bool readHeader();
    bool startRows();
    bool decodeNextRow();

    struct ByteSource
    {
        const juce::uint8* bytes = nullptr;
        size_t size = 0;
        size_t position = 0;
    };

    ByteSource source;
    void* png = nullptr;   // png_structp
    void* info = nullptr;  // png_infop
    std::jmp_buf onError;
    std::vector<juce::uint8> row;
    int width = 0, height = 0, rowsRead = 0;
    bool withAlpha = false, valid = false;

    JUCE_DECLARE_NON_COPYABLE (PngRowReader)
};

// The whole picture decoded row by row: the framework decoder's pixels,
// format and properties. An interlaced or damaged PNG gives an invalid image;
// the caller then has the framework decode it.
juce::Image decodePngRowByRow (const void* data, size_t size);
