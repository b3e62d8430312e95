#include "widgets/EmbeddedImages.h"

#include "widgets/PngDecoding.h"

#include <V5310Images.h>

namespace
{
    // The embedded bytes of a picture, or nullptr for an unknown name.
    const char* findEmbeddedData (const juce::String& fileName, int& size)
    {
        for (int i = 0; i < V5310Images::namedResourceListSize; ++i)
            if (fileName == V5310Images::originalFilenames[i])
                return V5310Images::getNamedResource (V5310Images::namedResourceList[i], size);

        return nullptr;
    }

    juce::Image decodeEmbeddedPicture (const char* data, int size)
    {
        auto image = decodePngRowByRow (data, (size_t) size);
        return image.isValid() ? image : juce::ImageFileFormat::loadFrom (data, (size_t) size);
    }

    juce::AffineTransform reductionOf (int sourceWidth, int sourceHeight, int width, int height)
    {
        // As the framework's drawImage builds it for the whole picture into (0, 0, width, height).
        return juce::AffineTransform::scale ((float) width / (float) sourceWidth, (float) height / (float) sourceHeight);
    }

    juce::Image drawnAtSize (const juce::Image& picture, int width, int height)
    {
        juce::Image sized (picture.getFormat(), width, height, true);
        juce::Graphics g (sized);
        g.drawImageTransformed (picture, reductionOf (picture.getWidth(), picture.getHeight(), width, height));
        return sized;
    }

    // Draws a picture at a size a band of picture rows at a time, so that only
    // a band is ever decoded at full size. Each band is drawn with the whole
    // picture's transform moved by whole rows and clipped to the sized rows
    // that sample only rows inside it, away from its inner edges, so every
    // pixel comes out as drawing the whole picture gives it. Invalid when a
    // band is too short for the reduction or the PNG turns out damaged.
    class BandedReduction
    {
    public:
        BandedReduction (PngRowReader& pngReader, int sizedWidth, int sizedHeight)
            : reader (pngReader), width (sizedWidth), height (sizedHeight),
              sourceWidth (reader.getWidth()), sourceHeight (reader.getHeight()),
              band (reader.createImage (sourceWidth, juce::jmin (bandRows, sourceHeight)))
        {
        }

        juce::Image draw()
        {
            juce::Image sized (band.getFormat(), width, height, true);
            juce::Graphics g (sized);
            const auto reduction = reductionOf (sourceWidth, sourceHeight, width, height);

            for (int nextRow = 0; nextRow < height;)
            {
                if (! fillBandFrom (juce::jmax (0, firstSampledRow (nextRow) - margin)))
                    return {};

                const auto endRow = endOfSafeRows (nextRow);

                if (endRow == nextRow)
                    return {};

                const juce::Graphics::ScopedSaveState saved (g);
                g.reduceClipRegion (0, nextRow, width, endRow - nextRow);
                g.drawImageTransformed (band.getClippedImage ({ 0, 0, sourceWidth, rowsHeld }),
                                        juce::AffineTransform::translation (0.0f, (float) bandTop).followedBy (reduction));
                nextRow = endRow;
            }

            return reader.finish() ? sized : juce::Image();
        }

    private:
        static constexpr int bandRows = 128;
        static constexpr int margin = 2;

        // The first picture row that sized row y samples.
        int firstSampledRow (int y) const
        {
            return (int) std::floor (((double) y + 0.5) * sourceHeight / height - 0.5);
        }

        // The sized rows from firstRow on that sample only safe rows of the band.
        int endOfSafeRows (int firstRow) const
        {
            const bool lastBand = bandTop + rowsHeld == sourceHeight;

            if (lastBand)
                return height;

            const auto highestSafe = bandTop + rowsHeld - 1 - margin;
            auto endRow = firstRow;

            while (endRow < height && firstSampledRow (endRow) + 1 <= highestSafe)
                ++endRow;

            return endRow;
        }

