#include "widgets/EmbeddedImages.h"

#include <V5310Images.h>

juce::Image getEmbeddedImage (const juce::String& fileName)
{
    for (int i = 0; i < V5310Images::namedResourceListSize; ++i)
    {
        if (fileName != V5310Images::originalFilenames[i])
            continue;

        int size = 0;
        if (const auto* data = V5310Images::getNamedResource (V5310Images::namedResourceList[i], size))
            return juce::ImageCache::getFromMemory (data, size);
    }
    return {};
}

juce::StringArray getEmbeddedImageNames()
{
    juce::StringArray names;
    for (int i = 0; i < V5310Images::namedResourceListSize; ++i)
        names.add (V5310Images::originalFilenames[i]);
    return names;
}
