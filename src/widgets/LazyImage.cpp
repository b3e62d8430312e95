/*
 * Decodes the named picture once, at the first get() from any thread, then returns that image.
 */
#include "widgets/LazyImage.h"

#include "widgets/EmbeddedImages.h"

LazyImage::LazyImage (const char* embeddedFileName) noexcept
    : fileName (embeddedFileName)
{
}

const juce::Image& LazyImage::get() const
{
    std::call_once (once, [this]
    {
        image = getEmbeddedImage (fileName);
        decoded = true;
    });

    return image;
}