        // Moves the band to start at picture row top, keeping the rows it
        // already holds from there and reading the rest.
        bool fillBandFrom (int top)
        {
            const juce::Image::BitmapData lines (band, juce::Image::BitmapData::readWrite);
            const auto kept = juce::jlimit (0, rowsHeld, bandTop + rowsHeld - top);
            const auto lineBytes = (size_t) lines.lineStride;

            if (kept > 0 && top > bandTop)
                std::memmove (lines.getLinePointer (0), lines.getLinePointer (rowsHeld - kept), lineBytes * (size_t) kept);

            bandTop = top;
            rowsHeld = kept;

            while (rowsHeld < lines.height && bandTop + rowsHeld < sourceHeight)
                if (! reader.readRow (lines, rowsHeld++))
                    return false;

            return true;
        }

        PngRowReader& reader;
        const int width, height, sourceWidth, sourceHeight;
        juce::Image band;
        int bandTop = 0, rowsHeld = 0;
    };
}

juce::Image getEmbeddedImage (const juce::String& fileName)
{
    int size = 0;
    const auto* data = findEmbeddedData (fileName, size);

    if (data == nullptr)
        return {};

    // Cached under the key the framework's own memory cache would use.
    const auto key = (juce::int64) (juce::pointer_sized_int) data;

    if (auto cached = juce::ImageCache::getFromHashCode (key); cached.isValid())
        return cached;

    auto image = decodeEmbeddedPicture (data, size);

    if (image.isValid())
        juce::ImageCache::addImageToCache (image, key);

    return image;
}

juce::Image getEmbeddedImageAtSize (const juce::String& fileName, int width, int height)
{
    int size = 0;
    const auto* data = findEmbeddedData (fileName, size);

    if (data == nullptr || width < 1 || height < 1)
        return {};

    const auto key = (fileName + " at " + juce::String (width) + " x " + juce::String (height)).hashCode64();

    if (auto cached = juce::ImageCache::getFromHashCode (key); cached.isValid())
        return cached;

    PngRowReader reader (data, (size_t) size);
    auto sized = reader.isValid() ? BandedReduction (reader, width, height).draw() : juce::Image();

    if (! sized.isValid())
    {
        const auto picture = decodeEmbeddedPicture (data, size);

        if (! picture.isValid())
            return {};

        sized = drawnAtSize (picture, width, height);
    }

    juce::ImageCache::addImageToCache (sized, key);
    return sized;
}

juce::Image getEmbeddedImageArea (const juce::String& fileName, juce::Rectangle<int> area)
{
    int size = 0;
    const auto* data = findEmbeddedData (fileName, size);

    if (data == nullptr || area.isEmpty())
        return {};

    PngRowReader reader (data, (size_t) size);

    if (! reader.isValid())
    {
        const auto picture = decodeEmbeddedPicture (data, size);
        return picture.getBounds().contains (area) ? picture.getClippedImage (area).createCopy() : juce::Image();
    }

    if (! juce::Rectangle<int> (reader.getWidth(), reader.getHeight()).contains (area))
        return {};

    auto row = reader.createImage (reader.getWidth(), 1);
    auto result = reader.createImage (area.getWidth(), area.getHeight());
    const juce::Image::BitmapData rowLine (row, juce::Image::BitmapData::readWrite);
    const juce::Image::BitmapData resultLines (result, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < area.getBottom(); ++y)
    {
        if (! reader.readRow (rowLine, 0))
            return {};

        if (y >= area.getY())
            std::memcpy (resultLines.getLinePointer (y - area.getY()), rowLine.getPixelPointer (area.getX(), 0),
                         (size_t) (area.getWidth() * rowLine.pixelStride));
    }

    return result;
}

juce::StringArray getEmbeddedImageNames()
{
    juce::StringArray names;
    for (int i = 0; i < V5310Images::namedResourceListSize; ++i)
        names.add (V5310Images::originalFilenames[i]);
    return names;
}
