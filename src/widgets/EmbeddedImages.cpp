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

    juce::Image drawnAtSize (const juce::Image& picture, int width, int height)
    {
        juce::Image sized (picture.getFormat(), width, height, true);
        juce::Graphics g (sized);
        g.drawImage (picture, 0, 0, width, height, 0, 0, picture.getWidth(), picture.getHeight());
        return sized;
    }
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

    const auto picture = decodeEmbeddedPicture (data, size);

    if (! picture.isValid())
        return {};

    auto sized = drawnAtSize (picture, width, height);
    juce::ImageCache::addImageToCache (sized, key);
    return sized;
}

juce::StringArray getEmbeddedImageNames()
{
    juce::StringArray names;
    for (int i = 0; i < V5310Images::namedResourceListSize; ++i)
        names.add (V5310Images::originalFilenames[i]);
    return names;
}
